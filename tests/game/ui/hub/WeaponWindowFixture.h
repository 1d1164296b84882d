// A booted game with the gun window reached through the hub, catalogue guns made live, a heroine
// holding a red and a blue gun, and gun boxes built as a room builds them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/AccessObject.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/UnlockManager.h"
#include "game/ui/hub/WeaponWindow.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {

class WeaponWindowFixture : public HubFixture {
protected:
    using WindowType = WeaponWindow::WindowType;

    WeaponWindowFixture() {
        // The swap mode queues its tutorial page once; seen, it stays out of the way of the back key.
        UnlockManager::Required().TutorialFragList[WeaponWindow::kSwapTutorial] = 1;
    }

    WeaponWindow& window() { return *hub().weaponwindow_p(); }
    static std::string Text(int id) { return ExcelSheetManager::Required().LanguageTextSearch(id, false); }

    static GunsStatus& MakeGun(int element, int id, engine::GameObject* parent = nullptr) {
        const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
        const engine::Template& source =
            (element == 0 ? catalogue.ObjList_RedGun : catalogue.ObjList_BlueGun)[static_cast<size_t>(id)];
        return *engine::Instantiate(source, parent)->GetComponent<GunsStatus>();
    }

    void Open(int panel, const GunsStatus& gun, WindowType type, bool isResult = false) {
        window().gameObject().SetActive(true);
        window().WindowOpen(panel, gun, type, isResult);
    }

    PlayerBase& MakeHeroine(int redId, int blueId) {
        auto* heroine = engine::GameObject::Create("Player")->AddComponent<PlayerBase>();
        heroine->GunsStatus[0] = &MakeGun(0, redId, heroine->GunHolder[0].get());
        heroine->GunsStatus[1] = &MakeGun(1, blueId, heroine->GunHolder[1].get());
        return *heroine;
    }

    // A box of the given colour: the run's next gun colour decides it when the box starts, in the
    // frame after it is made.
    AccessObject& MakeGunBox(int element) {
        InGameDataManager::Required().NextWeaponElement = element;
        engine::GameObject* object = engine::GameObject::Create("GunBox");
        auto* box = object->AddComponent<AccessObject>();
        box->StorageRoot = engine::GameObject::Create("StorageRoot", object);
        box->ItemSprite = object->AddComponent<engine::SpriteRenderer>();
        Frames(1);
        return *box;
    }

    static GunsStatus& BoxGun(const AccessObject& box) {
        return *box.StorageList.at(0)->GetComponent<GunsStatus>();
    }

    // What using the box does: panel 0 the heroine's gun of the box's colour, panel 1 the box's gun.
    void OpenSwap(AccessObject& box, PlayerBase& heroine) {
        window().ChangeTargetAccessObj = &box;
        Open(0, *heroine.GunsStatus[static_cast<size_t>(box.Element)], WindowType::WeaponChange);
        Open(1, BoxGun(box), WindowType::WeaponChange);
    }

    // Closes and runs the close animation to its end.
    void CloseAndWait() {
        window().Window_CloseStart();
        Frames(30);
    }

    static void Click(const engine::Ref<engine::GameObject>& button) {
        button->GetComponent<engine::Button>()->onClick.Invoke();
    }

    bool Hidden() { return !window().gameObject().activeSelf(); }

    std::vector<std::string> ModLines(int panel) {
        std::vector<std::string> lines;
        for (engine::GameObject* line : window().ContentObj[static_cast<size_t>(panel)]->children()) {
            if (!line->isDestroyed()) {
                lines.push_back(line->GetComponentInChildren<engine::Text>()->text());
            }
        }
        return lines;
    }
};

}  // namespace game

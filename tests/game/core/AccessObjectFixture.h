// A booted game with the run scene's heroine and companion, the room holder and the particle bursts.
// Room objects come from the catalogue's map-object templates as rooms place them, and the heroine
// uses them the way a player does: standing on one and tapping the screen.
#pragma once

#include <string>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/PlayerSceneObjects.h"
#include "game/combat/player/TouchInputObjects.h"
#include "game/core/AccessObject.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/flow/EffectManager.h"
#include "game/ui/hub/MiniPopUp.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {

class AccessObjectFixture : public HubFixture {
protected:
    // Catalogue entries of the map objects.
    static constexpr int kCharmBox = 4;
    static constexpr int kShop = 5;
    static constexpr int kWorkBench = 6;
    static constexpr int kSoulPod = 7;
    static constexpr int kGunBox = 8;
    static constexpr int kChipBox = 9;
    static constexpr int kMedicalStand = 10;
    static constexpr int kTrashBox = 14;
    static constexpr const char* kGateTemplate = "Templates/MapObjects/PlaceholderGate";
    // Where a tap lands on no interface.
    static constexpr engine::Vector2 kOpenScreen{5.0f, 5.0f};

    AccessObjectFixture() {
        RemoveBootLoader();
        CreateHeroineAndCompanion();
        CreateTouchInput();
        MapManager::CreateInScene();
        effects = engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
        AccessObject::isGateLock = false;
        Frames(1);
    }

    static PlayerBase& heroine() { return PlayerBase::Required(); }
    static engine::GameObject& MapObjRoot() { return *MapManager::Required().MapObjRoot; }
    static std::string Text(int id) { return ExcelSheetManager::Required().LanguageTextSearch(id, false); }

    // Made where a room puts its objects, and started.
    AccessObject& Place(int entry, engine::Vector2 at) {
        const engine::Template& source =
            ItemResourceStorage::Required().ObjList_MapObj.at(static_cast<size_t>(entry));
        return Started(*engine::Instantiate(source, {at.x, at.y, 0.0f}, 0.0f, &MapObjRoot()));
    }
    AccessObject& PlaceGate(engine::Vector2 at) {
        return Started(*engine::Instantiate(*engine::LoadTemplate(kGateTemplate), {at.x, at.y, 0.0f}, 0.0f,
                                            &MapObjRoot()));
    }
    AccessObject& Started(engine::GameObject& object) {
        Frames(1);
        return *object.GetComponent<AccessObject>();
    }

    void StandOn(const AccessObject& object) {
        heroine().transform().SetPosition(object.transform().position());
        Frames(1);
    }
    void StepOff() {
        heroine().transform().SetPosition({0.0f, 10.0f, 0.0f});
        Frames(1);
    }
    void Tap(engine::Vector2 at = kOpenScreen) {
        input->PointerDown(at);
        Frames(1);
        input->PointerUp(at);
        Frames(1);
    }

    MiniPopUp* popup() { return hub().minipopup.get(); }
    bool PopUpShown() { return popup() && popup()->gameObject().activeSelf() && popup()->isOpen; }
    std::string PopUpLine(size_t line) { return popup()->PopText.at(line)->text(); }
    // Past the pop-up's early-tap guard, closed, and its close animation run to its end.
    void ClosePopUp() {
        Frames(40);
        popup()->PopUpClose();
        Frames(40);
    }

    EffectManager* effects = nullptr;
};

}  // namespace game

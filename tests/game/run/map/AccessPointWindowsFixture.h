// A booted game with its hub and room objects made as a room makes them; their offers are then set by
// hand, so that each test knows exactly what a window shows and hands out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/AccessObject.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/ItemGetWindow.h"
#include "game/ui/hub/MiniPopUp.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {

class AccessPointWindowsFixture : public HubFixture {
protected:
    AccessPointWindowsFixture() {
        // Seen, the reroll's tutorial page stays out of the way of time and control.
        UnlockManager::Required().TutorialFragList[ItemGetWindow::kRerollTutorial] = 1;
    }

    // Started in the first frame, as a room's objects are; the test then sets what it offers.
    AccessObject& MakeObject(AccessObject::AccessType type) {
        engine::GameObject* object = engine::GameObject::Create("AccessObject");
        object->SetActive(false);
        auto* access = object->AddComponent<AccessObject>();
        access->accesstype = type;
        object->SetActive(true);
        Frames(1);
        return *access;
    }

    static InGameDataManager& record() { return InGameDataManager::Required(); }
    static bool control() { return MainManager::Required().isPlayerControllEnabled; }
    static float timeScale() { return engine::Time::timeScale(); }
    static std::string Text(int id) { return ExcelSheetManager::Required().LanguageTextSearch(id, false); }

    static void Click(const engine::Component& window, std::string_view path) {
        engine::Transform* button = window.transform().Find(path);
        ASSERT_NE(button, nullptr) << path;
        button->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    }

    // The first line of the hub's pop-up while it shows, else empty.
    std::string PopUpText() {
        MiniPopUp* popup = hub().minipopup.get();
        if (!popup || !popup->gameObject().activeSelf() || popup->PopText.empty()) {
            return "";
        }
        return popup->PopText[0]->text();
    }
};

}  // namespace game

// Pending: the frame step and the choice of a room.
#include "game/run/map/MapWindow.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ConfigHolder.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WindowConventions.h"
#include "game/ui/hub/WindowPresence.h"

namespace game {
namespace {

constexpr std::string_view kTrashBoxWindow = "MaterialStorageWindow";
// The windows a light-graphics game does not keep from room to room.
constexpr std::array<std::string_view, 3> kLightModeDroppedWindows = {"ItemGetWindow", "ZorizaChipWindow",
                                                                      "ShopWindow"};

// Found by the template each hub child was built from, so that the map needs no window's class.
void DestroyHubWindow(std::string_view templateName) {
    MainUI_Root* hub = MainUI_Root::Instance.get();
    if (!hub) {
        return;
    }
    for (engine::GameObject* child : hub->gameObject().children()) {
        auto* presence = child->GetComponent<WindowPresence>();
        if (presence && presence->windowName == templateName) {
            engine::Destroy(child);
        }
    }
}

// What the last room's access points left open would be stale on the map.
void DestroyLeftoverWindows() {
    DestroyHubWindow(kTrashBoxWindow);
    if (!ConfigHolder::Required().isLightMode) {
        return;
    }
    for (std::string_view window : kLightModeDroppedWindows) {
        DestroyHubWindow(window);
    }
    MainManager::Resources_Unload();
}

}  // namespace

void MapWindow::WindowOpen(bool isReturn, bool isAutoNextRoom) {
    DestroyLeftoverWindows();
    OpenWindowSteps({isOpen, MainCanvasGroup.get(), MainAnim.get()});
    if (isAutoNextRoom) {
        engine::Log::Warning("MapWindow: room " +
                             std::to_string(InGameDataManager::Required().LastSelectedRoomID) +
                             " is entered again once the map has its room list");
        return;
    }
    isContinueFrag = false;
    if (isReturn) {
        StopAllCoroutines();
        StartCoroutine(WindowReturnCoroutine());
    }
}

void MapWindow::CanvasIntractSet(bool SetEnabled) {
    SetWindowInteractive(MainCanvasGroup.get(), SetEnabled);
}

void MapWindow::Start() {}
void MapWindow::OnEnable() {}
void MapWindow::Update() {}
void MapWindow::AnimModeUpdate(float) {}
void MapWindow::OnApplicationPause(bool) {}
void MapWindow::MapFloorButton_Push(engine::Vector2, MapFloorButton*) {}
MapFloorButton* MapWindow::TargetButton() {
    return nullptr;
}
bool MapWindow::isActivateMap() const {
    return true;
}
bool MapWindow::isActivateBoss() const {
    return true;
}
void MapWindow::MapObjDestroy() {}
void MapWindow::StatusButtonPush() {}
void MapWindow::ListView() {}
void MapWindow::TokenIconUpdate() {}
void MapWindow::RecomendParticle_PosSet(engine::RectTransform*) {}
void MapWindow::RecomendParticle_Update() {}

}  // namespace game

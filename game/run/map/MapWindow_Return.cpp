// The map's return from a room, the re-entry of the chosen room and the boss lock. The return takes one
// step a frame, so that the cleared room's button breaks before the new room is drawn and the run is
// saved between rooms only once the map holds its new room.
#include "game/run/map/MapWindow.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/flow/MainScene_Camera.h"
#include "game/run/map/MapFloorButton.h"
#include "game/shell/GameAdManager.h"
#include "game/ui/hub/FillButton.h"

namespace game {
namespace {

constexpr float kMapZoomSize = 3.2f;

// Looks for the live button with this ID among the children of FloorButtonRoot. Null means that
// there is no root, that the ID is kFree or that nothing matches, so callers have to test the
// result. A button already marked destroyed is passed over, so it cannot be picked for another
// break or push while it still hangs under the root.
MapFloorButton* FloorButtonWithID(const MapWindow& map, int buttonId) {
    if (!map.FloorButtonRoot || buttonId == RoomStatus::kFree) {
        return nullptr;
    }
    for (engine::GameObject* child : map.FloorButtonRoot->children()) {
        auto* button = child->GetComponent<MapFloorButton>();
        if (button && !child->isDestroyed() && button->ButtonID == buttonId) {
            return button;
        }
    }
    return nullptr;
}

// Elite and battle rooms feed separate counters: an elite raises DestroyEliteCount, which
// LockMakerSetUp compares with the boss threshold, and leaves RoomCount alone. Other kinds change
// neither.
void CountClearedRoom(int kind) {
    InGameDataManager& run = InGameDataManager::Required();
    if (kind == MapWindow::kEliteRoom) {
        ++run.DestroyEliteCount;
    } else if (kind == MapWindow::kBattleRoom) {
        ++run.RoomCount;
    }
}

// The cleared room's button comes to the centre, enlarged, and its record leaves the map.
void TakeOffTheMap(MapWindow& map, MapFloorButton& button) {
    map.animmode = MapWindow::AnimMode::Zoom;
    button.BreakSet();
    const engine::Vector2 position = engine::RectTransform::Of(button.gameObject()).anchoredPosition();
    // Moving the root by the negated button position brings that button to the centre: a button at
    // (300, -120) gives the root the target (-300, 120).
    map.FloorButtonRoot_TargetPos = -position;
    if (map.Link_Button_Root_Rect) {
        map.Link_Button_Root_Rect->SetAnchoredPosition(map.FloorButtonRoot_TargetPos);
    }
    engine::Log::Info("ButtonRemove:" + std::to_string(button.ButtonID));
    GameAdManager& adverts = GameAdManager::Instance();
    if (adverts.CheckInterstitialTime()) {
        adverts.ShowInterstitial();
    }
    InGameDataManager::Required().RoomStatusList.erase(button.ButtonID);
}

void BackBetweenRooms(int clearedKind) {
    if (MainScene_Camera::Instance) {
        MainScene_Camera::Instance->MaxZoomSize = kMapZoomSize;
    }
    if (PlayerBase::Instance) {
        PlayerBase::Instance->CharmStatusReset();
    }
    CountClearedRoom(clearedKind);
}

// The front entry is the element in force, the one the enemy count reads through
// CurrentAreaElement. Dropping it moves the next one up, and AddAreaElement is then asked for a
// new one; with an empty list only that second step happens.
void AdvanceAreaElements(MapWindow& map) {
    std::vector<int>& elements = InGameDataManager::Required().AreaElement_List;
    if (!elements.empty()) {
        elements.erase(elements.begin());
    }
    map.AddAreaElement();
}

void SaveBetweenRooms() {
    InGameDataManager& run = InGameDataManager::Required();
    run.ElementValue = 0.0f;
    // AutoNextRoom looks up its button by this ID, so it is reset before DataSave and the save
    // between rooms names no chosen room.
    run.LastSelectedRoomID = InGameDataManager::kNone;
    run.isResumeDataActive = true;
    run.DataSave(false);
    UnlockManager::Required().DataSave();
    GameSetting::Required().DataSave();
}

void MakeUsable(MapWindow& map) {
    map.animmode = MapWindow::AnimMode::Idle;
    map.FloorButtonRoot_TargetPos = {0.0f, 0.0f};
    map.CanvasIntractSet(true);
}

}  // namespace

MapFloorButton* MapWindow::TargetButton() {
    if (SetTargetButton) {
        return SetTargetButton.get();
    }
    return FloorButtonWithID(*this, LastSelectedRoomStatus[RoomStatus::kKey]);
}

// Runs over several frames with the canvas locked until MakeUsable opens it again, so every way
// out has to pass through that helper. The order matters: the break ends first, the new button
// follows, the area elements advance, and only then is everything saved.
engine::Routine MapWindow::WindowReturnCoroutine() {
    CanvasIntractSet(false);
    co_await engine::NextFrame();
    CanvasIntractSet(false);
    // A copy taken before the record is erased from RoomStatusList; it also lives in the coroutine
    // across the waits, so the count and ButtonBreak see the same room.
    const RoomStatus cleared = LastSelectedRoomStatus;
    engine::Ref<MapFloorButton> button = TargetButton();
    if (button) {
        TakeOffTheMap(*this, *button);
    }
    animmode = AnimMode::ZoomEnd;
    BackBetweenRooms(cleared[RoomStatus::kRoomType]);
    // Without a button there is nothing to break or replace, so the map opens at once.
    // TotalRoomCount, the new button, the area element and the save belong only to a return that
    // took a room off the map.
    if (!button) {
        MakeUsable(*this);
        co_return;
    }
    button->ButtonBreak(cleared);
    // A button destroyed mid-break would otherwise hold the map forever.
    while (MapFloorButton::BreakAnim && button) {
        co_await engine::NextFrame();
    }
    FloorButtonRoot_TargetPos = {0.0f, 0.0f};
    ++InGameDataManager::Required().TotalRoomCount;
    InstantiateMapButton();
    co_await engine::NextFrame();
    AdvanceAreaElements(*this);
    SaveBetweenRooms();
    co_await engine::NextFrame();
    MakeUsable(*this);
    AreaElementReload(true);
    ButtonCostReload();
    MapObjDestroy();
}

// One frame later the map has built or restored its buttons.
engine::Routine MapWindow::AutoNextRoom() {
    co_await engine::NextFrame();
    if (MapFloorButton* button = FloorButtonWithID(*this, InGameDataManager::Required().LastSelectedRoomID)) {
        button->ButtonPush();
    }
}

void MapWindow::LockMakerSetUp() {
    const int destroyedElites = InGameDataManager::Required().DestroyEliteCount;
    // Reaching the threshold is enough: with a threshold of 3, counts of 3 and 4 both unlock the
    // boss and a count of 2 does not.
    const bool isUnlocked = destroyedElites >= MainManager::BossUnlockEliteCount;
    if (isUnlocked && BossFillButton) {
        BossFillButton->SetEnabled(true);
    }
    if (BossLockObj) {
        BossLockObj->SetActive(!isUnlocked);
    }
}

}  // namespace game

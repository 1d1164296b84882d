// Pending: the return from a room and the re-entry of the chosen one.
#include "game/run/map/MapWindow.h"

#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/UnlockManager.h"

namespace game {

// One step a frame, so that the room just left has gone before the run stands between rooms again.
engine::Routine MapWindow::WindowReturnCoroutine() {
    CanvasIntractSet(false);
    co_await engine::NextFrame();
    InGameDataManager& run = InGameDataManager::Required();
    run.LastSelectedRoomID = InGameDataManager::kNone;
    run.isResumeDataActive = true;
    run.DataSave(false);
    UnlockManager::Required().DataSave();
    GameSetting::Required().DataSave();
    co_await engine::NextFrame();
    CanvasIntractSet(true);
}

engine::Routine MapWindow::AutoNextRoom() {
    co_return;
}
void MapWindow::LockMakerSetUp() {}

}  // namespace game

/*
 * Starts one story scene and ends it, either at once or when the player closes the window.
 * ParamSet records the scene, marks it read and decides between the two; both ways meet in
 * SceneEnd, which runs the closing chosen for ScenarioID. Player control is switched off only
 * after the window has opened, so a scene that is passed over does not take it.
 */
#include "game/ui/battle/ScenarioWindow.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ConfigHolder.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/ui/battle/ScenarioClosing.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {

void ScenarioWindow::ParamSet(int SetEventID, bool SetisBossEvent, bool SetisForseEvent) {
    ScenarioID = SetEventID;
    isBossEvent = SetisBossEvent;
    isForseEvent = SetisForseEvent;
    bool wasRead = MarkRead(SetEventID);
    if (IsFastForward(wasRead, isBossEvent, isForseEvent, ConfigHolder::Required().isBossEventSkip)) {
        // The closing still runs for a scene that is passed over, because it may start a fight or
        // the time warp.
        SceneEnd();
        engine::Destroy(&gameObject());
        return;
    }
    if (!OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()})) {
        return;
    }
    MainManager::Required().isPlayerControllEnabled = false;
    if (ScenarioIDText) {
        ScenarioIDText->SetText(std::to_string(ScenarioID));
    }
}

bool ScenarioWindow::IsFastForward(bool wasRead, bool SetisBossEvent, bool SetisForseEvent,
                                   bool isBossEventSkip) {
    return wasRead && !SetisForseEvent && (!SetisBossEvent || isBossEventSkip);
}

// True when the scene had been read before; an id without a flag is played and left unmarked.
bool ScenarioWindow::MarkRead(int SetEventID) {
    std::vector<int>& flags = UnlockManager::Required().ScenarioFragList;
    if (SetEventID < 0 || static_cast<size_t>(SetEventID) >= flags.size()) {
        engine::Log::Error("ScenarioWindow: no read mark for scene " + std::to_string(SetEventID));
        return false;
    }
    // Taken before the mark is set, or a scene would count as read on its first showing.
    bool wasRead = flags[static_cast<size_t>(SetEventID)] == 1;
    flags[static_cast<size_t>(SetEventID)] = 1;
    return wasRead;
}

void ScenarioWindow::WindowClose() {
    // The closing hangs on this result, so a tap that closes nothing does not run it again.
    if (!CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()})) {
        return;
    }
    FillButton::PushEnabled = true;
    SceneEnd();
}

void ScenarioWindow::SceneEnd() {
    RunClosing(ClosingOf(ScenarioID));
}

engine::MessageResult ScenarioWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<ScenarioWindow> table{{"WindowClose", &ScenarioWindow::WindowClose}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

/*
 * Stores the guns chosen for the next boss-rush stage in the run data and then starts that stage.
 * Enabling the window registers it with the hub and opens it. GunSelect can be called repeatedly,
 * the last choice for each colour standing, and StartButtonPush closes the window before it hands
 * over to SceneChanger.
 */
#include "game/ui/battle/BossRush_NextStageWindow.h"

#include "game/core/InGameDataManager.h"
#include "game/flow/SceneChanger.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {

void BossRush_NextStageWindow::OnEnable() {
    // A window opened by a continue reaches the hub this way even when the hub did not build it.
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->bossrush_nextstagewindow = this;
    }
    OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()});
}

void BossRush_NextStageWindow::GunSelect(int SetElementID, int SetSelectButtonID) {
    // The choice is kept in the run data and not in this window, so closing the window does not
    // lose it.
    InGameDataManager& run = InGameDataManager::Required();
    if (SetElementID == 0) {
        run.BR_UseGunID_Red = SetSelectButtonID;
    } else if (SetElementID == 1) {
        run.BR_UseGunID_Blue = SetSelectButtonID;
    }
}

void BossRush_NextStageWindow::StartButtonPush() {
    // A push that arrives while the window is not open starts no stage.
    if (!isOpen) {
        return;
    }
    WindowClose();
    SceneChanger::Required().BossRush_NextStage();
}

void BossRush_NextStageWindow::WindowClose() {
    CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()});
}

engine::MessageResult BossRush_NextStageWindow::ReceiveMessage(std::string_view method,
                                                               engine::MessageArg argument) {
    static const engine::MessageTable<BossRush_NextStageWindow> table{
        {"StartButtonPush", &BossRush_NextStageWindow::StartButtonPush},
        {"WindowClose", &BossRush_NextStageWindow::WindowClose}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

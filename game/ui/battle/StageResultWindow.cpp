/*
 * Leads through the stage result in two steps, each guarded by its own flag. Enabling sets both
 * flags and shows the skip button; MainWindowClose ends the reward panel and swaps skip for next;
 * NextButtonPush shuts the window and asks EventManager for the next stage. Disabling clears both
 * flags, so the window is set up afresh when it is shown again.
 */
#include "game/ui/battle/StageResultWindow.h"

#include "game/flow/EventManager.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

void PlayState(const engine::Ref<engine::Animator>& animator, std::string_view state) {
    if (animator) {
        animator->Play(state, 0.0f);
    }
}

}  // namespace

void StageResultWindow::OnEnable() {
    if (isRootOpen) {
        return;
    }
    isRootOpen = true;
    isMainFrameOpen = true;
    SetWindowInteractive(RootCanvasGroup.get(), true);
    SetWindowInteractive(MainFrameCanvasGroup.get(), true);
    SetShown(NextButton, false);
    SetShown(SkipButton, true);
}

void StageResultWindow::OnDisable() {
    isRootOpen = false;
    isMainFrameOpen = false;
}

void StageResultWindow::MainWindowClose() {
    if (!isMainFrameOpen) {
        return;
    }
    // Dropped before the rest, so a second message neither queues the tutorial again nor replays
    // the close animation.
    isMainFrameOpen = false;
    SetWindowInteractive(MainFrameCanvasGroup.get(), false);
    SetShown(SkipButton, false);
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->WaitTutorialAdd(kRewardTutorial);
    }
    PlayState(Anim, kMainWindowCloseState);
    SetShown(NextButton, true);
}

void StageResultWindow::NextButtonPush() {
    if (!isRootOpen) {
        return;
    }
    // Cleared first, so a double press moves the run on by one stage rather than two.
    isRootOpen = false;
    SetWindowInteractive(RootCanvasGroup.get(), false);
    SetWindowInteractive(MainFrameCanvasGroup.get(), false);
    PlayState(Anim, kWindowCloseState);
    if (EventManager::Instance) {
        EventManager::Instance->ToNextStage();
    }
}

engine::MessageResult StageResultWindow::ReceiveMessage(std::string_view method,
                                                        engine::MessageArg argument) {
    static const engine::MessageTable<StageResultWindow> table{
        {"MainWindowClose", &StageResultWindow::MainWindowClose},
        {"NextButtonPush", &StageResultWindow::NextButtonPush}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

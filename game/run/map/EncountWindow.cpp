// Pending: the markers and the fight.
#include "game/run/map/EncountWindow.h"

#include "game/ui/hub/WindowConventions.h"

namespace game {

void EncountWindow::OnEnable() {
    if (isOpen) {
        return;
    }
    if (uiPool) {
        uiPool->AllPooling();
    }
    StopPlay();
    OpenWindowSteps({isOpen, canvasgroup.get(), MainAnim.get()});
}

// Silent: it closes under the game-over sequence, not at the player's touch.
void EncountWindow::WindowClose() {
    if (!isOpen) {
        return;
    }
    if (uiPool) {
        uiPool->AllPooling();
    }
    isOpen = false;
    SetWindowInteractive(canvasgroup.get(), false);
    if (MainAnim) {
        MainAnim->Play(kWindowCloseState, 0.0f);
    }
}

void EncountWindow::MakerOn() {}
void EncountWindow::FightButtonPush() {}
void EncountWindow::PauseButtonPush() {}
void EncountWindow::AreaElementIconPush() {}
void EncountWindow::Update() {}

}  // namespace game

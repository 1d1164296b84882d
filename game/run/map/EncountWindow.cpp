#include "game/run/map/EncountWindow.h"

#include "game/ui/hub/WindowConventions.h"

namespace game {

void EncountWindow::OnEnable() {
    if (isOpen) {
        return;
    }
    ReturnMarkers();
    StopPlay();
    OpenWindowSteps({isOpen, canvasgroup.get(), MainAnim.get()});
}

// Silent: it closes under the game-over sequence, not at the player's touch.
void EncountWindow::WindowClose() {
    if (!isOpen) {
        return;
    }
    ReturnMarkers();
    isOpen = false;
    SetWindowInteractive(canvasgroup.get(), false);
    if (MainAnim) {
        MainAnim->Play(kWindowCloseState, 0.0f);
    }
}

void EncountWindow::ReturnMarkers() {
    if (uiPool) {
        uiPool->AllPooling();
    }
}

}  // namespace game

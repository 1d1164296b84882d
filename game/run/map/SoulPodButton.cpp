/*
 * A pushed choice hands itself to the hub's soul-pod window; without a hub or a window the push
 * does nothing.
 */
#include "game/run/map/SoulPodButton.h"

#include "game/run/map/SoulPodWindow.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {

void SoulPodButton::ButtonPush() {
    if (!MainUI_Root::Instance) {
        return;
    }
    if (SoulPodWindow* window = MainUI_Root::Instance->soulpodwindow_p()) {
        window->NextEvent(this);
    }
}

}  // namespace game

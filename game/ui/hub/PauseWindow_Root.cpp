#include "game/ui/hub/PauseWindow_Root.h"

namespace game {

void PauseWindow_Root::PauseWindow_GunReload(int) {}

void PauseWindow_Root::ItemIcon_Reload() {}

void PauseWindow_Root::PauseWindowClose() {}

}  // namespace game

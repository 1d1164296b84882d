#include "game/ui/hub/TitleUI_Root.h"

namespace game {

void TitleUI_Root::NotificationCheck() {}

void TitleUI_Root::UI_Elase() {}

}  // namespace game

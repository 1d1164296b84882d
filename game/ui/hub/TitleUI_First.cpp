#include "game/ui/hub/TitleUI_First.h"

namespace game {

void TitleUI_First::StartButtonPush() {}

}  // namespace game

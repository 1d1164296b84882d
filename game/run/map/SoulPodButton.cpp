#include "game/run/map/SoulPodButton.h"

namespace game {

void SoulPodButton::ButtonPush() {}

}  // namespace game

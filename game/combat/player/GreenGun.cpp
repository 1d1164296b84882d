#include "game/combat/player/GreenGun.h"

namespace game {

void GreenGun::Awake() {}

void GreenGun::Update() {}

}  // namespace game

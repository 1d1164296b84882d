#include "game/combat/player/Red_BasicGun.h"

namespace game {

void Red_BasicGun::Awake() {}

void Red_BasicGun::Start() {}

void Red_BasicGun::Update() {}

}  // namespace game

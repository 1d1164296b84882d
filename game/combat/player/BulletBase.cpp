#include "game/combat/player/BulletBase.h"

namespace game {

void BulletBase::Awake() {}

void BulletBase::FixedUpdate() {}

}  // namespace game

#include "game/combat/player/BulletBase.h"

#include "game/combat/player/GunsStatus.h"

namespace game {

void BulletBase::Awake() {}

void BulletBase::FixedUpdate() {}

void BulletBase::ParamSet(GunsStatus& SetStatus) {
    Status = &SetStatus;
}


}  // namespace game

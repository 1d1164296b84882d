#include "game/combat/player/GunsStatus.h"

namespace game {

int GunsStatus::GetAttack_Selka(BulletBase::BulletType type) {
    return type == BulletBase::BulletType::Bomb ? BombAttack : Attack;
}

int GunsStatus::GetAttack_Zoriza(BulletBase::BulletType type) {
    return type == BulletBase::BulletType::Bomb ? BombAttack : Attack;
}

int GunsStatus::GetTrueAttack_Zoriza() const {
    return Attack;
}

}  // namespace game

// Placeholder bodies of the frame step and the AI until they are written.
#include "game/combat/enemies/EnemyBase.h"

namespace game {

void EnemyBase::Update() {}
void EnemyBase::AI_Update() {}
void EnemyBase::AttackResetMove() {}
void EnemyBase::Teleport() {}
void EnemyBase::Evade() {}
void EnemyBase::TeleportCommon(engine::Vector2) {}
void EnemyBase::SetNavPriority_Update() {}
void EnemyBase::RotateObject_Update() {}
void EnemyBase::TimeCount_Update() {}
void EnemyBase::InvinsibleEffect_Update() {}
void EnemyBase::RotateMode_Update() {}
void EnemyBase::BuffEffect_Update() {}
void EnemyBase::EnemyParticle_Update() {}

}  // namespace game

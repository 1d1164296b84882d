// Placeholder bodies of the model, scaling and widget operations until they are written.
#include "game/combat/enemies/EnemyBase.h"

namespace game {

// The map has no entries, so find gives end() for every status and at() throws. Being const, it
// can't be filled through operator[].
const std::map<int, std::array<float, 5>> EnemyBase::NavStatusToCausality = {};

void EnemyBase::OnEnable() {}
void EnemyBase::FindParts() {}
void EnemyBase::TakeContentValues() {}
void EnemyBase::RestoreContentValues() {}
void EnemyBase::ApplyRireResume() {}
void EnemyBase::BossSetUp() {}
void EnemyBase::HideWidgets() {}
int EnemyBase::DifFixLife(int SetLife) const { return SetLife; }
void EnemyBase::NavStatusSet() {}
float EnemyBase::GetAttackRecast() const { return AttackRecast; }
void EnemyBase::AttackLineSet(engine::Vector2, float, bool) {}
void EnemyBase::AttackSighSE(float) {}
void EnemyBase::LifeBarReload() {}
void EnemyBase::StatusIcon_Set(int) {}
void EnemyBase::StatusIcon_Update() {}
float EnemyBase::DifFixAttackTime(float SetAttackTime) const { return SetAttackTime; }
float EnemyBase::DifFixRecast(float SetTime) const { return SetTime; }
// 1.0 is the neutral value of a factor, leaving whatever is multiplied by it unchanged.
float EnemyBase::DifFixBulletHell() const { return 1.0f; }
// The position of the enemy's own transform stands for its body; SearchAim and ChaseAim measure
// from it and both particle steps emit at it.
engine::Vector2 EnemyBase::BodyPosition() const { return transform().position(); }

}  // namespace game

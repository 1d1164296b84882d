// Placeholder bodies of the debuffs, the collapse and the destruction until they are written.
#include "game/combat/enemies/EnemyBase.h"

namespace game {

void EnemyBase::OnTrueDamagePer(int) {}
bool EnemyBase::GetDebuffCheck() const { return false; }
void EnemyBase::DebuffCount_Update() {}
void EnemyBase::ElementReset() {}
void EnemyBase::ElementExplosion() {}
void EnemyBase::DestroyObjExplosion() {}
int EnemyBase::GetDropCrystalCount(int DropCount) const { return DropCount; }
void EnemyBase::GaugeBreak() {}
void EnemyBase::BossHudUpdate() {}
void EnemyBase::DestroyOrdinary() {}
void EnemyBase::DestroyBoss() {}

}  // namespace game

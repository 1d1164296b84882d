// Placeholder bodies of the boss routines, the boss driver and the HUD's boss gauge until they are
// written.
#include "game/combat/bosses/Boss_Humanoid_Common.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/ui/battle/BattleUI.h"

namespace game {

void EnemyBase::BossBattleStart() {}
// The lone co_return is what makes this body a coroutine: the caller gets a Routine that ends
// without waiting for anything.
engine::Routine EnemyBase::BossBattleStart_Coroutine() { co_return; }
void EnemyBase::BossLife0() {}
void EnemyBase::BossDestroy() {}
engine::Routine EnemyBase::BossDestroyCoroutine() { co_return; }
engine::Routine EnemyBase::BossRush_Destroy() { co_return; }
engine::Routine EnemyBase::BossRush_DestroyComon() { co_return; }
// The answer is false in every state, so a caller polling it for the end of the rush gets no end
// from here.
bool EnemyBase::isBossRushEnd() const { return false; }
void EnemyBase::BossLifeGagePop(bool, float) {}
void EnemyBase::BGM_Start() {}
// The seconds asked for are ignored; this routine holds no wait of its own.
engine::Routine EnemyBase::WaitTime(float) { co_return; }

void Boss_Humanoid_Common::Awake() {}
void Boss_Humanoid_Common::BattleStartAction() {}
void Boss_Humanoid_Common::BattleStart() {}
void Boss_Humanoid_Common::PhaseChange() {}
void Boss_Humanoid_Common::BossDestroy() {}

void BattleUI::BossGagePop(int, bool, float) {}
void BattleUI::StockSet(int) {}
void BattleUI::BossGageLifeSet(float, float) {}
void BattleUI::BossGage_Elase() {}

}  // namespace game

// The shooter's attack cycle: telegraph, bursts, sets and the after-pause. Its timers scale by the
// difficulty from the template's own values at every enable, so enabling an enemy again never
// shortens them further.
#include "game/combat/enemies/Enemy_ShotType.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/Enemy_ShotType_Fan.h"
#include "game/combat/enemies/NavMissile.h"
#include "game/combat/enemies/TemplateParts.h"
#include "game/combat/player/BulletCalc.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

// Columns of EnemyBase::NavStatusToCausality.
constexpr size_t kWaitColumn = 1;
constexpr size_t kAfterAttackColumn = 4;

constexpr int kBulletSighSound = 10;
constexpr int kBlastSighSound = 23;
constexpr int kSighEffectCount = 1;
constexpr float kSighEffectSize = 0.32f;

}  // namespace

// Fills in the two things the attack cycle relies on later, the core reference and the muzzle
// list. The children are searched only when the list is empty, so muzzles assigned beforehand stay
// as they are.
void Enemy_ShotType::Awake() {
    enemybase = GetComponent<EnemyBase>();
    if (ShotPoint.empty()) {
        ShotPoint = template_parts::PartList(gameObject(), kShotPointName);
    }
    // This copy has to be taken before OnEnable overwrites the live timers. With a template wait
    // of 1.5 and a factor of 0.8, each enable gives 1.2; scaling the live value instead would give
    // 0.96 at the second enable.
    content = {.AttackWaitTime = AttackWaitTime, .AttackAfterTime = AttackAfterTime};
}

// A laser's after-pause keeps its template length at every level.
void Enemy_ShotType::OnEnable() {
    AttackWaitTime = content.AttackWaitTime * EnemyBase::RunCausalityFactor(kWaitColumn);
    if (bullettype != BulletType::Laser) {
        AttackAfterTime = content.AttackAfterTime * EnemyBase::RunCausalityFactor(kAfterAttackColumn);
    }
}

engine::MessageResult Enemy_ShotType::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<Enemy_ShotType> table{
        {"Enemy_Attack", &Enemy_ShotType::Enemy_Attack},
        {"Enemy_AttackReset", &Enemy_ShotType::Enemy_AttackReset}};
    return table.Dispatch(*this, method, argument);
}

bool Enemy_ShotType::isNavMissileHeld() const {
    return bullettype == BulletType::NavMissile && NavMissile::ActiveCount > kNavMissileHoldCount;
}

engine::Vector2 Enemy_ShotType::AimPivot() const {
    return enemybase ? enemybase->AimCentre() : engine::Vector2(transform().position());
}

float Enemy_ShotType::AimToHeroine() const {
    return BulletCalc::GetAim(AimPivot(), attack_hits::HeroinePosition());
}

// Only loads counters and shows the telegraph; Update does the firing once onAttackSigh is set. A
// call without a core, or while navigation missiles hold the shooter, returns before anything has
// changed.
void Enemy_ShotType::Enemy_Attack() {
    if (!enemybase || isNavMissileHeld()) {
        return;
    }
    const float aim = AimToHeroine();
    ShotPointCount = 0;
    AttackAfterTimeCount = AttackAfterTime;
    SetShotTimeElapsed = SetShotTime;
    SetShotCount = SetMaxShotCount;
    if (isRotate && enemybase->SpriteRoot) {
        enemybase->SpriteRoot->transform().SetRotation(aim);
    }
    // Stays set through the telegraph; the first projectile clears it in BulletInstant, or
    // Enemy_AttackReset does if the attack is dropped earlier.
    enemybase->FixedRotate = true;
    ShotCount = MaxShotCount;
    ShowWarningLines(aim);
    AttackWaitTimeCount = AttackWaitTime;
    if (EffectManager::Instance) {
        EffectManager::Instance->ElementSighEffect_Emit(AimPivot(), kSighEffectCount, kSighEffectSize,
                                                        enemybase->Element);
    }
    onAttackSigh = true;
    PlayTelegraph();
    enemybase->isAttacking = true;
    // The aim is frozen here, so the bursts follow the warning lines even if the heroine moves
    // during the wait. Only isShotRotate, isSetReAim or the cross pattern changes it later.
    ShotRad = aim;
}

void Enemy_ShotType::ShowWarningLines(float aim) {
    const engine::Vector2 pivot = AimPivot();
    // A spread shows just its central line, because its random offsets are not drawn until the
    // burst.
    switch (shotmode) {
        case ShotMode::BasicShot:
        case ShotMode::SpreadShot:
            enemybase->AttackLineSet(pivot, aim, true);
            break;
        case ShotMode::CrossShot:
            for (const float angle : shot_fan::kCrossAngles) {
                enemybase->AttackLineSet(pivot, angle, true);
            }
            break;
        case ShotMode::nRad:
            // Burst walks the same helper with the same arguments, so each line matches a
            // projectile. WayRad 30 with BurstCount 4 gives a step of 15 and five lines, at -30,
            // -15, 0, 15 and 30 from the aim.
            shot_fan::ForEachFanOffset(WayRad, BurstCount, [&](float offset) {
                enemybase->AttackLineSet(pivot, aim + offset, true);
            });
            break;
    }
}

// Bullets and lasers have the bullet telegraph; the kinds that blast have their own.
void Enemy_ShotType::PlayTelegraph() {
    if (!SoundPool::Instance) {
        return;
    }
    const bool isBlast = bullettype == BulletType::WaveBombBullet || bullettype == BulletType::Missile ||
                         bullettype == BulletType::NavMissile;
    SoundPool::Instance->PlaySoundID(isBlast ? kBlastSighSound : kBulletSighSound, 0.0f, SighSE_Pitch, false);
}

// Clearing onAttackSigh is what stops Update. The shot and set counters may keep leftovers, since
// Enemy_Attack reloads them.
void Enemy_ShotType::Enemy_AttackReset() {
    ShotPointCount = 0;
    if (enemybase) {
        enemybase->FixedRotate = false;
        enemybase->isAttacking = false;
    }
    onAttackSigh = false;
}

void Enemy_ShotType::Update() {
    // The hold also freezes an attack under way: its timers stand still and resume once no more
    // than two navigation missiles fly.
    if (!onAttackSigh || isNavMissileHeld()) {
        return;
    }
    AttackWaitTimeCount -= engine::Time::deltaTime();
    if (AttackWaitTimeCount <= 0.0f && ShotCount > 0) {
        // The delay is tested before it is reduced, so the burst comes on the frame after it runs
        // out: a delay of 0.2 at 0.1 seconds a frame skips two frames and fires on the third.
        if (ShotDelayCount > 0.0f) {
            ShotDelayCount -= engine::Time::deltaTime();
            return;
        }
        RunBursts();
    }
    if (ShotCount <= 0) {
        RunSetsAndAfterPause();
    }
}

void Enemy_ShotType::RunBursts() {
    Burst();
    --ShotCount;
    // Turning after the burst leaves the first one on the telegraphed aim; the new angle serves
    // the next.
    if (isShotRotate) {
        TurnAfterBurst();
    }
    if (bullettype != BulletType::Laser && SoundPool::Instance) {
        SoundPool::Instance->PlaySoundClip(AttackSE, SE_Volume, SE_Pitch, false);
    }
    ShotDelayCount = ShotDelay;
}

void Enemy_ShotType::RunSetsAndAfterPause() {
    const float frameTime = engine::Time::deltaTime();
    // SetShotCount includes the current set, so below 2 means the last one. A maximum of 3 runs 3,
    // 2, 1 and fires three sets; zero or less still fires one.
    if (SetShotCount < 2) {
        AttackWaitTimeCount = AttackWaitTime;
        if (AttackAfterTimeCount > 0.0f) {
            AttackAfterTimeCount -= frameTime;
        }
        if (AttackAfterTimeCount <= 0.0f) {
            Enemy_AttackReset();  // an attack that ran its course ends as a dropped one does
        }
        return;
    }
    SetShotTimeElapsed -= frameTime;
    // The ShotDelay left by the last burst still has to run out after this reload, so sets are
    // spaced by SetShotTime plus ShotDelay.
    if (SetShotTimeElapsed <= 0.0f) {
        ShotCount = MaxShotCount;
        --SetShotCount;
        SetShotTimeElapsed = SetShotTime;
        if (isSetReAim) {
            ShotRad = AimToHeroine();
        }
    }
}

}  // namespace game

// The shooter's bursts and single projectiles: every projectile leaves the next muzzle in turn and is
// taken from its pool, bullets from the enemy bullet pool and every other kind through the factory.
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/combat/enemies/EnemyAttackManager.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/EnemyBulletPool.h"
#include "game/combat/enemies/Enemy_ShotType.h"
#include "game/combat/enemies/Enemy_ShotType_Fan.h"

namespace game {

namespace {

constexpr float kWaveDelayTime = 0.1f;
constexpr float kMissileHomingWaitTime = 0.3f;
constexpr float kMissileExplosionSize = 0.32f;
constexpr int kMissileLife = 1;
constexpr float kMissileSize = 1.0f;
constexpr int kMissileLimit = 20;

// A fresh draw within range on either side of zero, used for angles in degrees and for bullet
// speeds alike.
float Spread(float range) {
    return engine::Random::Global().Range(-range, range);
}

}  // namespace

// Fires one burst around ShotRad and leaves the counting to RunBursts. A single burst can use
// several muzzles, since each projectile moves to the next one.
void Enemy_ShotType::Burst() {
    switch (shotmode) {
        case ShotMode::BasicShot:
            BulletInstant(ShotRad);
            break;
        case ShotMode::SpreadShot:
            for (int shot = 0; shot < BurstCount; ++shot) {
                // Every offset is measured from the unchanged ShotRad, so the spread does not
                // drift as shots are added. A BurstCount of zero fires nothing.
                BulletInstant(ShotRad + Spread(RandomRad));
            }
            break;
        case ShotMode::CrossShot:
            // The angles below do not use ShotRad, but TurnAfterBurst does, and with this reset it
            // interpolates from zero.
            ShotRad = 0.0f;
            for (const float angle : shot_fan::kCrossAngles) {
                BulletInstant(angle);
            }
            break;
        case ShotMode::nRad:
            // BurstCount sets the step of the fan, not the number of projectiles. WayRad 20 with
            // BurstCount 1 gives a step of 40 and two shots, at -20 and +20 from ShotRad.
            shot_fan::ForEachFanOffset(WayRad, BurstCount,
                                       [this](float offset) { BulletInstant(ShotRad + offset); });
            break;
    }
}

// Without a sprite root the aim still turns, by the same interpolation.
void Enemy_ShotType::TurnAfterBurst() {
    const float turned = engine::Mathf::NlerpAngle(ShotRad, AimToHeroine(), isShotRotateRad);
    if (!enemybase || !enemybase->SpriteRoot) {
        ShotRad = turned;
        return;
    }
    engine::Transform& sprite = enemybase->SpriteRoot->transform();
    sprite.SetRotation(turned);
    // Reading the angle back keeps ShotRad equal to what the sprite holds, so the next burst
    // leaves along the visible facing. The sprite turns here whatever isRotate says.
    ShotRad = sprite.rotation();
}

// The muzzle advances even when no pool or factory exists to fire from. Releasing FixedRotate here
// ends the lock that Enemy_Attack placed for the telegraph; later projectiles of the attack merely
// repeat it.
void Enemy_ShotType::BulletInstant(float SetAimRad) {
    FireByKind(NextMuzzle(), SetAimRad);
    if (enemybase) {
        enemybase->FixedRotate = false;
    }
}

// A muzzle index from content outside the list, or a muzzle since destroyed, falls back safely.
engine::Vector2 Enemy_ShotType::NextMuzzle() {
    const int count = static_cast<int>(ShotPoint.size());
    // The index moves before it is used, so after a reset to 0 three muzzles fire in the order 1,
    // 2, 0, 1. A single muzzle steps to 1, is out of range and wraps back to 0.
    ++ShotPointCount;
    if (ShotPointCount < 0 || ShotPointCount >= count) {
        ShotPointCount = 0;
    }
    // The count must be tested first, because index 0 does not exist in an empty list.
    if (count == 0 || !ShotPoint[static_cast<size_t>(ShotPointCount)]) {
        return AimPivot();
    }
    return engine::Vector2(ShotPoint[static_cast<size_t>(ShotPointCount)]->transform().position());
}

void Enemy_ShotType::FireByKind(engine::Vector2 start, float SetAimRad) {
    engine::GameObject* shooter = &gameObject();
    const int element = enemybase ? enemybase->Element : 0;
    if (bullettype == BulletType::NormalBullet) {
        if (EnemyBulletPool::Instance) {
            // The speed is drawn separately for each bullet: Speed 5 with RandomSpeed 1 gives
            // values between 4 and 6. The other kinds take Speed as it is or not at all.
            EnemyBulletPool::Instance->BulletInstant(
                shooter, start, SetAimRad, BulletSpriteID, Attack, EffectCount, Speed + Spread(RandomSpeed),
                AddSpeed, RotateSpeed, AddRotateSpeed, ElaseDistance, DelayMove, Delay_StopDistance,
                Delay_StopTime, Delay_Speed, Delay_AddSpeed, Delay_RotateSpeed, Delay_AddRotateSpeed,
                Delay_Rad, WallHit, element);
        }
    } else if (EnemyAttackManager::Instance) {
        FireThroughFactory(*EnemyAttackManager::Instance, start, SetAimRad, element);
    }
}

void Enemy_ShotType::FireThroughFactory(EnemyAttackManager& factory, engine::Vector2 start, float SetAimRad,
                                        int element) {
    engine::GameObject* shooter = &gameObject();
    // FireByKind has already handled NormalBullet, so that case does nothing and is there to keep
    // the switch covering every kind.
    switch (bullettype) {
        case BulletType::NormalBullet:
            break;
        case BulletType::WaveBombBullet:
            factory.WaveBombBullet(shooter, start, SetAimRad, Attack, Speed, element, true, kWaveDelayTime,
                                   true);
            break;
        case BulletType::Laser:
            // The sprite root is handed over as a plain pointer, null when there is no core or no
            // root.
            factory.LaserShot(shooter, start, SetAimRad, element, Attack, Laser_Size, Laser_ShotTime,
                              Laser_ShotEndTime, Laser_Homing, Laser_HomingSpeed, Laser_HomingTime, true,
                              enemybase ? enemybase->SpriteRoot.get() : nullptr, nullptr, 0.0f, true, 0.0f);
            break;
        case BulletType::Missile:
            factory.MissileShot(shooter, start, SetAimRad, Attack, element, Speed, AddSpeed,
                                kMissileHomingWaitTime, RotateSpeed, AddRotateSpeed, kMissileExplosionSize,
                                kMissileLife, kMissileSize, kMissileLimit);
            break;
        case BulletType::NavMissile:
            factory.NavMissileShot(shooter, start, SetAimRad, Attack, element, Speed, kMissileExplosionSize,
                                   kMissileLife, kMissileSize);
            break;
    }
}

}  // namespace game

// Launch, hits and the explosion of the homing missile; its frame step is in EnemyHomingMissile_Flight.
// A hit during the straight flight only slows and steadies the missile; from the moment its wait is
// over (the same moment its contact test starts) a hit also costs a life.
#include "game/combat/enemies/EnemyHomingMissile.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/enemies/EnemyMissiles.h"
#include "game/combat/enemies/TemplateParts.h"

namespace game {

namespace {

constexpr float kLingerSeconds = 0.5f;

}  // namespace

void EnemyHomingMissile::Awake() {
    template_parts::FindPart(gameObject(), MakerRoot, PartNames::MakerRoot);
    template_parts::FindPart(gameObject(), Maker, PartNames::Maker);
    if (!Ren) {
        Ren = GetComponent<engine::SpriteRenderer>();
    }
    if (!TrailRen) {
        TrailRen = GetComponent<engine::TrailRenderer>();
    }
}

// A reused missile must not draw its trail from where it last exploded.
void EnemyHomingMissile::OnEnable() {
    isElase = false;
    ElaseTimeCount = kLingerSeconds;
    BeforePos = transform().position();
    InVisibleTime = kOnScreenSecondsBeforeContact;
    ++ActiveCount;
    if (TrailRen) {
        TrailRen->Clear();
    }
}

void EnemyHomingMissile::OnDisable() {
    --ActiveCount;
    ShotEnemy = nullptr;
}

void EnemyHomingMissile::ParamSet(engine::GameObject* SetShotEnemy, int SetAttack, int SetElement,
                                  float SetBulletSpeed, float SetBulletSpeed_Add, float SetHomingWaitTime,
                                  float SetHomingPower, float SetHomingPowerAdd, float SetExplosionSize,
                                  int SetLife, float SetSize) {
    ShotEnemy = SetShotEnemy;
    Attack = SetAttack;
    BulletElement = enemy_missiles::KnownElement(SetElement, "EnemyHomingMissile");
    BulletSpeed = SetBulletSpeed;
    BulletSpeedAdd = SetBulletSpeed_Add;
    HomingWaitTime = SetHomingWaitTime;
    HomingPower = SetHomingPower;
    HomingPowerAdd = SetHomingPowerAdd;
    ExplosionSize = SetExplosionSize;
    Life = SetLife;
    transform().SetLocalScale(engine::Vector3(SetSize, SetSize, SetSize));
    enemy_missiles::LaunchBurst(transform().position(), ExplosionSize, BulletElement);
    FirstSpeed = BulletSpeed;
    FirstHomingPower = HomingPower;
}

void EnemyHomingMissile::OnDamage() {
    BulletSpeed = FirstSpeed;
    HomingPower = FirstHomingPower;
    if (HomingWaitTime > 0.0f) {
        return;
    }
    --Life;
    if (Life <= 0) {
        Explode();
    }
}

void EnemyHomingMissile::Explode() {
    if (isElase) {
        return;
    }
    enemy_missiles::Explode(transform().position(), ExplosionSize, Attack, BulletElement, Ren.get());
    isElase = true;
}

}  // namespace game

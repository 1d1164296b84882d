// The snapshot a bullet takes of its gun when it is fired, and its per-step clock: the re-hit list is
// forgotten 0.1 s after the last enemy hit, the range is tested, and an erased bullet lingers unseen
// for ElaseTime before it goes back to its gun's pool.
#include "game/combat/player/BulletBase.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/player/ElementColors.h"
#include "game/combat/player/GunsBulletPool.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/NormalBullet.h"
#include "game/combat/player/PlayerBase.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

namespace {

constexpr int kCompanionAttackCharm = 129;  // the companion's bullets hit with the heroine's attack
constexpr int kGreenElement = 2;
constexpr float kLingerSeconds = 1.0f;

}  // namespace

void BulletBase::Awake() {
    normalbullet = GetComponent<NormalBullet>();
    if (!Ren) {
        Ren = GetComponent<engine::SpriteRenderer>();
    }
    if (!BulletEffect) {
        BulletEffect = GetComponentInChildren<engine::ParticleSystem>();
    }
}

void BulletBase::ParamSet(GunsStatus& SetStatus) {
    Status = &SetStatus;
    BulletElement = SetStatus.GetBulletElement();
    ElementDebuffPer = SetStatus.GetElementDebuffPer(bullettype);
    const float size = SetStatus.GetBulletSize();
    transform().SetLocalScale({DefaultSize.x * size, DefaultSize.y * size, 0.0f});
    ColSize = DefaultColSize * size;
    MovedDistance = 0.0f;
    TintSprite(engine::Color::White());
    ElaseDistance = SetStatus.GetElaseDistance();
    ElaseTime = kLingerSeconds;
    BulletSpeed = SetStatus.GetBulletSpeed();
    BombSize = SetStatus.GetBombSize();
    isHoming = SetStatus.GetisHoming();
    isElase = false;
    HomingWaitTime = SetStatus.GetHomingWaitTime();
    HomingPower = SetStatus.GetHomingPower();
    BoundCount = SetStatus.GetBoundCount(*this);
    CriticalDamage = SetStatus.GetCriticalDamage();
    CriticalPer = SetStatus.GetCriticalPer();
    SnapshotDamage(SetStatus);
    ShotAfterTimeCount = 0.0f;
    StartPos = transform().position();
    PenetrateCount = SetStatus.GetPenetrateCount(*this);
    HitEnemys.clear();
    // The list never holds more than the pass-throughs, so a reused bullet's hits allocate nothing.
    HitEnemys.reserve(static_cast<size_t>(std::max(PenetrateCount, 0)));
    if (BulletEffect) {
        BulletEffect->main.startColor = ElementColor(ColorStorage::ElementTrail_StartColor, BulletElement);
        BulletEffect->emission.enabled = true;
    }
    if (normalbullet) {
        normalbullet->GimmickTypeSet();
    }
}

// Bullets of other elements keep the damage they had.
void BulletBase::SnapshotDamage(GunsStatus& SetStatus) {
    const bool heroineAttack =
        isRedOrBlue() || (BulletElement == kGreenElement && PlayerBase::HeldByHeroine(kCompanionAttackCharm));
    if (heroineAttack) {
        if (PlayerBase::Instance) {
            PlayerBase::Instance->isPlayerShotFrame = true;
        }
        DamagePoint = SetStatus.GetAttack_Selka(BulletType::Normal);
        BombDamagePoint = SetStatus.GetAttack_Selka(BulletType::Bomb);
    } else if (BulletElement == kGreenElement) {
        DamagePoint = SetStatus.GetAttack_Zoriza(BulletType::Normal);
        BombDamagePoint = SetStatus.GetAttack_Zoriza(BulletType::Bomb);
    }
}

// Any colour but the flight colour, which the next frame of flight writes again.
void BulletBase::TintSprite(engine::Color colour) {
    if (Ren) {
        Ren->color = colour;
    }
    flightLook.shown = false;
}

void BulletBase::PlayHitSE(int SetSoundID, float SetVolume) const {
    if (!Status || SetSoundID < 0 || static_cast<size_t>(SetSoundID) >= Status->HitSE.size() ||
        !Status->HitSE[static_cast<size_t>(SetSoundID)] || !SoundPool::Instance) {
        return;
    }
    const float pitch = engine::Random::Global().Range(0.8f, 1.2f) + Status->HitSE_AddPitch;
    SoundPool::Instance->PlaySoundClip(Status->HitSE[static_cast<size_t>(SetSoundID)], SetVolume, pitch);
}

void BulletBase::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    ShotAfterTimeCount += dt;
    HitEnemyResetCheck_Fixed(dt);
    ElaseCheck_Fixed();
    Elased_Fixed(dt);
}

void BulletBase::HitEnemyResetCheck_Fixed(float dt) {
    HitEnemysResetCount -= dt;
    if (HitEnemysResetCount <= 0.0f) {
        HitEnemys.clear();
    }
}

void BulletBase::ElaseCheck_Fixed() {
    if (MovedDistance > ElaseDistance) {
        isElase = true;
    }
}

void BulletBase::Elased_Fixed(float dt) {
    if (!isElase) {
        return;
    }
    if (BulletEffect) {
        BulletEffect->emission.enabled = false;
    }
    TintSprite(ColorStorage::ElaseColor);
    ElaseTime -= dt;
    if (ElaseTime >= 0.0f) {
        return;
    }
    if (Status && Status->BulletPool) {
        Status->BulletPool->ReleaseGameObject(&gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

}  // namespace game

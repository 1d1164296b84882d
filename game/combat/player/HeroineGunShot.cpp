/*
 * Takes a heroine gun's shot from muzzle to aftermath: a pooled bullet is placed, turned by a
 * random spread and given the gun's stats, and sound, gauge payment and effects follow separately.
 * The muzzle is looked up anew on each call, so shots follow the heroine as she moves.
 * FinishGunShot belongs after the bullets of a shot, once per shot, because it pays the gauge and
 * clears the charge.
 */
#include "game/combat/player/HeroineGunShot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/GunsBulletPool.h"
#include "game/combat/player/PlayerBase.h"
#include "game/flow/EffectManager.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

constexpr float kMuzzleEffectSize = 0.1f;
constexpr float kGunDustTurn = 60.0f;  // degrees past the heroine's own rotation

// Falls back to the heroine's own transform when she has no separate muzzle object. Null means
// there is no heroine, and each caller supplies its own default.
const engine::Transform* Muzzle() {
    const PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        return nullptr;
    }
    return heroine->ShotPosObj ? &heroine->ShotPosObj->transform() : &heroine->transform();
}

void RefuseBullet(const GunsStatus& status, const std::string& reason) {
    engine::Log::Warning("GunsStatus: gun " + std::to_string(status.GunID) + " fires nothing: " + reason);
}

}  // namespace

engine::Vector2 MuzzlePosition() {
    const engine::Transform* muzzle = Muzzle();
    return muzzle ? engine::Vector2(muzzle->position()) : engine::Vector2{};
}

float MuzzleRotation() {
    const engine::Transform* muzzle = Muzzle();
    return muzzle ? muzzle->rotation() : 0.0f;
}

engine::Vector2 MuzzleUp() {
    const engine::Transform* muzzle = Muzzle();
    return muzzle ? muzzle->up() : engine::Vector2{0.0f, 1.0f};
}

void FireGunBullet(GunsStatus& status, int bulletID, float angle) {
    FireGunBullet(status, bulletID, MuzzlePosition(), angle);
}

// The spread is rolled here for each bullet, so the bullets of one spreading shot scatter
// independently.
void FireGunBullet(GunsStatus& status, int bulletID, engine::Vector2 position, float angle) {
    if (!status.BulletPool) {
        RefuseBullet(status, "no bullet pool");
        return;
    }
    // The range tests must stay ahead of the lookup, since short-circuiting is what keeps a bad
    // index away from the vector. An empty slot counts as a missing template.
    if (bulletID < 0 || static_cast<size_t>(bulletID) >= status.Bullet.size() || !status.Bullet[bulletID]) {
        RefuseBullet(status, "no bullet template " + std::to_string(bulletID));
        return;
    }
    engine::GameObject* bullet = status.BulletPool->GetGameObject(
        status.Bullet[static_cast<size_t>(bulletID)], position, angle + status.AccuracyRange());
    BulletBase* bulletbase = bullet ? bullet->GetComponent<BulletBase>() : nullptr;
    if (!bulletbase) {
        RefuseBullet(status, "bullet template " + std::to_string(bulletID) + " has no BulletBase");
        return;
    }
    // Stats are applied after the bullet leaves the pool, so a reused bullet takes them from the
    // gun that fires it now.
    bulletbase->ParamSet(status);
}

void PlayGunSound(const GunsStatus& status, size_t index, float volume, float pitch) {
    if (SoundPool::Instance && index < status.ShotSE.size()) {
        SoundPool::Instance->PlaySoundClip(status.ShotSE[index], volume, pitch, false);
    }
}

void PlayShotSound(GunsStatus& status, size_t index) {
    PlayGunSound(status, index, status.ShotVolume, status.ShotSE_ElementOverFix(status.SE_Pitch));
}

// The heroine is required as well as the effect manager because her rotation sets the direction:
// at 30 degrees the dust goes out at 90.
void EmitGunDust(const GunsStatus& status, int count) {
    if (!EffectManager::Instance || !PlayerBase::Instance) {
        return;
    }
    EffectManager::Instance->GunsDustEffect_Emit(MuzzlePosition(), count, status.GetBulletElement(),
                                                 PlayerBase::Instance->transform().rotation() + kGunDustTurn);
}

// Each effect checks its own manager, so a missing camera or effect manager does not stop the
// gauge payment or the charge reset. The sound is requested before the payment, while the gauge
// still holds its value from before this shot's cost.
void FinishGunShot(GunsStatus& status) {
    PlayShotSound(status, 0);
    status.UseElementGage();
    if (MainScene_Camera::Instance) {
        MainScene_Camera::Instance->CameraShake(status.GetCameraShakeCount(), status.GetCameraShakePower());
    }
    if (EffectManager::Instance) {
        EffectManager::Instance->ElementExplosionEffect_Emit(
            MuzzlePosition(), 1, status.EffectSizeFix(kMuzzleEffectSize), status.GetBulletElement(), 0.0f);
    }
    EmitGunDust(status, 1);
    // Cleared after the sound, shake and effect calls, so the charge of this shot is still in
    // place while they run.
    status.ChargeTimeCount = 0.0f;
    if (PlayerBase::Instance) {
        PlayerBase::Instance->RedShotAnim();
    }
}

}  // namespace game

// The steps the red and blue guns share around one shot: a bullet from the gun's own pool set up from
// the gun's stats, the bullets a shot mode puts out, and what follows every shot that fired (sound,
// gauge, shake, muzzle effects, the heroine's shot pose). Both guns shoot from the heroine's muzzle.
#pragma once

#include <cstddef>

#include "engine/math/Vector2.h"
#include "game/combat/player/GunsStatus.h"

namespace game {

engine::Vector2 MuzzlePosition();
// The muzzle's own world rotation in degrees: where the heroine aims.
float MuzzleRotation();
engine::Vector2 MuzzleUp();

// A bullet of template Bullet[bulletID] at the muzzle, turned to angle plus the gun's spread and set up
// from the gun; a gun without a pool or without that template fires nothing (logged).
void FireGunBullet(GunsStatus& status, int bulletID, float angle);
// The same from another muzzle: the companion's chips fire from its own.
void FireGunBullet(GunsStatus& status, int bulletID, engine::Vector2 position, float angle);

// ShotSE[index] at the added volume and pitch; a missing clip plays nothing.
void PlayGunSound(const GunsStatus& status, size_t index, float volume, float pitch);
// The shot sound of a fired shot, with the low-gauge warning beside it.
void PlayShotSound(GunsStatus& status, size_t index);
void EmitGunDust(const GunsStatus& status, int count);

// Everything after a shot's bullets are out: sound, gauge payment, shake, muzzle effects, charge spent
// and the heroine's shot pose.
void FinishGunShot(GunsStatus& status);

// The bullets of one shot by shot mode (Burst 0, Spred 1, SideSpred 2, the same values in both gun
// behaviours); the spreading modes spend the rest of the burst.
template <class Gun>
void PutOutShotBullets(Gun& gun, GunsStatus& status) {
    using Mode = decltype(gun.shotmode);
    if (gun.shotmode == Mode::Burst) {
        gun.BulletInstant(gun.GetRad());
        return;
    }
    const int count = status.GetBurstShotCount();
    if (gun.shotmode == Mode::SideSpred) {
        const float rad = gun.GetRad();
        gun.BulletInstant(rad);
        for (int side = 1; side <= (count + 1) / 2 - 1; ++side) {
            gun.BulletInstant(rad - static_cast<float>(side) * gun.SideSpredRad);
            gun.BulletInstant(rad + static_cast<float>(side) * gun.SideSpredRad);
        }
    } else {
        for (int shot = 0; shot < count; ++shot) {
            gun.BulletInstant(gun.GetRad());
        }
    }
    status.ShotCount = 0;
}

// One shot of a burst: this shot's gimmick (or none, when gimmicks are off), then, unless the gimmick
// calls the shot off, which ends the burst, the burst recast, the count and the bullets. False when
// the shot was called off.
template <class Gun>
bool FireBurstShot(Gun& gun, GunsStatus& status) {
    if (status.GetGimmickEnabled()) {
        gun.GimmickParamSet();
    } else {
        gun.isShotEnable = true;
        status.GimmickParam_Reset();
    }
    if (!gun.isShotEnable) {
        status.ShotCount = 0;
        return false;
    }
    gun.BurstShotRecastCount = status.GetShotRecast(true);
    status.ShotCount -= 1;
    PutOutShotBullets(gun, status);
    return true;
}

}  // namespace game

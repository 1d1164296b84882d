// The stat component of every gun and chip template and of each of the heroine's guns: the base stats
// its content sets, its mods and upgrade level, the per-shot gimmick multipliers its behaviour writes
// just before a shot, the getters that turn all of these (with the heroine's charms, the skill trees
// and the companion) into the stats a bullet copies when it is fired, and the small firing cycle that
// accepts a trigger and hands the shot to the behaviour beside it. A gun's id is its index within its
// type's catalogue list.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/ResourceField.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/combat/player/BulletBase.h"
#include "game/core/SharedList.h"

namespace game {

class GunsBulletPool;
class PlayerBase;

class GunsStatus : public engine::Behaviour {
public:
    enum class GunType { Red = 0, Blue = 1, Green = 2, Extra = 3 };
    enum class ShotType {
        None = 0,
        Snipe = 1,
        Allways = 2,
        Charge = 3,
        Item = 4,
        Passive = 5,
        ElementExplosion = 6
    };
    static constexpr int kNoBuff = 999;

    GunType guntype = GunType::Red;
    int GunID = 0;
    int UpgradeLv = 0;
    int ModsAddCount = 0;
    // Mod ids in the order they were added; the run record shares this list with the gun it describes.
    SharedList<int> GunMods;
    // One 0/1 flag per mod id, rebuilt from GunMods.
    std::vector<int> ActiveGunMods;
    std::vector<std::shared_ptr<const engine::Template>> Bullet;
    std::vector<std::shared_ptr<const engine::AudioClip>> ShotSE;
    std::vector<std::shared_ptr<const engine::AudioClip>> HitSE;
    std::shared_ptr<const engine::AudioClip> LowBulletSE;
    bool isUpdateEnabled = true;
    // Instances to make at start per bullet template; empty for a gun without a pool.
    std::vector<int> BulletPoolingCount;
    int BulletElement = 0;  // 0 red, 1 blue, 2 green
    int BuffID = kNoBuff;   // the companion passive a passive chip raises
    int BulletID = 0;       // the entry of Bullet fired next
    float ElementDebuffPer = 10.0f;
    float ElementDebuffPer_Bomb = 0.0f;
    int Attack = 100;
    int BombAttack = 0;
    float BombSize = 0.0f;
    float Accuracy = 1.0f;
    float BulletSpeed = 1.0f;
    float BulletSpeed_Random = 0.0f;
    float ShotRecast = 0.5f;
    float DamageDownDistance = 1.0f;
    float ElaseDistance = 5.0f;
    int PenetrateCount = 1;
    float UseElementPoint = 10.0f;
    float BulletSize = 1.0f;
    float CriticalPer = 5.0f;
    float CriticalDamage = 1.5f;
    float ChargeTime = 1.0f;
    bool isHoming = false;
    float HomingWaitTime = 1.0f;
    float HomingPower = 0.0f;
    bool GimmickEnabled = false;
    int BurstShotCount = 1;
    float BurstShotRecast = 0.0f;
    int BoundCount = 0;
    float BoundAddAttackPer = 0.2f;
    int ShotCount = 0;  // shots left in the current burst
    float ShotVolume = 0.0f;
    float SE_Pitch = 1.0f;
    float HitSE_AddPitch = 0.0f;
    int ShotCount_MoveReset = 0;  // shots since the heroine last moved
    float CameraShakePower = 0.1f;
    int CameraShakeCount = 3;
    ShotType shottype = ShotType::None;
    // The pool under the child "BulletPool", found at creation when BulletPoolingCount is not empty.
    engine::Ref<GunsBulletPool> BulletPool;
    bool ShotFrag = false;         // a trigger was accepted and the behaviour is firing
    float ShotRecastTime = 0.0f;   // seconds until the next trigger may be accepted
    float ChargeTimeCount = 0.0f;  // charge gathered, 0 to ChargeTime

    // Written by a behaviour just before a shot; neutral values as constructed.
    bool Gimmick_Change_BulletElement = false;
    float Gimmick_ShotRecastSpeed = 1.0f;
    float Gimmick_ShotRecast = 1.0f;
    float Gimmick_AttackPer = 1.0f;
    float Gimmick_BombSize = 1.0f;
    float Gimmick_CriticalPer = 1.0f;
    float Gimmick_CriticalDamage = 1.0f;
    float Gimmick_ElementDebuffPer = 1.0f;
    float Gimmick_BulletSize = 1.0f;
    float Gimmick_ChargeTime = 1.0f;
    float Gimmick_UseElementPoint = 1.0f;
    float Gimmick_Accuracy = 1.0f;
    float Gimmick_BulletSpeed = 1.0f;
    float Gimmick_DamageDownDistance = 1.0f;
    int Gimmick_PenetrateCount = 0;
    bool Gimmick_isHoming = false;
    float Gimmick_HomingWaitTime = 0.0f;
    float Gimmick_HomingPower = 1.0f;
    float Gimmick_CameraShakePower = 1.0f;
    float Gimmick_CameraShakeCount = 1.0f;
    float Gimmick_BurstShotCount = 1.0f;
    float Gimmick_BurstShotRecast = 1.0f;
    int Gimmick_BoundCount = 0;
    bool Gimmick_isCharge = false;

    SELKA_FIELDS(guntype, GunID, UpgradeLv, ModsAddCount, GunMods, Bullet, ShotSE, HitSE, LowBulletSE,
                 isUpdateEnabled, BulletPoolingCount, BulletElement, BuffID, BulletID, ElementDebuffPer,
                 ElementDebuffPer_Bomb, Attack, BombAttack, BombSize, Accuracy, BulletSpeed,
                 BulletSpeed_Random, ShotRecast, DamageDownDistance, ElaseDistance, PenetrateCount,
                 UseElementPoint, BulletSize, CriticalPer, CriticalDamage, ChargeTime, isHoming,
                 HomingWaitTime, HomingPower, GimmickEnabled, BurstShotCount, BurstShotRecast, BoundCount,
                 BoundAddAttackPer, ShotVolume, SE_Pitch, HitSE_AddPitch, CameraShakePower, CameraShakeCount,
                 shottype)

    // Stat formulas (GunsStatus_Attack.cpp, GunsStatus_Stats.cpp).
    int GetAttack_Selka(BulletBase::BulletType type);
    int GetAttack_Zoriza(BulletBase::BulletType type);
    int GetTrueAttack_Zoriza() const;
    float GetCriticalPer();
    float GetCriticalDamage() const;
    float GetElementDebuffPer(BulletBase::BulletType type) const;
    float GetBulletSpeed() const;
    float GetBulletSize() const;
    float GetBombSize() const;
    float GetElaseDistance() const;
    float GetDamageDownDistance() const;
    int GetBoundCount(const BulletBase& bullet) const;
    int GetPenetrateCount(const BulletBase& bullet) const;
    float GetAccuracy() const;
    float AccuracyRange() const;
    float GetShotRecast(bool isBurst) const;
    int GetBurstShotCount();
    float GetChargeSpeed() const;
    float GetChargeTime() const { return ChargeTime; }
    float GetUseElementPoint() const;
    float GetElementPer() const;
    bool isElementLow(float threshold) const;
    static int ElementReverse(int element);
    int GetBulletElement() const;
    bool GetisHoming() const { return isHoming || Gimmick_isHoming; }
    float GetHomingWaitTime() const { return HomingWaitTime + Gimmick_HomingWaitTime; }
    float GetHomingPower() const { return HomingPower * Gimmick_HomingPower; }
    float GetCameraShakePower() const { return CameraShakePower * Gimmick_CameraShakePower; }
    float GetCameraShakeCount() const {
        return Gimmick_CameraShakeCount * static_cast<float>(CameraShakeCount);
    }
    float EffectSizeFix(float size) const { return size * (0.7f + 0.3f * BulletSize); }
    bool GetGimmickEnabled() const;
    void GimmickParam_Reset();
    // Flag k of ActiveGunMods, false past its end. Inline: every shot's formulas ask for dozens.
    bool HasMod(int mod) const {
        return mod >= 0 && static_cast<size_t>(mod) < ActiveGunMods.size() &&
               ActiveGunMods[static_cast<size_t>(mod)] == 1;
    }

    // Firing cycle (GunsStatus.cpp).
    void Shot();
    void UseElementGage();
    void ChainAttackCount();
    float ShotSE_ElementOverFix(float pitch) const;
    void ZorizaShotEnd(bool isItem);
    void ActiveGunMods_Reload();
    void BulletPooling();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Charge_Update(const PlayerBase& heroine);
    // The chip's side of Shot: refused while its own recast runs; sets the companion's pause.
    void ChipShot();
};

}  // namespace game

// The value counts of the enums above, so that a stored int past their last value is refused.
template <>
struct engine::FieldEnumCount<game::GunsStatus::GunType> {
    static constexpr int value = 4;
};

template <>
struct engine::FieldEnumCount<game::GunsStatus::ShotType> {
    static constexpr int value = 7;
};

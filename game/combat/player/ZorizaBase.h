// The companion of the run scene: the chips under its gun root and the list of their gun components
// in equip order, rebuilt one frame after the chips change so that destroyed chips have gone; and its
// vanishing while the heroine teleports and its return when she lands.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/player/GunsStatus.h"

namespace game {

class ZorizaBase : public engine::Behaviour, public engine::Singleton<ZorizaBase> {
public:
    // Passive flags in use are 0 to 21.
    static constexpr size_t kPassiveCount = 22;

    // It comes back at a free point near the heroine rather than where her move began.
    bool isSelkaHoming = true;
    bool isReloadTime = false;
    float ReloadTime = 2.0f;
    float ReloadTimeCount = 0.0f;
    float GunChangeTime = 0.5f;
    float GunChangeTimeCount = 0.0f;
    float BuffTime = 0.5f;
    float TeleportAfterShotRecastTime = 1.0f;
    float TeleportAfterShotRecastTimeCount = 0.0f;
    int ShotComboCount = 0;
    bool isTeleportAfterAttack = false;
    engine::Ref<engine::SpriteRenderer> Ren;
    engine::Ref<engine::Animator> Anim;
    // Parent of the equipped chip objects; child order is the firing order.
    engine::Ref<engine::GameObject> GunsRoot;
    engine::Ref<GunsStatus> ElementExplosionStatus;
    engine::Ref<engine::GameObject> ShotRadObj;  // its muzzle, turned to the aim
    bool isShot = false;
    bool isTeleport = false;  // hidden during the heroine's move
    engine::Ref<engine::GameObject> AimTargetObj;
    engine::Ref<engine::RectTransform> UI_RootRect;
    engine::Ref<engine::Image> ReloadGage;
    engine::Ref<engine::RectTransform> ReloadGageRect;
    engine::Vector3 TeleportTargetPos;  // where it shows up again
    int UseGunID = 0;
    // The equipped chips' gun components in child order; each carries its chip id in GunID.
    std::vector<engine::Ref<GunsStatus>> EquipGunStatus;
    bool isGunUsed = false;  // the current chip's turn runs
    // One-time bonuses for the next shooting chip.
    bool Gimmick_NextCharge = false;
    bool Gimmick_NextGunRecast = false;
    bool Gimmick_NextPenetrate = false;
    bool Gimmick_NextElement = false;
    bool Gimmick_NextBomber = false;
    bool Gimmick_NextRapid = false;
    bool Gimmick_NextFocus = false;
    bool Gimmick_NextBound = false;
    bool Gimmick_NextDual = false;
    bool Gimmick_NextBulletSpeed = false;
    bool Gimmick_NextRangeUp = false;
    // 1 per chip passive id while that passive is active.
    std::vector<int> Passive_Status = std::vector<int>(kPassiveCount, 0);
    float RapidStyleTimeCount = 0.0f;
    float RapidStyle_AddAttack = 0.0f;
    float TurretStyle_AddAttack = 0.0f;

    // Creates chip template SetID under the chip root, last; an id the catalogue lacks is refused.
    void AddChip(int SetID);
    // Destroys every equipped chip of that id.
    void RemoveChip(int SetID);
    // Destroys every chip object under the chip root.
    void ResetChip();
    void ChipReloadNextFrame();
    // Rebuilds the equipped list and the passive flags from the chip root.
    void GetGunStatus();
    int GetChipCount() const;
    int GetShotChipCount() const;
    bool HasPassive(int passive) const;

    // Vanishes for the heroine's move from TargetPos.
    void TeleportStart(engine::Vector2 TargetPos);
    // Shows up again at its target, with the small burst when isEffect.
    void TeleportComplete(bool isEffect);
    // Next chip, or the reload after the last one.
    void UseGunID_Add();

    float GetBaseAttack() const;
    float GetShotComboAddPer() const;
    float GetReloadTime();
    float GetGunChangeTime(float extra) const;
    float GetBuffTime(float ignored) const;
    float GetTeleportAfterShotRecastTime() const;
    void GimmickParamReset_NextType();
    void GimmickParam_Reset();
    void GunID_Reset();
    void ReloadAction();
    void ShaderParamSet_Update() const;

protected:
    void Awake() override;
    void OnEnable() override { GetGunStatus(); }
    void Update() override;
    // Deactivation ends the pending routine, so the next change schedules a new one.
    void OnDisable() override { isEquipReloadPending = false; }

private:
    engine::Routine EquipListReload();
    void GrantChipCountAchievements() const;
    void CoolDown_Update();
    void RapidStyle_Update();
    void Aim_Update();
    void ShotStep();
    void ReloadGage_Update();
    void HideReloadGage();
    void FlipWhenUpsideDown() const;
    void SetPictureAlpha(float alpha) const;
    void EmitTeleportBurst() const;
    engine::Vector3 HomingTarget() const;

    bool isEquipReloadPending = false;
    // Chips asked to be destroyed; they stay children until the end of their frame.
    std::vector<engine::Ref<engine::GameObject>> discardedChips;
};

}  // namespace game

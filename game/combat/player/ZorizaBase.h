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
#include "engine/render/SpriteRenderer.h"
#include "game/combat/player/GunsStatus.h"

namespace game {

class ZorizaBase : public engine::Behaviour, public engine::Singleton<ZorizaBase> {
public:
    // Parent of the equipped chip objects, in equip order.
    engine::Ref<engine::GameObject> GunRoot;
    // The equipped chips' gun components; each carries its chip id in GunID.
    std::vector<engine::Ref<GunsStatus>> EquipGunStatus;
    // 1 per chip passive id while that passive is active.
    std::vector<int> Passive_Status;
    int ShotComboCount = 0;

    engine::Ref<engine::SpriteRenderer> Ren;
    // It comes back at a free point near the heroine rather than where her move began.
    bool isSelkaHoming = true;
    bool isTeleport = false;  // hidden during the heroine's move
    bool isGunUsed = false;   // the current chip's turn runs
    bool isTeleportAfterAttack = false;
    engine::Vector3 TeleportTargetPos;  // where it shows up again
    float TeleportAfterShotRecastTime = 1.0f;
    float TeleportAfterShotRecastTimeCount = 0.0f;
    float ReloadTimeCount = 0.0f;
    float TurretStyle_AddAttack = 0.0f;
    int UseGunID = 0;

    // Vanishes for the heroine's move from TargetPos.
    void TeleportStart(engine::Vector2 TargetPos);
    // Shows up again at its target, with the small burst when isEffect.
    void TeleportComplete(bool isEffect);
    // The wait after a landing before it may shoot, shortened by status level 2 and the skill tree.
    float GetTeleportAfterShotRecastTime() const;

    // Creates chip template SetID under the gun root; an id the catalogue lacks is refused.
    void AddChip(int SetID);
    // Destroys every chip object under the gun root.
    void ResetChip();

protected:
    void Awake() override;
    // Deactivation ends the pending routine, so the next change schedules a new one.
    void OnDisable() override { isEquipReloadPending = false; }

private:
    void EquipListReloadNextFrame();
    engine::Routine EquipListReload();
    void RebuildEquipList();
    void SetPictureAlpha(float alpha) const;
    void EmitTeleportBurst() const;
    engine::Vector3 HomingTarget() const;

    bool isEquipReloadPending = false;
    // Chips asked to be destroyed; they stay children until the end of their frame.
    std::vector<engine::Ref<engine::GameObject>> discardedChips;
};

}  // namespace game

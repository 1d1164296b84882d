// The companion of the run scene: the chips under its gun root and the list of their gun components
// in equip order, rebuilt one frame after the chips change so that destroyed chips have gone.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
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

    bool isEquipReloadPending = false;
    // Chips asked to be destroyed; they stay children until the end of their frame.
    std::vector<engine::Ref<engine::GameObject>> discardedChips;
};

}  // namespace game

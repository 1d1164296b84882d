// Chip changes: objects are created or destroyed at once, the equipped list follows one frame later
// (only while the companion is active, as a routine needs a running owner).
#include "game/combat/player/ZorizaBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/core/ItemResourceStorage.h"

namespace game {

void ZorizaBase::Awake() {
    if (!RegisterInstance(*this)) {
        return;
    }
    if (!GunRoot) {
        GunRoot = engine::GameObject::Create("GunRoot", &gameObject());
    }
}

void ZorizaBase::AddChip(int SetID) {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    if (SetID < 0 || SetID >= static_cast<int>(catalogue.ObjList_ZorizaTip.size())) {
        engine::Log::Warning("ZorizaBase: chip " + std::to_string(SetID) + " is not in the catalogue");
        return;
    }
    if (!GunRoot) {
        return;
    }
    engine::Instantiate(catalogue.ObjList_ZorizaTip[static_cast<size_t>(SetID)], GunRoot.get());
    EquipListReloadNextFrame();
}

void ZorizaBase::ResetChip() {
    if (!GunRoot) {
        return;
    }
    for (engine::GameObject* chip : GunRoot->children()) {
        discardedChips.emplace_back(chip);
        engine::Destroy(chip);
    }
    EquipListReloadNextFrame();
}

void ZorizaBase::EquipListReloadNextFrame() {
    if (isEquipReloadPending || !gameObject().activeInHierarchy()) {
        return;
    }
    isEquipReloadPending = true;
    StartCoroutine(EquipListReload());
}

engine::Routine ZorizaBase::EquipListReload() {
    co_await engine::NextFrame();
    isEquipReloadPending = false;
    RebuildEquipList();
}

void ZorizaBase::RebuildEquipList() {
    EquipGunStatus.clear();
    std::erase_if(discardedChips, [](const engine::Ref<engine::GameObject>& chip) { return !chip; });
    if (!GunRoot) {
        return;
    }
    for (engine::GameObject* chip : GunRoot->children()) {
        bool isDiscarded =
            std::find(discardedChips.begin(), discardedChips.end(), chip) != discardedChips.end();
        GunsStatus* status = isDiscarded || chip->isDestroyed() ? nullptr : chip->GetComponent<GunsStatus>();
        if (status) {
            EquipGunStatus.push_back(status);
        }
    }
}

}  // namespace game

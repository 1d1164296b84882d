#include "game/core/AccessObject.h"

#include "engine/core/Log.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/SkillTreeStatus.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {
namespace {

// The common skill-tree node whose level adds rerolls and free rerolls.
constexpr size_t kRerollNode = 6;

}  // namespace

int AccessObject::GetRerollMaxCount() const {
    return SkillTreeStatus::Required().CommonSkillTree[kRerollNode] + MainManager::RerollBaseCount;
}

int AccessObject::GetFreeRerollMaxCount() const {
    const int level = SkillTreeStatus::Required().CommonSkillTree[kRerollNode];
    if (level < 0 || static_cast<size_t>(level) >= SkillTreeStatus::CoSkill_FreeRerollCount.size()) {
        engine::Log::Warning("AccessObject: no free rerolls for level " + std::to_string(level));
        return 0;
    }
    return SkillTreeStatus::CoSkill_FreeRerollCount[static_cast<size_t>(level)];
}

void AccessObject::SetUp_GunBox(bool isElementChange) {
    if (isElementChange) {
        isAccessEnabled = true;
        InGameDataManager& record = InGameDataManager::Required();
        Element = record.NextWeaponElement;
        record.NextWeaponElement = record.NextWeaponElement == 0 ? 1 : 0;
    }
    for (const engine::Ref<engine::GameObject>& stored : StorageList) {
        if (stored) {
            engine::Destroy(stored.get());
        }
    }
    StorageList.clear();
    GunBoxTint();
    const int rarityBonus = EventID.empty() ? 0 : EventID[0];
    engine::GameObject* gun =
        ItemManager::Required().GetRandomGun(Element, rarityBonus, 0, ItemManager::kNoFixedGun);
    if (!gun) {
        return;
    }
    if (const GunsStatus* status = gun->GetComponent<GunsStatus>()) {
        ItemID = status->GunID;
    }
    gun->transform().SetParent(StorageRoot ? &StorageRoot->transform() : nullptr, false);
    StorageList.push_back(gun);
    GunImage_Reload();
}

void AccessObject::GunBoxTint() {
    if (AddObject.empty() || !AddObject[0] || Element < 0 ||
        static_cast<size_t>(Element) >= ColorStorage::ElementTrail_StartColor.size()) {
        return;
    }
    if (auto* tint = AddObject[0]->GetComponent<engine::SpriteRenderer>()) {
        tint->color = ColorStorage::ElementTrail_StartColor[static_cast<size_t>(Element)];
    }
}

void AccessObject::StorageReload_Gun() {
    StorageList.clear();
    if (!StorageRoot) {
        return;
    }
    for (engine::GameObject* child : StorageRoot->children()) {
        if (!child->isDestroyed()) {
            StorageList.push_back(child);
        }
    }
    if (StorageList.empty()) {
        engine::Log::Warning("AccessObject: the gun box holds no gun");
        return;
    }
    if (const GunsStatus* status = StorageList.front()->GetComponent<GunsStatus>()) {
        ItemID = status->GunID;
    }
    GunImage_Reload();
}

void AccessObject::GunImage_Reload() {
    if (!ItemSprite || (Element != 0 && Element != 1)) {
        return;
    }
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    const std::vector<std::string>& sprites =
        Element == 0 ? catalogue.GunSprite_Red_Image : catalogue.GunSprite_Blue_Image;
    if (ItemID >= 0 && static_cast<size_t>(ItemID) < sprites.size()) {
        ItemSprite->sprite = sprites[static_cast<size_t>(ItemID)];
    }
}

void AccessObject::SetUp_CharmBox() {}

void AccessObject::SetUp_Shop(bool) {}

}  // namespace game

// An interactive room object: the heroine uses it by standing on it and releasing the touch. One class
// for every kind, told apart by `accesstype`; the gun box holds one gun under `StorageRoot`, drawn from
// the run's seeded streams, and offers it for a swap with the heroine's gun of the same colour.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace game {
namespace detail {

// One lock for the whole scene, open again with every new runtime.
inline bool& AccessGateLock() {
    static engine::ProcessLocal<bool> locked(engine::ProcessState::Lifetime::Runtime);
    return locked.Get();
}

}  // namespace detail

class AccessObject : public engine::Behaviour {
public:
    enum class AccessType {
        GunBox = 0,
        Gate = 1,
        SelkaCharm = 2,
        ZorizaChip = 3,
        TrashBox = 4,
        ChipSelector = 5,
        Shop = 6,
        SoulPod = 7,
        WorkBench = 8,
        MedicalStand = 9
    };
    enum class ForceSettingItem { none = 0, Zezodi = 1 };

    // The room's gate refuses to open while this is set.
    static inline bool& isGateLock = detail::AccessGateLock();

    AccessType accesstype = AccessType::GunBox;
    ForceSettingItem forcesettingitem = ForceSettingItem::none;
    bool isAccessEnabled = false;
    // Gun box: colour of its gun, 0 red or 1 blue.
    int Element = 0;
    int UseCount = 1;
    // Entry 0: the rarity bonus of the object's item draws.
    std::vector<int> EventID{0};
    // Gun box: gun id of the stored gun.
    int ItemID = 0;
    int RerollCount = 0;
    int RerollCount_Free = 0;
    SELKA_FIELDS(accesstype, forcesettingitem, isAccessEnabled, Element, UseCount, EventID, ItemID,
                 RerollCount, RerollCount_Free)

    // Wired by the code that builds the object.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> ItemSprite;
    engine::Ref<engine::Text> PopUpText;
    // Gun box: the parent of the stored gun, and the gun itself.
    engine::Ref<engine::GameObject> StorageRoot;
    std::vector<engine::Ref<engine::GameObject>> StorageList;
    // Entry 0 of a gun box: a sprite tinted in the gun's colour.
    std::vector<engine::Ref<engine::GameObject>> AddObject;

    // Draws a new gun into the box; on creation it also takes the run's next gun colour, so that
    // successive boxes alternate red and blue while a reroll keeps the colour.
    void SetUp_GunBox(bool isElementChange);
    // After a swap: the box offers whatever gun now lies under its storage root.
    void StorageReload_Gun();
    void GunImage_Reload();
    int GetRerollMaxCount() const;
    int GetFreeRerollMaxCount() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GunBoxTint();
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::AccessObject::AccessType> {
    static constexpr int value = 10;
};

template <>
struct engine::FieldEnumCount<game::AccessObject::ForceSettingItem> {
    static constexpr int value = 2;
};

// An interactive room object: the heroine uses it by standing on it and releasing the touch. One class
// for every kind, told apart by `accesstype`. The gun box, the charm and chip boxes and the shop carry
// a stock drawn from the run's seeded streams; the others open their window or apply their effect.
// Every kind but the gate, the trash box and the chip selector locks the room's gate when it is
// created, and the first use that unlocks opens it again.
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
#include "engine/ui/Canvas.h"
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
    // Gun box: colour of its gun, 0 red or 1 blue. Charm and chip box: the item type offered, 0 charm
    // or 1 chip. Shop: element 0 or 1 of the crystals and element level it sells.
    int Element = 0;
    // Uses left: items a box still gives, uses of the trash box, upgrades of the workbench.
    int UseCount = 1;
    // Entry 0: the rarity bonus of the object's item draws; a soul pod's event id once created.
    std::vector<int> EventID{0};
    // Gun box: gun id of the stored gun.
    int ItemID = 0;
    // The offers of boxes and shop: boxes list type (0 charm, 1 chip, 2 cursed scrap) and id or
    // amount; the shop lists its slot numbers, wares, prices and sold-out flags.
    std::vector<int> ItemTypeID_List;
    std::vector<int> ItemID_List;
    std::vector<int> ItemCost_List;
    std::vector<bool> isSoldOut_List;
    int SellListID = 0;
    int RerollCount = 0;
    int RerollCount_Free = 0;
    // Emission radius of the idle sparkles.
    float ParticleRadius = 0.12f;
    SELKA_FIELDS(accesstype, forcesettingitem, isAccessEnabled, Element, UseCount, EventID, ItemID,
                 ItemTypeID_List, ItemID_List, ItemCost_List, SellListID, RerollCount, RerollCount_Free,
                 ParticleRadius)

    // The heroine stood on the object during this frame.
    bool isPointerOn = false;
    // Scaled seconds since the last sparkle.
    float EffectTimeCount = 0.0f;

    // Wired by the code or the template that builds the object.
    engine::Ref<engine::Animator> anim;  // bool parameters "isOpen" and "isUseEnd"
    engine::Ref<engine::SpriteRenderer> ItemSprite;
    engine::Ref<engine::Canvas> canvas;  // the label, shown while the heroine stands on it
    engine::Ref<engine::Text> PopUpText;
    // Gun box: the parent of the stored gun.
    engine::Ref<engine::GameObject> StorageRoot;
    // Gun box: the stored gun. Gate: its two waypoints, in order. Charm and chip box: entry 0 is the
    // box's visible item object.
    std::vector<engine::Ref<engine::GameObject>> StorageList;
    // Entry 0: gun box, a sprite tinted in the gun's colour; soul pod, the sprite of its character;
    // trash box, an object its window hides.
    std::vector<engine::Ref<engine::GameObject>> AddObject;
    // Origin of the idle sparkles; none without it.
    engine::Ref<engine::GameObject> ParticleTargetObj;

    // Called by the heroine: every frame she stands on it, and when she releases a touch on it.
    void OnPointer();
    void Access();

    // Called by windows.
    void UseEndCheck();
    void GateUnLock();
    void GateLock();
    void SetUp_Gate();

    // The stock.
    // Draws a new gun into the box; on creation it also takes the run's next gun colour, so that
    // successive boxes alternate red and blue while a reroll keeps the colour.
    void SetUp_GunBox(bool isElementChange);
    // After a swap: the box offers whatever gun now lies under its storage root.
    void StorageReload_Gun();
    void GunImage_Reload();
    void SetUp_CharmBox();
    void SetUp_Shop(bool isReroll);
    int GetRerollMaxCount() const;
    int GetFreeRerollMaxCount() const;

protected:
    // Creation waits for Start, so that whoever instantiated the object has set it up first (the first
    // room marks its free charm box right after creating it).
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The object that set the lock last; only its own end, or its being gone, may clear the lock.
    static engine::Ref<AccessObject>& GateLockSetter();

    void WireNamedChildren();
    // False for the kinds that leave the gate as it is.
    bool SetUpByKind();
    void ShowSoulPodCharacter();
    void ExitPointer();
    void IdleSparkles();
    int SparkleElement() const;
    bool HasOffersLeft() const;
    void SetAnimBool(const char* parameter, bool value) const;
    void SetLabelShown(bool shown) const;

    void AccessGunBox();
    void AccessGate();
    void AccessBox();
    void AccessSoulPod();
    void AccessMedicalStand();

    void GunBoxTint();
    int RarityBonus() const;
    void StockShopSlots();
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

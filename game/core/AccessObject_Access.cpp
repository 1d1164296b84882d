// What using an access object does: its window opens or its effect applies, and the uses that count
// open the room's gate. The medical stand serves once; boxes end with a burst when they are empty.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/AccessObject.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SelkaItemStatus.h"
#include "game/flow/EffectManager.h"
#include "game/run/map/ItemGetWindow.h"
#include "game/run/map/SoulPodWindow.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WeaponWindow.h"

namespace game {
namespace {

constexpr int kGateLockedText = 516;
constexpr int kNoticeIcon = 12;
// The teleport through the gate: its speed toward each waypoint and the scaled seconds spent there.
const std::vector<float> kGateTeleportSpeeds = {0.2f, 3.0f};
// Speeds, waits and the two waypoints that AccessGate passes belong together by position, so a
// gate with another number of waypoints needs all three lists changed at once.
const std::vector<float> kGateTeleportWaits = {1.0f, 1.0f};

constexpr float kHealStandLife = 50.0f;
constexpr int kHealStandCharm = 45;
// Index into SelkaItemStatus::SelkaMods, read as a percentage that the charm adds to
// kHealStandLife.
constexpr size_t kHealStandCharmMod = 59;
constexpr int kLifeIcon = 0;
constexpr int kShieldIcon = 10;
constexpr int kLifeText = 124;
constexpr int kShieldText = 103;
constexpr int kAddedText = 29;

// Bursts of an opened gate and an emptied box: their ring of sparks and the explosion inside it.
constexpr int kBurstSystem = 0;
constexpr int kBurstCount = 30;
constexpr float kBurstSize = 0.12f;
constexpr float kBurstRadius = 0.43f;
constexpr int kBurstExplosionCount = 3;
constexpr float kBurstExplosionSize = 0.2f;
constexpr int kBurstExplosionType = 0;
// The spark colours go to the particle call as plain numbers, while the explosion colours index
// ColorStorage::Element_ExplosionColorList_1 and must stay within that list.
constexpr int kGateSparkColour = 3;
constexpr int kGateExplosionColour = 2;
constexpr int kCharmBoxColour = 3;
constexpr int kChipBoxColour = 2;

std::string Text(int id) {
    return ExcelSheetManager::Required().LanguageTextSearch(id, false);
}

std::string ItemIcon(int code) {
    return ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ItemIcons, code);
}

// Without an effect manager the burst is skipped silently, so opening a gate or emptying a box
// still completes.
void Burst(engine::Vector2 position, int sparkColour, int explosionColour) {
    EffectManager* effects = EffectManager::Instance.get();
    if (!effects) {
        return;
    }
    effects->SimpleParticle_Emit(kBurstSystem, position, kBurstCount, kBurstSize, sparkColour, kBurstRadius);
    effects->ExplosionEffect_Emit(
        position, kBurstExplosionCount, kBurstExplosionSize, kBurstExplosionType,
        ColorStorage::Element_ExplosionColorList_1[static_cast<size_t>(explosionColour)]);
}

// With several gates in the scene (a room being replaced), the last one made is the room's.
const AccessObject* RoomGate() {
    // Each match overwrites the one before, so the last live gate in the search order wins. Gates
    // already marked destroyed are passed over, and the result is null when none is left.
    const AccessObject* gate = nullptr;
    for (const AccessObject* object : engine::FindObjectsOfType<AccessObject>()) {
        if (object->accesstype == AccessObject::AccessType::Gate && !object->gameObject().isDestroyed()) {
            gate = object;
        }
    }
    return gate;
}

}  // namespace

// Dispatches on the object's kind. No branch tests isAccessEnabled; they only clear it once a use
// has gone through. The hub is fetched before the switch, so every kind needs it, even the gate.
void AccessObject::Access() {
    MainUI_Root& hub = MainUI_Root::Required();
    switch (accesstype) {
        case AccessType::GunBox:
            AccessGunBox();
            break;
        case AccessType::Gate:
            AccessGate();
            break;
        case AccessType::SelkaCharm:
        case AccessType::ZorizaChip:
            AccessBox();
            break;
        case AccessType::TrashBox:
            // Opening the trash box neither lowers UseCount nor clears isAccessEnabled here, so it
            // can be opened again while uses remain. It does not unlock the gate either.
            if (UseCount > 0) {
                hub.TrashBoxOpen(this);
            }
            break;
        case AccessType::ChipSelector:
            // Unlike the shop and the work bench, the chip selector does not count as the use that
            // opens the gate.
            hub.ChipSelectorOpen();
            isAccessEnabled = false;
            break;
        case AccessType::Shop:
            hub.ShopOpen(this);
            isAccessEnabled = false;
            GateUnLock();
            break;
        case AccessType::SoulPod:
            AccessSoulPod();
            break;
        case AccessType::WorkBench:
            hub.WorkBenchOpen(this);
            isAccessEnabled = false;
            GateUnLock();
            break;
        case AccessType::MedicalStand:
            AccessMedicalStand();
            break;
    }
}

void AccessObject::AccessGunBox() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    WeaponWindow* window = MainUI_Root::Required().weaponwindow_p();
    // The gun box keeps its gun as the first stored object, put there by SetUp_GunBox or
    // StorageReload_Gun. The list is tested for being empty and the entry for being null before
    // the gun's status is read.
    const GunsStatus* stored =
        !StorageList.empty() && StorageList[0] ? StorageList[0]->GetComponent<GunsStatus>() : nullptr;
    // BulletElement indexes the heroine's guns just below, so only 0 and 1 may pass. Leaving here
    // changes no state: the box stays usable and the gate keeps its lock.
    if (!heroine || !window || !stored || (stored->BulletElement != 0 && stored->BulletElement != 1)) {
        engine::Log::Warning("AccessObject: the gun box has no gun, heroine or gun window to swap with");
        return;
    }
    const GunsStatus* held = heroine->GunsStatus[static_cast<size_t>(stored->BulletElement)].get();
    if (!held) {
        engine::Log::Warning("AccessObject: the heroine holds no gun of the box's colour");
        return;
    }
    // The window is told which box it swaps with before it opens. Side 0 then shows the gun the
    // heroine holds in that colour and side 1 the gun from the box.
    window->ChangeTargetAccessObj = this;
    window->gameObject().SetActive(true);
    window->WindowOpen(0, *held, WeaponWindow::WindowType::WeaponChange, false);
    window->WindowOpen(1, *stored, WeaponWindow::WindowType::WeaponChange, false);
    isAccessEnabled = false;
    SetLabelShown(false);
    GateUnLock();
}

void AccessObject::AccessGate() {
    // A locked gate only shows a notice and changes nothing, so it can be tried again after
    // GateUnLock has cleared the flag.
    if (isGateLock) {
        MainUI_Root::Required().MiniPopOpen(Text(kGateLockedText), ItemIcon(kNoticeIcon), true, true);
        return;
    }
    PlayerBase* heroine = PlayerBase::Instance.get();
    // For a gate, StorageList holds the two teleport waypoints, not stock. They are checked before
    // the animator is touched, so a gate that lacks one never plays its opening.
    if (!heroine || StorageList.size() < 2 || !StorageList[0] || !StorageList[1]) {
        engine::Log::Warning("AccessObject: the gate needs the heroine and its two waypoints");
        return;
    }
    SetAnimBool("isOpen", true);
    heroine->EventTeleport(kGateTeleportSpeeds,
                           {StorageList[0]->transform().position(), StorageList[1]->transform().position()},
                           kGateTeleportWaits, anim.get());
}

// The type and id lists run in parallel: entry i of one describes entry i of the other. The box
// passes itself along with them. Whether it is used up is not decided here but in UseEndCheck.
void AccessObject::AccessBox() {
    if (ItemGetWindow* window = MainUI_Root::Required().itemgetwindow_p()) {
        window->gameObject().SetActive(true);
        window->WindowOpen();
        window->ListReload(ItemTypeID_List, ItemID_List, this);
    }
    isAccessEnabled = false;
    GateUnLock();
}

void AccessObject::AccessSoulPod() {
    MainUI_Root& hub = MainUI_Root::Required();
    hub.SoulPodOpen(this);
    // For a soul pod the first EventID entry selects the event list to load, whereas the stocked
    // objects read the same entry as their rarity bonus. A pod with no entry still opens its
    // window, without loading a list.
    if (SoulPodWindow* window = hub.soulpodwindow_p(); window && !EventID.empty()) {
        window->EventList_Load(EventID[0]);
    }
    isAccessEnabled = false;
    GateUnLock();
    // A soul pod counts as used up as soon as it has been opened, so this sets its look at once.
    UseEndCheck();
}

// The heroine adds the charm's bonus to a heal stand's base herself, so the pop-up works out the same
// amount to show what she gains.
void AccessObject::AccessMedicalStand() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        engine::Log::Warning("AccessObject: no heroine to heal");
        return;
    }
    float heal = kHealStandLife;
    if (heroine->HasCharm(kHealStandCharm)) {
        // With a mod of 25 this gives floor(1.25 * 50) = 62, the half point being dropped. It
        // serves the pop-up text only.
        heal = std::floor((1.0f + SelkaItemStatus::SelkaMods[kHealStandCharmMod] / 100.0f) * kHealStandLife);
    }
    // Passes the base amount, not heal: the heroine applies the charm herself, and passing the
    // raised figure would count the bonus twice.
    heroine->LifeHealing(kHealStandLife, false, true);
    heroine->ShieldAdd(1, true, false);
    const std::string lifeLine = std::to_string(static_cast<int>(heal)) + Text(kLifeText);
    const std::string shieldLine = Text(kShieldText) + " x " + "1" + " " + Text(kAddedText);
    // Lines and icons pair up by position: the life line with the life icon, the shield line with
    // the shield icon.
    MainUI_Root::Required().MiniPopOpen_List({lifeLine, shieldLine},
                                             {ItemIcon(kLifeIcon), ItemIcon(kShieldIcon)}, true, true);
    GateUnLock();
    isAccessEnabled = false;
    SetAnimBool("isUseEnd", true);
}

// Decides whether the object now looks used up. Pods always do, charm and chip boxes only once
// HasOffersLeft reports nothing more, and the other kinds are left alone.
void AccessObject::UseEndCheck() {
    if (accesstype == AccessType::SoulPod) {
        SetAnimBool("isUseEnd", true);
        return;
    }
    if (accesstype != AccessType::SelkaCharm && accesstype != AccessType::ZorizaChip) {
        return;
    }
    if (HasOffersLeft()) {
        return;
    }
    // In a charm or chip box the first stored object marks where the burst appears. If it is
    // absent or inactive the burst is skipped, but the box is still closed and marked as used.
    if (!StorageList.empty() && StorageList[0] && StorageList[0]->activeInHierarchy()) {
        const int colour = accesstype == AccessType::SelkaCharm ? kCharmBoxColour : kChipBoxColour;
        // One number serves as both the spark colour and the index of the explosion colour, so it
        // has to be valid for both.
        Burst(StorageList[0]->transform().position(), colour, colour);
    }
    isAccessEnabled = false;
    SetAnimBool("isUseEnd", true);
}

// May be called after every counted use: the burst plays only on the call that finds the gate
// still locked. The flag must therefore be read before it is cleared. The lock is cleared even
// when the room has no live gate to burst at.
void AccessObject::GateUnLock() {
    if (isGateLock) {
        if (const AccessObject* gate = RoomGate()) {
            Burst(gate->transform().position(), kGateSparkColour, kGateExplosionColour);
        }
    }
    isGateLock = false;
    GateLockSetter().Reset();
}

}  // namespace game

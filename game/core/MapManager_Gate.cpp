// What passing a gate does (the charm effects keyed on the gate's crystal element) and the boss-rush
// hand-over from a defeated first form to its second form, which a story run does in its scenes.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/player/GunsBulletPool.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/MapMaker.h"
#include "game/core/MapManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/flow/EventManager.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/battle/BattleUI.h"

namespace game {

namespace {

constexpr int kRedGate = 0;
constexpr int kBlueGate = 1;

constexpr int kRedBoostCharm = 18;
constexpr int kBlueBoostCharm = 19;
constexpr int kGateRewardCharm = 20;
constexpr int kGateHealPercentCharm = 52;
constexpr int kShieldTopUpCharm = 74;
constexpr int kCurseGuardCharm = 96;
constexpr int kGateDamageCharm = 105;
constexpr int kFirstShieldCharm = 140;

// These index SelkaMods and are not charm ids. Charm 20, for example, reads entry 26 at a red gate
// and entry 27 at a blue one.
constexpr int kGateScrapEntry = 26;
constexpr int kGateHealEntry = 27;
constexpr int kGateHealPercentEntry = 69;
constexpr int kShieldTopUpEntry = 98;
constexpr int kGateDamageEntry = 124;

constexpr int kPrideSwap = 0;
constexpr int kRireSwap = 1;
constexpr const char* kPrideSecondForm = "Enemy/Boss/Boss_Area6_B";
constexpr const char* kRireSecondForm = "Enemy/Boss/Boss_Area7_B";
constexpr const char* kRireSecondRoom = "Map/Area_7/Boss/Map_Boss_0B";
constexpr engine::Vector3 kRireSecondRoomStart{-0.76f, -0.84f, 0.0f};
// The same x as the start with y 0.12 lower, so the aim point lies straight below her.
constexpr engine::Vector2 kRireSecondRoomAim{-0.76f, -0.96f};
constexpr int kTimeExchangeSound = 6;
constexpr int kSecondFormInSecondRoom = 2;

float Mod(int entry) {
    // The index is not checked here, so callers pass only the entry constants above.
    return SelkaItemStatus::SelkaMods[entry];
}

void ReturnPlayerBullets() {
    // The pools are looked up again at each gate, so one created since the last gate is included.
    for (GunsBulletPool* pool : engine::FindObjectsOfType<GunsBulletPool>()) {
        pool->AllPooling();
    }
}

// The charms are tested independently, so a heroine holding several gets each effect in this
// order.
void BlueGateOptions(PlayerBase& heroine, InGameDataManager& run) {
    if (heroine.HasCharm(kGateRewardCharm)) {
        heroine.LifeHealing(Mod(kGateHealEntry), false, false);
    }
    if (heroine.HasCharm(kGateHealPercentCharm)) {
        heroine.LifeHealing_LifePer(Mod(kGateHealPercentEntry), false, false);
    }
    if (heroine.HasCharm(kBlueBoostCharm)) {
        // Set to 1, not counted up, so repeated gates do not stack.
        // MapManager::AllEnemyDestroyEvent puts it back to 0 when the room is cleared, and does
        // the same for Charm18_Count.
        run.Charm19_Count = 1;
    }
}

// The heal comes before the damage, so the damage's floor of one life point is the last word.
void RedGateOptions(PlayerBase& heroine, InGameDataManager& run) {
    if (heroine.HasCharm(kGateRewardCharm)) {
        // Fractions are dropped before the payment: a value of 12.9 pays 12 scrap.
        MainManager::Scrap_Cursed_Add(static_cast<int>(std::floor(Mod(kGateScrapEntry))));
    }
    if (heroine.HasCharm(kGateHealPercentCharm)) {
        heroine.LifeHealing_LifePer(Mod(kGateHealPercentEntry), false, false);
    }
    // The guard charm cancels only this damage; the scrap and the heal above do not depend on it.
    if (heroine.HasCharm(kGateDamageCharm) && !heroine.HasCharm(kCurseGuardCharm)) {
        heroine.TrueDamage(Mod(kGateDamageEntry));
    }
    if (heroine.HasCharm(kRedBoostCharm)) {
        run.Charm18_Count = 1;
    }
}

// Tops the shields up to the charm's count; a heroine already at or above it gains none and loses none.
int ShieldTopUp(int shields) {
    const float target = Mod(kShieldTopUpEntry);
    const float missing = std::max(0.0f, target - static_cast<float>(shields));
    // With a target of 3 and 1 shield, 2 are missing and 2 are added; with 5 shields, missing is
    // 0. A target of 3.5 with 1 shield leaves 2.5 missing, which the cast cuts to 2, so the total
    // stops at 3.
    return static_cast<int>(std::min(std::floor(target), missing));
}

// The first shield comes before the top-up, which then counts it.
void EveryGateOptions(PlayerBase& heroine, InGameDataManager& run) {
    if (heroine.HasCharm(kFirstShieldCharm) && run.ShieldCount == 0) {
        heroine.ShieldAdd(1, false, false);
    }
    if (heroine.HasCharm(kShieldTopUpCharm)) {
        heroine.ShieldAdd(ShieldTopUp(run.ShieldCount), false, false);
    }
    // Needs no charm: each gate passed sets the revive shields back to their maximum.
    heroine.ReviveShieldCount = heroine.GetMaxReviveShield();
    if (BattleUI::Instance) {
        BattleUI::Instance->LifeReload();
    }
}

// Null without an event manager or without a target. The two swaps treat that differently: the
// Pride swap gives up, the Rire swap carries on with the rooms.
EnemyBase* TargetBoss() {
    return EventManager::Instance ? EventManager::Instance->EventTargetEnemy.get() : nullptr;
}

// Null, after the loader's error line, when the template is missing.
engine::GameObject* CreateAt(const char* path, engine::Vector3 position, engine::GameObject* parent) {
    // The shared pointer keeps the template alive until Instantiate has finished with it.
    std::shared_ptr<const engine::Template> source = engine::LoadTemplate(path);
    return source ? engine::Instantiate(*source, position, 0.0f, parent) : nullptr;
}

// Kept where the room template places itself under the room parent; null as above.
engine::GameObject* CreateRoom(const char* path, engine::GameObject* parent) {
    std::shared_ptr<const engine::Template> source = engine::LoadTemplate(path);
    return source ? engine::Instantiate(*source, parent) : nullptr;
}

void RestoreHeroine() {
    if (PlayerBase::Instance) {
        PlayerBase::Instance->FullRecovery();
    }
}

// A pivot the boss lacks leaves its own position as the aim centre.
engine::Vector3 AimCentre(const EnemyBase& boss) {
    return boss.RadObj ? boss.RadObj->transform().position() : boss.transform().position();
}

void SwapToPrideSecondForm(MapManager& holder) {
    EnemyBase* boss = TargetBoss();
    // Without a boss there is no position for the second form, so nothing is created and the
    // heroine is not restored.
    if (!boss) {
        engine::Log::Warning("MapManager: no targeted boss to change into its second form");
        return;
    }
    // Read before the boss is given up for destruction, because the second form appears at this
    // point.
    const engine::Vector3 centre = AimCentre(*boss);
    engine::Destroy(&boss->gameObject());
    // The parent matters: MapManager::Update takes an empty EnemyObjRoot as a cleared room while
    // its check is armed.
    CreateAt(kPrideSecondForm, centre, holder.EnemyObjRoot.get());
    RestoreHeroine();
}

void PlayTimeExchange() {
    if (MainScene_Camera::Instance) {
        MainScene_Camera::Instance->TimeExchangeEffect();
    }
    ScreenEffectManager::BasicFlash();
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kTimeExchangeSound, 0.0f, 1.0f);
    }
}

void DestroyBossAndRooms(MapManager& holder) {
    if (EnemyBase* boss = TargetBoss()) {
        engine::Destroy(&boss->gameObject());
    }
    // The current room is destroyed through its own reference, which also covers one that does not
    // hang under MapRoot; the loop then goes through the rooms that do.
    if (holder.InstantMap) {
        engine::Destroy(holder.InstantMap.get());
    }
    if (holder.MapRoot) {
        for (engine::GameObject* room : holder.MapRoot->children()) {
            engine::Destroy(room);
        }
    }
}

void WarpHeroineIntoSecondRoom() {
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        heroine->transform().SetPosition(kRireSecondRoomStart);
        heroine->FastWarp(kRireSecondRoomStart, kRireSecondRoomAim);
    }
}

// Searched under the new room only: the old room's markers live on until the frame ends.
const MapMaker* FirstSmallEnemySpawn(const engine::GameObject& room) {
    for (const MapMaker* marker : room.GetComponentsInChildren<MapMaker>()) {
        if (marker->makertype == MapMaker::MakerType::EnemySpawn_S) {
            return marker;
        }
    }
    return nullptr;
}

void SwapToRireSecondForm(MapManager& holder) {
    PlayTimeExchange();
    // This must come before the new room is created, since it destroys everything under MapRoot,
    // where the new room is placed too.
    DestroyBossAndRooms(holder);
    holder.InstantMap = CreateRoom(kRireSecondRoom, holder.MapRoot.get());
    // If the room could not be created, the heroine is not moved and the run record keeps its old
    // BossResumeID.
    if (!holder.InstantMap) {
        return;
    }
    WarpHeroineIntoSecondRoom();
    if (const MapMaker* spawn = FirstSmallEnemySpawn(*holder.InstantMap)) {
        CreateAt(kRireSecondForm, spawn->transform().position(), holder.EnemyObjRoot.get());
    } else {
        engine::Log::Error(std::string("MapManager: ") + kRireSecondRoom + " has no small-enemy marker");
    }
    InGameDataManager& run = InGameDataManager::Required();
    run.BossResumeID = kSecondFormInSecondRoom;
    RestoreHeroine();
    // Saved last, so the stored run already holds the new BossResumeID.
    run.DataSave(false);
}

}  // namespace

void MapManager::EnterGateOption(int GateElementID) {
    ReturnPlayerBullets();
    // The bullets and the gate element are dealt with before the heroine is looked up, so both
    // steps happen even when there is none.
    LastGateElementID = GateElementID;
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        return;
    }
    InGameDataManager& run = InGameDataManager::Required();
    // An element other than 0 or 1, such as 999, matches neither branch and gets only the options
    // common to all gates.
    if (GateElementID == kBlueGate) {
        BlueGateOptions(*heroine, run);
    } else if (GateElementID == kRedGate) {
        RedGateOptions(*heroine, run);
    }
    // Runs after the element's own effects, so the LifeReload at its end follows their heals and
    // damage.
    EveryGateOptions(*heroine, run);
}

void MapManager::BossRushEventEnemySwap(int SetID) {
    if (SetID == kPrideSwap) {
        SwapToPrideSecondForm(*this);
    } else if (SetID == kRireSwap) {
        SwapToRireSecondForm(*this);
    }
}

}  // namespace game

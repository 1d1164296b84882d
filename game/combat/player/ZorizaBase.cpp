// Chip changes: objects are created or destroyed at once, the equipped list follows one frame later
// (only while the companion is active, as a routine needs a running owner). And the companion's
// hand-off around the heroine's moves: it vanishes where she leaves and comes back where she lands.
#include "game/combat/player/ZorizaBase.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/AchieveManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/flow/EffectManager.h"

namespace game {

namespace {

constexpr float kTargetDepth = -0.3f;
constexpr float kBurstSize = 0.3f;
constexpr int kBurstElement = 2;
constexpr engine::Vector2 kLandingBox{0.16f, 0.16f};
constexpr float kFallbackShare = 0.8f;  // of the way toward the heroine when no point is free
constexpr int kKeepRotationPassive = 14;
constexpr int kFirstChipAchievementCount = 9;
constexpr int kFirstChipAchievement = 27;
constexpr int kSecondChipAchievementCount = 24;
constexpr int kSecondChipAchievement = 28;

}  // namespace

// An instance whose registration is refused stops before it makes a GunsRoot. A root that is
// already wired is kept.
void ZorizaBase::Awake() {
    if (!RegisterInstance(*this)) {
        return;
    }
    if (!GunsRoot) {
        GunsRoot = engine::GameObject::Create("GunsRoot", &gameObject());
    }
}

// SetID is an index into the catalogue's chip list. The new object hangs under GunsRoot at once
// but counts as equipped only after GetGunStatus has gathered it; adding the same id twice gives
// two chips.
void ZorizaBase::AddChip(int SetID) {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    if (SetID < 0 || SetID >= static_cast<int>(catalogue.ObjList_ZorizaTip.size())) {
        engine::Log::Warning("ZorizaBase: chip " + std::to_string(SetID) + " is not in the catalogue");
        return;
    }
    if (!GunsRoot) {
        return;
    }
    engine::Instantiate(catalogue.ObjList_ZorizaTip[static_cast<size_t>(SetID)], GunsRoot.get());
    ChipReloadNextFrame();
}

// Removes every listed chip whose GunID matches, duplicates included. It searches the equipped
// list and not the children of GunsRoot, so it finds only chips that GetGunStatus has already
// gathered.
void ZorizaBase::RemoveChip(int SetID) {
    std::erase_if(EquipGunStatus, [this, SetID](const engine::Ref<GunsStatus>& chip) {
        if (!chip || chip->GunID != SetID) {
            return false;
        }
        // Noted as discarded because the object may still be a child of GunsRoot when the list is
        // next rebuilt, for instance by a landing in this same frame; GetGunStatus skips what is
        // noted here.
        discardedChips.emplace_back(&chip->gameObject());
        engine::Destroy(&chip->gameObject());
        return true;
    });
    ChipReloadNextFrame();
}

// Unlike RemoveChip, this leaves EquipGunStatus itself alone; the entries go when the list is
// rebuilt.
void ZorizaBase::ResetChip() {
    if (!GunsRoot) {
        return;
    }
    for (engine::GameObject* chip : GunsRoot->children()) {
        discardedChips.emplace_back(chip);
        engine::Destroy(chip);
    }
    ChipReloadNextFrame();
}

void ZorizaBase::ChipReloadNextFrame() {
    // The pending flag folds several changes into one reload: three AddChip calls in a frame start
    // a single routine. While the companion is inactive nothing is scheduled, and the list waits
    // for a later GetGunStatus, such as the one on landing.
    if (isEquipReloadPending || !gameObject().activeInHierarchy()) {
        return;
    }
    isEquipReloadPending = true;
    StartCoroutine(EquipListReload());
}

engine::Routine ZorizaBase::EquipListReload() {
    co_await engine::NextFrame();
    isEquipReloadPending = false;
    GetGunStatus();
}

// Rebuilds everything derived from the chips, in the child order of GunsRoot: gimmick values,
// equipped list and passive flags. Nothing carries over, so it can be called at any time and as
// often as needed.
void ZorizaBase::GetGunStatus() {
    GimmickParam_Reset();
    EquipGunStatus.clear();
    // Notes whose object is gone have done their work; those still alive must stay to filter the
    // loop below.
    std::erase_if(discardedChips, [](const engine::Ref<engine::GameObject>& chip) { return !chip; });
    if (GunsRoot) {
        for (engine::GameObject* chip : GunsRoot->children()) {
            bool isDiscarded =
                std::find(discardedChips.begin(), discardedChips.end(), chip) != discardedChips.end();
            GunsStatus* status =
                isDiscarded || chip->isDestroyed() ? nullptr : chip->GetComponent<GunsStatus>();
            if (status) {
                EquipGunStatus.push_back(status);
            }
        }
    }
    // Cleared first so that the passive of a removed chip goes out. The entries are flags, not
    // counts: two chips with the same BuffID still give 1.
    std::fill(Passive_Status.begin(), Passive_Status.end(), 0);
    for (const engine::Ref<GunsStatus>& chip : EquipGunStatus) {
        bool isPassive =
            chip->shottype == GunsStatus::ShotType::Passive && chip->BuffID != GunsStatus::kNoBuff;
        if (isPassive && chip->BuffID >= 0 && static_cast<size_t>(chip->BuffID) < Passive_Status.size()) {
            Passive_Status[static_cast<size_t>(chip->BuffID)] = 1;
        }
    }
    GrantChipCountAchievements();
}

void ZorizaBase::GrantChipCountAchievements() const {
    // The comparison is strict, so the tenth chip earns the first achievement and the twenty-fifth
    // the second. The check runs on each rebuild, so the same achievement is asked for again while
    // the count stays that high.
    if (GetChipCount() > kFirstChipAchievementCount) {
        AchieveManager::Achieve_Get(kFirstChipAchievement);
    }
    if (GetChipCount() > kSecondChipAchievementCount) {
        AchieveManager::Achieve_Get(kSecondChipAchievement);
    }
}

int ZorizaBase::GetChipCount() const {
    return static_cast<int>(EquipGunStatus.size());
}

// Counts only chips of shot type None; GetChipCount takes in the passive ones as well.
int ZorizaBase::GetShotChipCount() const {
    return static_cast<int>(std::count_if(EquipGunStatus.begin(), EquipGunStatus.end(), [](const auto& chip) {
        return chip && chip->shottype == GunsStatus::ShotType::None;
    }));
}

bool ZorizaBase::HasPassive(int passive) const {
    return passive >= 0 && static_cast<size_t>(passive) < Passive_Status.size() &&
           Passive_Status[static_cast<size_t>(passive)] == 1;
}

void ZorizaBase::SetPictureAlpha(float alpha) const {
    if (Ren) {
        Ren->color.a = alpha;
    }
}

void ZorizaBase::EmitTeleportBurst() const {
    if (gameObject().activeInHierarchy() && EffectManager::Instance) {
        EffectManager::Instance->ElementExplosionEffect_Emit(transform().position(), 1, kBurstSize,
                                                             kBurstElement, 0.0f);
    }
}

// The companion is only hidden here and its transform stays put until TeleportComplete, so the
// burst shows at the place it leaves. When it follows the heroine, TargetPos is ignored and the
// landing point is chosen on arrival.
void ZorizaBase::TeleportStart(engine::Vector2 TargetPos) {
    isGunUsed = false;
    isTeleport = true;
    if (!isSelkaHoming) {
        TeleportTargetPos = engine::Vector3(TargetPos.x, TargetPos.y, kTargetDepth);
    }
    SetPictureAlpha(0.0f);
    EmitTeleportBurst();
}

engine::Vector3 ZorizaBase::HomingTarget() const {
    const PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        return TeleportTargetPos;
    }
    // The loop does not stop at the first hit, so the last free point in ZorizaPos wins: with
    // points 0 and 2 free, it lands at 2. A point is free when its box overlaps nothing on the
    // heroine's ground layer.
    std::optional<engine::Vector3> freePoint;
    for (const engine::Ref<engine::GameObject>& point : heroine->ZorizaPos) {
        if (point && !engine::Physics2D::OverlapBox(point->transform().position(), kLandingBox, 0.0f,
                                                    heroine->GroundedLayer)) {
            freePoint = point->transform().position();
        }
    }
    if (freePoint) {
        return *freePoint;
    }
    engine::Vector2 here = transform().position();
    // From (0, 0) with the heroine at (10, 5) this gives (8, 4), short of her own position.
    return here + (engine::Vector2(heroine->transform().position()) - here) * kFallbackShare;
}

void ZorizaBase::TeleportComplete(bool isEffect) {
    isTeleportAfterAttack = false;
    if (isSelkaHoming) {
        TeleportTargetPos = HomingTarget();
    }
    TurretStyle_AddAttack = 0.0f;
    isTeleport = false;
    TeleportAfterShotRecastTimeCount = GetTeleportAfterShotRecastTime();
    // The move comes before the burst below, which is emitted at the transform's position and so
    // marks the landing.
    transform().SetPosition(TeleportTargetPos);
    SetPictureAlpha(1.0f);
    if (isEffect) {
        EmitTeleportBurst();
    }
    // Without this passive each landing gathers the chips anew and starts again from gun 0 with no
    // combo; with it, the gun in use and the combo carry on. The flag tested is that of the last
    // rebuild. The reload time is cleared either way.
    if (!HasPassive(kKeepRotationPassive)) {
        GetGunStatus();
        UseGunID = 0;
        ShotComboCount = 0;
    }
    ReloadTimeCount = 0.0f;
}

}  // namespace game

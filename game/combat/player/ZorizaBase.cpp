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
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/ZorizaItemStatus.h"
#include "game/flow/EffectManager.h"

namespace game {

namespace {

constexpr float kTargetDepth = -0.3f;
constexpr float kBurstSize = 0.3f;
constexpr int kBurstElement = 2;
constexpr engine::Vector2 kLandingBox{0.16f, 0.16f};
constexpr float kFallbackShare = 0.8f;  // of the way toward the heroine when no point is free
constexpr int kKeepComboPassive = 14;
constexpr int kRecastStatus = 2;
constexpr size_t kRecastLvUpEntry = 3;
constexpr size_t kRecastSkillNode = 8;
constexpr float kMinimumRecast = 0.1f;

}  // namespace

void ZorizaBase::Awake() {
    if (!RegisterInstance(*this)) {
        return;
    }
    if (!GunsRoot) {
        GunsRoot = engine::GameObject::Create("GunsRoot", &gameObject());
    }
}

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
    EquipListReloadNextFrame();
}

void ZorizaBase::ResetChip() {
    if (!GunsRoot) {
        return;
    }
    for (engine::GameObject* chip : GunsRoot->children()) {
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
    if (!GunsRoot) {
        return;
    }
    for (engine::GameObject* chip : GunsRoot->children()) {
        bool isDiscarded =
            std::find(discardedChips.begin(), discardedChips.end(), chip) != discardedChips.end();
        GunsStatus* status = isDiscarded || chip->isDestroyed() ? nullptr : chip->GetComponent<GunsStatus>();
        if (status) {
            EquipGunStatus.push_back(status);
        }
    }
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
    return here + (engine::Vector2(heroine->transform().position()) - here) * kFallbackShare;
}

float ZorizaBase::GetTeleportAfterShotRecastTime() const {
    float levelCut = ZorizaItemStatus::ZorizaStatus_LvUpPoint[kRecastLvUpEntry] *
                     static_cast<float>(InGameDataManager::Required().GetZorizaStatusLv(kRecastStatus));
    float skillCut = static_cast<float>(SkillTreeStatus::NeSkill_TeleportReduce *
                                        SkillTreeStatus::Required().ZorizaSkillTree[kRecastSkillNode]);
    return std::max(kMinimumRecast, TeleportAfterShotRecastTime * (1.0f + (-levelCut - skillCut) / 100.0f));
}

void ZorizaBase::TeleportComplete(bool isEffect) {
    isTeleportAfterAttack = false;
    if (isSelkaHoming) {
        TeleportTargetPos = HomingTarget();
    }
    TurretStyle_AddAttack = 0.0f;
    isTeleport = false;
    TeleportAfterShotRecastTimeCount = GetTeleportAfterShotRecastTime();
    transform().SetPosition(TeleportTargetPos);
    SetPictureAlpha(1.0f);
    if (isEffect) {
        EmitTeleportBurst();
    }
    bool keepsCombo = kKeepComboPassive < static_cast<int>(Passive_Status.size()) &&
                      Passive_Status[static_cast<size_t>(kKeepComboPassive)] == 1;
    if (!keepsCombo) {
        RebuildEquipList();
        UseGunID = 0;
        ShotComboCount = 0;
    }
    ReloadTimeCount = 0.0f;
}

float ZorizaBase::GetBaseAttack() const {
    return 1.0f;
}

bool ZorizaBase::HasPassive(int passive) const {
    return passive >= 0 && static_cast<size_t>(passive) < Passive_Status.size() &&
           Passive_Status[static_cast<size_t>(passive)] == 1;
}

int ZorizaBase::GetShotChipCount() const {
    return 0;
}

void ZorizaBase::UseGunID_Add() {}

float ZorizaBase::GetGunChangeTime(float extra) const {
    return GunChangeTime + extra;
}

float ZorizaBase::GetBuffTime(float) const {
    return BuffTime;
}

void ZorizaBase::GimmickParamReset_NextType() {}


}  // namespace game

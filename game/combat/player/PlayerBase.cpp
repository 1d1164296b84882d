// The heroine's charm flags, her life, shield and revive-shield maxima (computed from her base
// values, the skill tree, the run record's level-ups and her charms), her guns and her lights.
#include "game/combat/player/PlayerBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/player/TouchInputManager.h"
#include "game/core/AchieveManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/SkillTreeStatus.h"

namespace game {

namespace {

constexpr int kOneLifeCharm = 74;
constexpr int kNoShieldCharm = 87;
constexpr int kManyCharms = 9;
constexpr int kManyCharmsAchievement = 24;
constexpr int kVeryManyCharms = 24;
constexpr int kVeryManyCharmsAchievement = 25;
constexpr int kManyCursedCharms = 2;
constexpr int kManyCursedCharmsAchievement = 33;
constexpr int kPrologueEnd = 10;  // steps 0 to 9 are the prologue
constexpr size_t kReviveShieldSkillNode = 4;

int HeroineSkillLevel(size_t node) {
    return SkillTreeStatus::Required().SelkaSkillTree[node];
}

engine::GameObject* MakeHolder(const char* name, engine::GameObject& owner) {
    return engine::GameObject::Create(name, &owner);
}

}  // namespace

void PlayerBase::Awake() {
    if (!RegisterInstance(*this)) {
        return;
    }
    if (!GunHolder[0]) {
        GunHolder[0] = MakeHolder("GunHolder_Red", gameObject());
    }
    if (!GunHolder[1]) {
        GunHolder[1] = MakeHolder("GunHolder_Blue", gameObject());
    }
}

void PlayerBase::Update() {
    MoveAfterTimeCount += engine::Time::deltaTime();
    CharmListReload();
}

bool PlayerBase::HasCharm(int id) const {
    return id >= 0 && static_cast<size_t>(id) < CharmList.size() && CharmList[static_cast<size_t>(id)] == 1;
}

bool PlayerBase::HeldByHeroine(int id) {
    return Instance && Instance->HasCharm(id);
}

void PlayerBase::CharmListReload() {
    int charmCount = ItemResourceStorage::Required().CharmCount();
    CharmList.assign(static_cast<size_t>(std::max(charmCount, static_cast<int>(CharmList.size()))), 0);
    for (int id : InGameDataManager::Required().ItemMods) {
        if (id >= 0 && static_cast<size_t>(id) < CharmList.size()) {
            CharmList[static_cast<size_t>(id)] = 1;
        }
    }
    GetMaxLife();
    GrantCharmAchievements();
}

void PlayerBase::GrantCharmAchievements() const {
    int held = static_cast<int>(std::count(CharmList.begin(), CharmList.end(), 1));
    if (held > kManyCharms) {
        AchieveManager::Achieve_Get(kManyCharmsAchievement);
    }
    if (held > kVeryManyCharms) {
        AchieveManager::Achieve_Get(kVeryManyCharmsAchievement);
    }
    if (SelkaItemStatus::GetCursedCharmCount() > kManyCursedCharms) {
        AchieveManager::Achieve_Get(kManyCursedCharmsAchievement);
    }
}

int PlayerBase::GetMaxLife() {
    if (HasCharm(kOneLifeCharm)) {
        return 1;
    }
    InGameDataManager& record = InGameDataManager::Required();
    float base = static_cast<float>(MaxLife + HeroineSkillLevel(1) * SkillTreeStatus::SeSkill_LifeAdd +
                                    record.AddLv_MaxLife * LvUP_MaxLife);
    if (HasCharm(158)) {
        base += SelkaItemStatus::SelkaMods[188];
    }
    float percent = 0.0f;
    if (HasCharm(13)) {
        percent -= SelkaItemStatus::SelkaMods[16];
    }
    if (HasCharm(46)) {
        percent -= SelkaItemStatus::SelkaMods[60];
    }
    if (HasCharm(kNoShieldCharm)) {
        percent += SelkaItemStatus::SelkaMods[109];
    }
    float maximum = std::max(1.0f, base * (1.0f + percent / 100.0f));
    PlayerMaxLife = static_cast<int>(std::floor(maximum));
    record.Life = std::clamp(record.Life, 0, PlayerMaxLife);
    return PlayerMaxLife;
}

int PlayerBase::GetMaxShield() {
    InGameDataManager& record = InGameDataManager::Required();
    float shields = static_cast<float>(MaxShieldCount + record.AddLv_MaxShieldCount * LvUP_MaxShieldCount);
    if (HasCharm(86)) {
        shields += SelkaItemStatus::SelkaMods[108];
    }
    if (HasCharm(157)) {
        shields += SelkaItemStatus::SelkaMods[187];
    }
    if (HasCharm(kNoShieldCharm)) {
        shields = 0.0f;
    }
    int maximum = static_cast<int>(std::floor(std::clamp(shields, 0.0f, static_cast<float>(kShieldLimit))));
    record.ShieldCount = std::clamp(record.ShieldCount, 0, maximum);
    return maximum;
}

int PlayerBase::GetMaxReviveShield() const {
    if (GameSetting::Required().PrologueFrag < kPrologueEnd) {
        return 1;
    }
    return MaxReviveShieldCount + HeroineSkillLevel(kReviveShieldSkillNode);
}

void PlayerBase::CharmStatusReset() {
    LastMoveDistancce = 0.0f;
    ChainAttack_Count.fill(0);
    MoveAfterShotCount = 0;
    MoveCount_AttackReset = 0;
    isZorizaNear = false;
    InGameDataManager& record = InGameDataManager::Required();
    for (int* counter :
         {&record.Charm21_Count, &record.Charm28_Count, &record.Charm29_Count, &record.Charm30_Count,
          &record.Charm33_Count, &record.Charm90_Count, &record.Charm143_Count}) {
        *counter = 0;
    }
}

void PlayerBase::GunStatus_Reload() {
    for (size_t slot = 0; slot < GunsStatus.size(); ++slot) {
        engine::GameObject* holder = GunHolder[slot].get();
        if (!holder || holder->children().empty()) {
            engine::Log::Info("GunsStatus:" + std::to_string(slot) + " がない");
            continue;
        }
        GunsStatus[slot] = holder->children().front()->GetComponent<::game::GunsStatus>();
    }
}

void PlayerBase::AnimReset() {
    if (TouchInputManager::Instance) {
        TouchInputManager::Instance->isTouch = false;
    }
    isAimRadOpen = false;
    isAttackMode = false;
    isAiming = false;
    if (PlayerAnim) {
        PlayerAnim->Play("Idle");
    }
}

void PlayerBase::LightChange(int SetID) {
    for (size_t index = 0; index < Light.size(); ++index) {
        if (Light[index]) {
            Light[index]->gameObject().SetActive(static_cast<int>(index) == SetID);
        }
    }
}

void PlayerBase::Start() {}

void PlayerBase::LightModeSet(LightMovingMode, engine::GameObject*, float, float) {}

void PlayerBase::ZorizaActiveCheck() {}

void PlayerBase::CharmAddEffect(int) {}

void PlayerBase::GunStatus_DelayReload() {}

void PlayerBase::AccessPointer() {}

}  // namespace game

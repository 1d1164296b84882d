// The heroine's charm flags, her life, shield and revive-shield maxima (computed from her base
// values, the skill tree, the run record's level-ups and her charms), her guns, her lights and the
// companion's visibility. The flags are rebuilt from the run record, which alone survives a save, so
// they never drift from it; an id the charm table does not know is refused, never indexed.
#include "game/combat/player/PlayerBase.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "game/core/AchieveManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/UnlockManager.h"

namespace game {

namespace {

constexpr int kOneLifeCharm = 74;
constexpr int kNoShieldCharm = 87;
constexpr int kManyCharms = 9;
// Both charm thresholds are compared with a strict greater-than, so this achievement needs ten
// held charms, the next needs twenty-five, and the cursed one needs three.
constexpr int kManyCharmsAchievement = 24;
constexpr int kVeryManyCharms = 24;
constexpr int kVeryManyCharmsAchievement = 25;
constexpr int kManyCursedCharms = 2;
constexpr int kManyCursedCharmsAchievement = 33;
constexpr int kPrologueEnd = 10;  // steps 0 to 9 are the prologue
constexpr size_t kReviveShieldSkillNode = 4;

constexpr int kEmptyGaugeCharm = 93;
constexpr int kCompanionHidingCharm = 129;
constexpr size_t kCompanionLeftStory = 10;
constexpr size_t kCompanionBackStory = 11;
constexpr float kEventLightSpeed = 10.0f;  // units per second

// Each unknown charm id is logged once per run of the program's world, not once per frame.
bool FirstReportOfUnknownCharm(int id) {
    static engine::ProcessLocal<std::set<int>> reported(engine::ProcessState::Lifetime::Runtime);
    // insert reports true only when the id was not yet in the set, so the test and the remembering
    // are one step.
    return reported.Get().insert(id).second;
}

int StoryFrag(size_t id) {
    const std::vector<int>& frags = UnlockManager::Required().StoryFragList;
    // An index past the end of the list reads as 0, the same answer as a story flag that is not
    // set.
    return id < frags.size() ? frags[id] : 0;
}

}  // namespace

void PlayerBase::CharmListReload() {
    // Only the values are cleared. The length stays as it was, and it is the bound that the loop
    // below and HasCharm check ids against.
    std::fill(CharmList.begin(), CharmList.end(), 0);
    for (int id : InGameDataManager::Required().ItemMods) {
        if (id >= 0 && static_cast<size_t>(id) < CharmList.size()) {
            // A charm listed twice in the record still sets one flag to 1, so the count for the
            // achievements is of distinct ids.
            CharmList[static_cast<size_t>(id)] = 1;
        } else if (FirstReportOfUnknownCharm(id)) {
            engine::Log::Warning("PlayerBase: charm " + std::to_string(id) +
                                 " is not in the charm table of " + std::to_string(CharmList.size()) +
                                 "; skipped");
        }
    }
    // The maximum depends on the flags, so this must come after the loop. The returned value is
    // not needed here.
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
    // The cursed count comes from SelkaItemStatus, not from the flags counted above.
    if (SelkaItemStatus::GetCursedCharmCount() > kManyCursedCharms) {
        AchieveManager::Achieve_Get(kManyCursedCharmsAchievement);
    }
}

int PlayerBase::GetMaxLife() {
    if (HasCharm(kOneLifeCharm)) {
        return 1;
    }
    InGameDataManager& record = InGameDataManager::Required();
    // Flat points are summed first. With three life levels and no skill, the base is 100 + 3 * 10
    // = 130.
    float base = static_cast<float>(MaxLife +
                                    SkillTreeStatus::HeroineSkillLevel(1) * SkillTreeStatus::SeSkill_LifeAdd +
                                    record.AddLv_MaxLife * LvUP_MaxLife);
    if (HasCharm(158)) {
        base += SelkaItemStatus::SelkaMods[188];
    }
    // The percentages are added together and applied once, not multiplied one after another. A
    // base of 130 with -50 and +100 gives 130 * 1.5 = 195.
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
    // The lower bound of 1 holds even when the reductions reach 100 percent or more.
    float maximum = std::max(1.0f, base * (1.0f + percent / 100.0f));
    PlayerMaxLife = static_cast<int>(std::floor(maximum));
    // A lower maximum cuts her current life down to it, while a higher one does not heal her.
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
    // This stands after the additions so that it cancels them too. The same charm raises the life
    // percentage in GetMaxLife.
    if (HasCharm(kNoShieldCharm)) {
        shields = 0.0f;
    }
    // The sum is limited to 0 to 10 before rounding down, so 2.7 gives 2 and 12.5 gives 10.
    int maximum = static_cast<int>(std::floor(std::clamp(shields, 0.0f, static_cast<float>(kShieldLimit))));
    record.ShieldCount = std::clamp(record.ShieldCount, 0, maximum);
    return maximum;
}

int PlayerBase::GetMaxReviveShield() const {
    // Skill levels and the stored capacity are ignored until the prologue step reaches 10.
    if (GameSetting::Required().PrologueFrag < kPrologueEnd) {
        return 1;
    }
    return MaxReviveShieldCount + SkillTreeStatus::HeroineSkillLevel(kReviveShieldSkillNode);
}

void PlayerBase::CharmStatusReset() {
    LastMoveDistancce = 0.0f;
    ChainAttack_Count.fill(0);
    MoveAfterShotCount = 0;
    MoveCount_AttackReset = 0;
    isZorizaNear = false;
    InGameDataManager& record = InGameDataManager::Required();
    // The record's counters are separate fields, so the loop goes over their addresses to write to
    // the record itself.
    for (int* counter :
         {&record.Charm21_Count, &record.Charm28_Count, &record.Charm29_Count, &record.Charm30_Count,
          &record.Charm33_Count, &record.Charm90_Count, &record.Charm143_Count}) {
        *counter = 0;
    }
}

// One-off effects of a charm; an id without a branch here does nothing.
void PlayerBase::CharmAddEffect(int SetCharmID) {
    constexpr int kFullHealCharm = 87;
    constexpr size_t kFullHealEntry = 109;
    if (SetCharmID == kEmptyGaugeCharm) {
        InGameDataManager::Required().ElementValue = 0.0f;
    } else if (SetCharmID == kFullHealCharm) {
        // This is the same table entry that GetMaxLife adds to the life percentage for charm 87,
        // so changing it alters both the heal and the maximum.
        LifeHealing_LifePer(SelkaItemStatus::SelkaMods[kFullHealEntry], false, false);
    }
}

void PlayerBase::ZorizaActiveCheck() {
    if (!ZorizaObj) {
        return;
    }
    // She is away only between the two story flags: once the second is no longer 0, the first no
    // longer matters.
    bool companionAway = StoryFrag(kCompanionLeftStory) == 1 && StoryFrag(kCompanionBackStory) == 0;
    ZorizaObj->SetActive(!companionAway && !HasCharm(kCompanionHidingCharm));
}

void PlayerBase::GunStatus_Reload() {
    for (size_t slot = 0; slot < GunsStatus.size(); ++slot) {
        engine::GameObject* holder = GunHolder[slot].get();
        if (!holder || holder->children().empty()) {
            engine::Log::Info("GunsStatus:" + std::to_string(slot) + " がない");
            continue;
        }
        // The type needs its full name because the member array GunsStatus hides it inside this
        // class.
        GunsStatus[slot] = holder->children().front()->GetComponent<::game::GunsStatus>();
    }
}

void PlayerBase::GunStatus_DelayReload() {
    StartCoroutine(GunStatus_DelayReloadSequence());
}

engine::Routine PlayerBase::GunStatus_DelayReloadSequence() {
    // Waiting a frame means that a gun put into a holder later in the calling frame is still
    // found.
    co_await engine::NextFrame();
    GunStatus_Reload();
}

// An id that matches no index, such as -1, turns every light in the list off.
void PlayerBase::LightChange(int SetID) {
    for (size_t index = 0; index < Light.size(); ++index) {
        if (Light[index]) {
            Light[index]->gameObject().SetActive(static_cast<int>(index) == SetID);
        }
    }
}

void PlayerBase::LightModeSet(LightMovingMode SetMode, engine::GameObject* SetTarget, float SetSize,
                              float SetSizeSpeed) {
    lightmovingmode = SetMode;
    LightTargetObj = SetTarget;
    EventLightTargetSize = SetSize;
    EventLightSizeSpeed = SetSizeSpeed;
}

// The staged scenes of the final bosses lend the main light to an object of theirs; once that object
// is gone the light comes home.
void PlayerBase::MainLightMoving_Update() {
    engine::Light2D* light = Light.empty() ? nullptr : Light.front().get();
    if (!light) {
        return;
    }
    engine::Transform& place = light->transform();
    if (lightmovingmode == LightMovingMode::Player) {
        place.SetPosition(transform().position());
        return;
    }
    if (!LightTargetObj) {
        lightmovingmode = LightMovingMode::Player;
        // The light stays where it is for this call and jumps to her position on the next one.
        return;
    }
    const float deltaTime = engine::Time::deltaTime();
    engine::Vector3 target = LightTargetObj->transform().position();
    target.z = 0.0f;
    // MoveTowards stops at the target instead of passing it. At 10 units per second, a frame of
    // 0.02 seconds moves the light at most 0.2 units.
    place.SetPosition(engine::MoveTowards(place.position(), target, kEventLightSpeed * deltaTime));
    light->radius =
        engine::Mathf::MoveTowards(light->radius, EventLightTargetSize, EventLightSizeSpeed * deltaTime);
}

}  // namespace game

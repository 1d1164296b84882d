// The heroine's shot requests, the colour lock and the signed element gauge. The gauge runs from
// -ElementMax[0] (red used up) to +ElementMax[1] (blue used up): each colour is refused at its own end,
// so shooting one colour makes room for the other.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/TouchInputManager.h"
#include "game/core/AchieveManager.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/RecordLists.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/SkillTreeStatus.h"
#include "game/flow/SoundPool.h"
#include "game/ui/battle/FlyTextCanvas.h"

namespace game {

namespace {

// These values also index ElementMax, GunsStatus and kGaugeCharms, so their order is fixed. Green
// has no gauge, hence the two gauge elements.
constexpr int kRed = 0;
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr size_t kGaugeElements = 2;

constexpr float kBaseElementMax = 100.0f;
constexpr float kElementMaxFloor = 30.0f;
constexpr size_t kGaugeSkillNode = 3;

// The gauge maximum's charms, by element: the charm that widens it, the one that narrows it, and the
// crystal charm with its bonus and the crystal count of the full bonus (SelkaMods entries).
struct GaugeCharms {
    int widenCharm;
    int narrowCharm;
    int crystalCharm;
    size_t crystalBonusEntry;
    size_t crystalFullEntry;
};
// Red's row comes first, then blue's. The first two charms are swapped between the rows: charm 25
// widens red and narrows blue, charm 26 does the reverse.
constexpr GaugeCharms kGaugeCharms[kGaugeElements] = {{25, 26, 151, 178, 177}, {26, 25, 152, 180, 179}};
constexpr size_t kWidenEntry = 36;
constexpr size_t kNarrowEntry = 37;
constexpr int kNarrowAllCharm = 114;
constexpr int kCurseGuardCharm = 96;
constexpr size_t kNarrowAllEntry = 128;

constexpr int kGaugeWarningSound = 5;
constexpr float kGaugeWarningVolume = -0.3f;
constexpr int kRedGaugeWarningText = 6;
constexpr int kBlueGaugeWarningText = 7;
constexpr float kGaugeWarningSeconds = 1.5f;
constexpr float kGaugeWarningLock = 0.5f;

constexpr int kBlueAchievementGun = 26;
constexpr int kBlueGunAchievement = 19;
constexpr int kRedAchievementGun = 16;
constexpr int kRedGunAchievement = 21;
constexpr int kOtherRedAchievementGun = 3;
constexpr int kOtherRedGunAchievement = 20;

constexpr int kChargeSound = 8;
constexpr float kChargeRingSize = 0.32f;
constexpr float kChargeRingSpeed = 3.0f;  // scale units per second

bool isFirstPrologueStep() {
    return GameSetting::Required().PrologueFrag == 0;
}

// A reference into the run record, so the shot checks see the current gauge value and not a copy.
float& GaugeValue() {
    return InGameDataManager::Required().ElementValue;
}

// The sound and the floating text at most once per lock, whatever asks for them in between; true when
// they were given.
bool GaugeWarning(PlayerBase& heroine, int textId) {
    if (heroine.ElementOverSE_Recast > 0.0f) {
        return false;
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kGaugeWarningSound, kGaugeWarningVolume, 1.0f);
    }
    if (FlyTextCanvas::Instance) {
        FlyTextCanvas::Instance->FlyTextPop(ExcelSheetManager::Required().LanguageTextSearch(textId, false),
                                            engine::Color::White(), kGaugeWarningSeconds);
    }
    // The lock has to run down to zero before another warning can be given.
    heroine.ElementOverSE_Recast = kGaugeWarningLock;
    heroine.ElementOverAfterTime = 0.0f;
    return true;
}

// An empty slot gives -1, which matches none of the achievement guns.
int EquippedGunID(const PlayerBase& heroine, int slot) {
    const ::game::GunsStatus* gun = heroine.GunsStatus[static_cast<size_t>(slot)].get();
    return gun ? gun->GunID : -1;
}

void SetAnimTrigger(const PlayerBase& heroine, const char* trigger) {
    if (heroine.PlayerAnim) {
        heroine.PlayerAnim->SetTrigger(trigger);
    }
}

// Level and skill bonuses join the base of 100, then the charm percentages are summed and applied
// once. With 20 added and a total of -10 percent the result is 120 * 0.9 = 108.
float ElementMaxOf(const PlayerBase& heroine, int element) {
    const InGameDataManager& record = InGameDataManager::Required();
    const GaugeCharms& charms = kGaugeCharms[static_cast<size_t>(element)];
    const auto& mods = SelkaItemStatus::SelkaMods;
    float base = static_cast<float>(
        EntryOr(record.AddLv_ElementValue, element) * PlayerBase::LvUP_ElementValue +
        SkillTreeStatus::HeroineSkillLevel(kGaugeSkillNode) * SkillTreeStatus::SeSkill_ElementValueAdd);
    float percent = 0.0f;
    if (heroine.HasCharm(charms.widenCharm)) {
        percent += mods[kWidenEntry];
    }
    if (heroine.HasCharm(charms.narrowCharm)) {
        percent -= mods[kNarrowEntry];
    }
    if (heroine.HasCharm(charms.crystalCharm)) {
        float crystals = static_cast<float>(record.ElementCrystal[static_cast<size_t>(element)]);
        // The crystal bonus grows with the count up to its full amount and is rounded down. With a
        // bonus of 25 and a full count of 10, 3 crystals give 7.5, so 7. It joins the base, so the
        // percentages scale it too.
        float share = std::clamp(crystals / mods[charms.crystalFullEntry], 0.0f, 1.0f);
        base += std::floor(mods[charms.crystalBonusEntry] * share);
    }
    // The guard charm cancels this loss but not the one from narrowCharm.
    if (heroine.HasCharm(kNarrowAllCharm) && !heroine.HasCharm(kCurseGuardCharm)) {
        percent -= mods[kNarrowAllEntry];
    }
    // The floor keeps heavy penalties from closing the gauge: 100 at -80 percent would be 20, but
    // 30 is returned.
    return std::max(kElementMaxFloor, (base + kBaseElementMax) * (1.0f + percent / 100.0f));
}

// Dereferences ChargeRing without a check; ChargeMode_Update returns early when there is none.
void ScaleChargeRingToward(const PlayerBase& heroine, float size) {
    engine::Transform& ring = heroine.ChargeRing->transform();
    ring.SetLocalScale(engine::MoveTowards(ring.localScale(), {size, size, 0.0f},
                                           kChargeRingSpeed * engine::Time::deltaTime()));
}

// A gun with no charge time counts as fully charged, which also avoids dividing by zero.
float ChargeShare(const ::game::GunsStatus& gun) {
    return gun.ChargeTime > 0.0f ? std::clamp(gun.ChargeTimeCount / gun.ChargeTime, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void PlayerBase::Attack_BlueShot() {
    if (isFirstPrologueStep()) {
        return;
    }
    AttackElementChange(kBlue);
    // Switching to blue just above starts this delay, so with a positive WeaponChangeRecast the
    // call that switches does not shoot. Red has no such check and can shoot on the switching
    // call.
    if (WeaponChangeRecastTime > 0.0f) {
        return;
    }
    // Blue is refused from its maximum upwards: with a maximum of 100, 99.5 still shoots and 100
    // does not.
    if (GaugeValue() < ElementMax[kBlue]) {
        shottrigger = ShotTrigger::Blue;
        AimingFlip();
        if (EquippedGunID(*this, kBlue) == kBlueAchievementGun) {
            AchieveManager::Achieve_Get(kBlueGunAchievement);
        }
        return;
    }
    // She turns only when the warning is actually given, so repeated refusals during the lock
    // don't flip her.
    if (GaugeWarning(*this, kBlueGaugeWarningText)) {
        AimingFlip();
    }
}

void PlayerBase::Attack_RedShot() {
    if (isFirstPrologueStep()) {
        return;
    }
    AttackElementChange(kRed);
    // Red's end is the negative one: with a maximum of 100, a gauge of -100 is refused. The colour
    // has already changed by then, so a refused request still leaves her on red.
    if (GaugeValue() <= -ElementMax[kRed]) {
        GaugeWarning(*this, kRedGaugeWarningText);
        return;
    }
    shottrigger = ShotTrigger::Red;
    int gunId = EquippedGunID(*this, kRed);
    if (gunId == kRedAchievementGun) {
        AchieveManager::Achieve_Get(kRedGunAchievement);
    }
    if (gunId == kOtherRedAchievementGun) {
        AchieveManager::Achieve_Get(kOtherRedGunAchievement);
    }
}

// Green meets no gauge, prologue or delay check here.
void PlayerBase::Attack_GreenShot() {
    shottrigger = ShotTrigger::Green;
    AttackElementChange(kGreen);
}

// The branches compare with the old element, so AttackElement is assigned last. Asking for the
// current element restarts nothing. Green starts the delay but keeps the guns' shot counts and
// plays no ready state.
void PlayerBase::AttackElementChange(int SetElement) {
    if (SetElement == kGreen && AttackElement != kGreen) {
        WeaponChangeRecastTime = WeaponChangeRecast;
    } else if (SetElement == kBlue && AttackElement != kBlue) {
        InGameDataManager::Required().Charm21_Count = 0;
        if (PlayerAnim) {
            PlayerAnim->Play("AttackReady");
        }
        AttackElementChange_Common();
    } else if (SetElement == kRed && AttackElement != kRed) {
        if (PlayerAnim) {
            PlayerAnim->Play("Aim_00_2_Ready");
        }
        AttackElementChange_Common();
    }
    AttackElement = SetElement;
}

void PlayerBase::AttackElementChange_Common() {
    for (const engine::Ref<::game::GunsStatus>& gun : GunsStatus) {
        if (gun) {
            gun->ShotCount_MoveReset = 0;
        }
    }
    WeaponChangeRecastTime = WeaponChangeRecast;
}

// The element is set before RedShotAnim because the kick table is chosen by AttackElement.
void PlayerBase::Attack_RedShot_Receive() {
    isAiming = true;
    SetAnimTrigger(*this, "SkipShot");
    AttackElementChange(kRed);
    TargetAim();
    RedShotAnim();
}

void PlayerBase::RedShotAnim() {
    Gun_ShotPosSet();
    SetAnimTrigger(*this, "Shot");
}

// Leaves element and aim alone, unlike the red and green versions; Attack_BlueShot has already
// switched the colour.
void PlayerBase::Attack_BlueShot_Receive() {
    Gun_ShotPosSet();
    SetAnimTrigger(*this, "Shot");
}

void PlayerBase::Attack_GreenShot_Receive() {
    isAiming = true;
    SetAnimTrigger(*this, "SkipShot");
    AttackElementChange(kGreen);
    TargetAim();
    Gun_ShotPosSet();
    SetAnimTrigger(*this, "Shot");
}

// Recomputes the stored maxima that the shot checks read. A change of charms, crystals or levels
// reaches those checks once this has run.
void PlayerBase::ElementMax_Reload() {
    PadList(ElementMax.get(), static_cast<int>(kGaugeElements));
    for (int element = kRed; element <= kBlue; ++element) {
        ElementMax[static_cast<size_t>(element)] = ElementMaxOf(*this, element);
    }
}

void PlayerBase::GetAddElementGageItem(int SetElement) {
    std::vector<int>& levels = InGameDataManager::Required().AddLv_ElementValue;
    // Green and unknown elements are turned away before the value is used as an index.
    if (SetElement < kRed || SetElement > kBlue) {
        engine::Log::Error("GetAddElementGageItem: no gauge of element " + std::to_string(SetElement));
        return;
    }
    PadList(levels, static_cast<int>(kGaugeElements));
    ++levels[static_cast<size_t>(SetElement)];
    ElementMax_Reload();
}

void PlayerBase::ChargeMode_Update() {
    ::game::GunsStatus* redGun = GunsStatus[kRed].get();
    if (!ChargeRing) {
        return;
    }
    if (!redGun || redGun->shottype != ::game::GunsStatus::ShotType::Charge) {
        ChargeRing->SetActive(false);
        return;
    }
    bool isHeld = TouchInputManager::Instance && TouchInputManager::Instance->isTouch;
    if (AttackElement == kRed && isAttackMode && isHeld) {
        // isChargeng is still false on the first frame of a hold, so the sound plays once per hold
        // and not every frame.
        if (!isChargeng && SoundPool::Instance) {
            SoundPool::Instance->PlaySoundID(kChargeSound, 0.0f, 1.0f);
        }
        isChargeng = true;
        ChargeRing->SetActive(true);
        ScaleChargeRingToward(*this, kChargeRingSize);
        if (ChargeBar) {
            // The bar turns with the charge: half charged is -180 degrees, full is -360.
            ChargeBar->transform().SetLocalRotation(-360.0f * ChargeShare(*redGun));
        }
        ChargeRing->transform().SetPosition(transform().position());
        return;
    }
    // On release the ring shrinks over several frames instead of being switched off. From full
    // size that takes about 0.15 seconds, as x and y shrink together along the diagonal.
    ScaleChargeRingToward(*this, 0.0f);
    isChargeng = false;
}

}  // namespace game

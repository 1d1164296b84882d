// The heroine's lifecycle and her frame step. The step runs in a fixed order that other components
// rely on: her timers advance before the aim target and the displays are refreshed, and her charm
// flags are rebuilt last, so that a charm gained or lost anywhere in a frame takes effect in the next.
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/render/Shader.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/SelkaItemStatus.h"

namespace game {

namespace {

constexpr int kPrologueEnd = 10;  // steps 0 to 9 are the prologue
constexpr int kEmptyGaugeCharm = 93;
constexpr int kFastColourChangeCharm = 15;
constexpr int kCollapseEmptiesGaugeCharm = 154;
constexpr size_t kCollapseEmptiesGaugeEntry = 182;
constexpr float kInvinsibleEffectSize = 0.32f;
constexpr float kInvinsibleEffectSpeed = 5.0f;  // scale units per second
constexpr float kCompanionShaderAway = 100.0f;

// A charm counter that lapses once her bullets have missed for longer than its table entry.
struct HitChainCounter {
    size_t lapseEntry;
    int InGameDataManager::*counter;
};
constexpr HitChainCounter kHitChainCounters[] = {
    {40, &InGameDataManager::Charm28_Count},
    {42, &InGameDataManager::Charm29_Count},
    {45, &InGameDataManager::Charm30_Count},
};

engine::GameObject* MakeHolder(const char* name, engine::GameObject& owner) {
    return engine::GameObject::Create(name, &owner);
}

bool isPlayerControllEnabled() {
    return MainManager::Required().isPlayerControllEnabled;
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
    if (RadSpriteObj) {
        RadSprite = RadSpriteObj->GetComponent<engine::SpriteRenderer>();
    }
    GunStatus_Reload();
    BeforeMovePos = position2D();
    if (ItemResourceStorage::Instance) {
        CharmList.assign(static_cast<size_t>(ItemResourceStorage::Instance->CharmCount()), 0);
    }
}

void PlayerBase::Start() {
    ZorizaActiveCheck();
}

void PlayerBase::Update() {
    const float deltaTime = engine::Time::deltaTime();
    InGameDataManager& record = InGameDataManager::Required();
    if (GameSetting::Required().PrologueFrag < kPrologueEnd) {
        ReviveShieldCount = 1;
    }
    if (isPlayerControllEnabled()) {
        BattleStartAfterTime += deltaTime;
        RefreshShieldDisplay();
    }
    MainLightMoving_Update();
    DevelopKeys_Update();
    if (PlayerMakerEffect && PlayerMakerEffect->activeSelf()) {
        PlayerMakerEffect->transform().SetPosition(transform().position());
    }
    if (HasCharm(kEmptyGaugeCharm)) {
        record.ElementValue = 0.0f;
    }
    const bool isCompanionShown = GameSetting::Required().PrologueFrag >= kPrologueEnd;
    const engine::Vector3 here = transform().position();
    engine::Shader::SetGlobalFloat("_ZorizaPosX", isCompanionShown ? here.x : kCompanionShaderAway);
    engine::Shader::SetGlobalFloat("_ZorizaPosY", isCompanionShown ? here.y : kCompanionShaderAway);
    Timers_Update();
    InvinsibleEffect_Update();
    GetNearEnemy();
    LockOnMaker_Update();
    AnimatorParameters_Update();
    ShotPosSet();
    AimIndicator_Update();
    ChargeMode_Update();
    AccessPointer();
    if (PlayerAnim) {
        PlayerAnim->speed = GimmickLock ? 0.0f : 1.0f;
    }
    if (record.gamemode == InGameDataManager::GameMode::BossRush && isPlayerControllEnabled()) {
        record.BR_TimeCount += deltaTime;
    }
    CharmListReload();
}

// Development builds only: a key chord that kills her outright and one that sends the companion away.
void PlayerBase::DevelopKeys_Update() {
    if (MainManager::Required().buildmode != MainManager::BuildMode::Develop ||
        !engine::Input::GetKey("left shift")) {
        return;
    }
    if (engine::Input::GetKeyDown("a")) {
        InGameDataManager& record = InGameDataManager::Required();
        record.ShieldCount = 0;
        record.KiaiUseCount = 1;
        ReviveShieldCount = 0;
        DamageHit(9999.0f, DamageType::EnemyAttack, 999);
    }
    if (engine::Input::GetKeyDown("1") && ZorizaObj) {
        ZorizaObj->SetActive(false);
    }
}

// None of the counters is clamped: the readers compare them with their own thresholds.
void PlayerBase::Timers_Update() {
    const float deltaTime = engine::Time::deltaTime();
    for (float* count : {&EnemyDestroyAfterTime, &LastHitTimeCount, &ElementOverAfterTime,
                         &ElementCollapseAfterTime, &LastShotTimeCount, &MoveAfterTimeCount}) {
        *count += deltaTime;
    }
    InvinsibleTimeCount -= deltaTime;
    WeaponChangeRecastTime -= HasCharm(kFastColourChangeCharm) ? 2.0f * deltaTime : deltaTime;
    InGameDataManager& record = InGameDataManager::Required();
    for (const HitChainCounter& chain : kHitChainCounters) {
        if (LastHitTimeCount > SelkaItemStatus::SelkaMods[chain.lapseEntry]) {
            record.*chain.counter = 0;
        }
    }
    if (HasCharm(kCollapseEmptiesGaugeCharm) &&
        ElementCollapseAfterTime <= SelkaItemStatus::SelkaMods[kCollapseEmptiesGaugeEntry]) {
        record.ElementValue = 0.0f;
    }
}

void PlayerBase::InvinsibleEffect_Update() {
    if (!InvinsibleEffect) {
        return;
    }
    const float size = InvinsibleTimeCount > 0.0f ? kInvinsibleEffectSize : 0.0f;
    engine::Transform& effect = InvinsibleEffect->transform();
    effect.SetLocalScale(engine::MoveTowards(effect.localScale(), engine::Vector3{size, size, size},
                                             kInvinsibleEffectSpeed * engine::Time::deltaTime()));
}

void PlayerBase::AnimatorParameters_Update() {
    if (PlayerAnim) {
        PlayerAnim->SetBool("isAiming", isAiming);
        PlayerAnim->SetBool("isAttackMode", isAttackMode);
        PlayerAnim->SetInteger("AimRad", AnimAimRad);
        PlayerAnim->SetInteger("AttackElement", AttackElement);
    }
    GunsSpriteSet();
    GunPos_Update();
    ElementOverSE_Recast -= engine::Time::deltaTime();
}

}  // namespace game

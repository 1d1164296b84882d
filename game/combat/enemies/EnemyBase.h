// The core every enemy and boss carries: its life and boss gauges, the scaling of life, speeds and
// timers by the run's difficulty, area and enemy level (always from the template's own values, so a
// second enable never compounds it), the AI that idles, searches, chases and times the attacks its
// kind component answers, the damage intake with its debuff slots, and the boss routines around a
// fight. A template cannot hold references, so the core finds its parts by child name when it wakes.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class BulletBase;
class GunsStatus;
class PlayerBase;
class Boss_Humanoid_Common;

namespace detail {

inline int& EnemyGlobalBuffID() {
    static engine::ProcessLocal<int> buff(engine::ProcessState::Lifetime::Runtime);
    return buff.Get();
}

}  // namespace detail

class EnemyBase : public engine::Behaviour {
public:
    enum class EnemySize { Small = 0, Middle = 1, Boss = 2 };
    enum class SpriteMode { None = 0, Rotate = 1, Flip = 2 };
    enum class BossType { None = 0, Pride_B = 1, Rire_B = 2, Pride_A = 3, Rire_A = 4 };
    enum class AImode { Idle = 0, Search = 1, Ditected = 2, Homing = 3 };

    // Debuff slots: 0 red, 1 blue, 2 green, 3 the collapse an element explosion leaves.
    static constexpr int kDebuffSlots = 4;
    static constexpr int kCollapseSlot = 3;

    // Child names by which a template lays out the parts the core drives. A list part is named with its
    // index: "DebuffIcon_0", "DebuffIcon_1", ...; the list ends at the first missing index.
    struct PartNames {
        static constexpr const char* BaseObj = "BaseObj";  // absent: the enemy's own object
        static constexpr const char* RadObj = "RadObj";
        static constexpr const char* SpriteRoot = "SpriteRoot";
        static constexpr const char* NavObj = "NavObj";
        static constexpr const char* UI_Root = "UI_Root";
        static constexpr const char* LifeBar = "LifeBar";
        static constexpr const char* StatusIcon = "StatusIcon";
        static constexpr const char* DebuffIcon = "DebuffIcon_";
        static constexpr const char* InvinsibleEffect = "InvinsibleEffect_";
        static constexpr const char* RotateObject = "RotateObject_";
        static constexpr const char* RayPosObj = "RayPosObj_";
        static constexpr const char* DestroyExplosionObj = "DestroyExplosionObj_";
    };

    // The difficulty table of movement and timing by CausalityLv 1..8: c0 move speed, c1 activation
    // and wait, c2 attack recast, c3 lose-sight time, c4 teleport, dodge and after-attack times.
    static const std::map<int, std::array<float, 5>> NavStatusToCausality;
    // One factor of that table; 1, logged, for a level or column it lacks.
    static float CausalityFactor(int level, size_t column);
    // The factor for the run's own difficulty level.
    static float RunCausalityFactor(size_t column);
    // The buff a living buffer grants to every other enemy; 0 none, 1 every other enemy homes.
    static inline int& GlobalBuffID = detail::EnemyGlobalBuffID();

    bool OnActive = false;
    engine::Ref<engine::GameObject> BaseObj;
    engine::Ref<engine::GameObject> RadObj;
    engine::Ref<engine::GameObject> SpriteRoot;
    engine::LayerMask GroundLayer{1u << engine::LayerMask::kGroundLayer};
    engine::LayerMask ShotLineLayer{1u << engine::LayerMask::kGroundLayer};
    bool isTokenDrop = true;
    int PhaseCount = 0;
    int ExtraLifeCount = 0;
    std::vector<int> ExtraLife;
    int Life = 100;
    int MaxLife = 100;
    int Element = 0;
    bool isInvinsibleBit = false;
    EnemySize enemysize = EnemySize::Small;
    bool isBoss = false;
    int BossID = 0;
    bool isHumanoidBoss = false;
    engine::Ref<Boss_Humanoid_Common> BossHumanoidCommon;
    SpriteMode spritemode = SpriteMode::None;
    std::vector<int> RandomRotate{0};
    bool isAttackingRotate = false;
    bool FixedRotate = false;
    bool isUseAI = true;
    bool isMissingQuickMove = true;
    float AttackRange = 1.0f;
    float AttackRecast = 1.0f;
    float AttackRecast_Random = 0.5f;
    bool isTeleport = false;
    float TeleportDelay = 3.0f;
    float TeleportDelayCount = 0.0f;
    bool isEvade = false;
    float EvadeDelay = 5.0f;
    float EvadeDistance = 0.5f;
    float EvadeDelayCount = 0.0f;
    bool isBuffer = false;
    int BuffTypeID = 0;
    std::vector<engine::Ref<engine::GameObject>> RayPosObj;
    bool UseNavMesh = false;
    engine::Ref<engine::GameObject> NavObj;
    engine::Ref<engine::NavMeshAgent> NavAgent;
    float SearchMoveSpeed = 0.15f;
    float NavMoveSpeed = 0.3f;
    bool isDestroy = false;
    bool HomingMode = false;
    std::array<bool, kDebuffSlots> ElementDebuff{};
    std::array<float, kDebuffSlots> ElementDebuffTime{};
    bool isAttacking = false;
    float ActiveDelay = 1.5f;
    float LifeBarDefaultScale = 1.0f;
    engine::Ref<engine::GameObject> UI_Root;
    engine::Ref<engine::GameObject> LifeBar;
    std::vector<engine::Ref<engine::GameObject>> DebuffIcons;
    engine::Ref<engine::SpriteRenderer> StatusIcon;
    std::vector<std::string> StatusIconSprite;  // 0 heroine noticed, 1 heroine lost
    std::vector<engine::Ref<engine::SpriteRenderer>> InvinsibleEffect;
    std::string BattleBGM_Intro;
    std::string BattleBGM_Main;
    std::shared_ptr<const engine::Template> DestroyEffect;
    engine::Vector3 BeforeFramePos;
    std::vector<engine::Ref<engine::GameObject>> DestroyExplosionObj;
    BossType bosstype = BossType::None;
    std::vector<engine::Ref<engine::GameObject>> RotateObject;
    std::vector<float> RotateObject_Speed;
    float BuffEffectTimeCount = 0.0f;
    int EffectCount = 0;
    float InvinsibleTime = 0.0f;
    float InvinsibleSetTime = 3.0f;
    AImode aimode = AImode::Idle;
    float ModeChangeTime = 3.0f;
    float ModeChangeTimeCount = 0.0f;
    float ModeChangeLostTime = 5.0f;
    float AttackRecastTime = 0.0f;
    engine::Vector3 SearchPos;
    engine::Vector3 LastDitectedPos;
    bool isAttackWait = false;

    SELKA_FIELDS(OnActive, isTokenDrop, PhaseCount, ExtraLifeCount, ExtraLife, Life, MaxLife, Element,
                 isInvinsibleBit, enemysize, isBoss, BossID, isHumanoidBoss, spritemode, RandomRotate,
                 isAttackingRotate, isUseAI, isMissingQuickMove, AttackRange, AttackRecast,
                 AttackRecast_Random, isTeleport, TeleportDelay, isEvade, EvadeDelay, EvadeDistance, isBuffer,
                 BuffTypeID, UseNavMesh, SearchMoveSpeed, NavMoveSpeed, ActiveDelay, StatusIconSprite,
                 BattleBGM_Intro, BattleBGM_Main, DestroyEffect, bosstype, RotateObject_Speed,
                 InvinsibleSetTime, ModeChangeTime, ModeChangeLostTime)

    // The template's own values of everything the enabling sequence scales, taken when the core wakes.
    struct ContentValues {
        int MaxLife = 100;
        float ActiveDelay = 1.5f;
        float SearchMoveSpeed = 0.15f;
        float NavMoveSpeed = 0.3f;
        float ModeChangeTime = 3.0f;
        float AttackRecast = 1.0f;
        float ModeChangeLostTime = 5.0f;
        float TeleportDelay = 3.0f;
        float EvadeDelay = 5.0f;
        std::vector<float> RotateObject_Speed;
    };
    const ContentValues& contentValues() const { return content; }

    // Model, scaling and widgets.
    int DifFixLife(int SetLife) const;
    void NavStatusSet();
    float GetAttackRecast() const;
    void AttackLineSet(engine::Vector2 SetStartPos, float SetRad, bool SetLineActive);
    void AttackSighSE(float SetPitch);
    void LifeBarReload();
    void StatusIcon_Set(int StatusID);
    void StatusIcon_Update();
    float DifFixAttackTime(float SetAttackTime) const;
    float DifFixRecast(float SetTime) const;
    float DifFixBulletHell() const;

    // Movement and attack timing, run from the frame step.
    void AI_Update();
    void AttackResetMove();
    void Teleport();
    void Evade();
    void TeleportCommon(engine::Vector2 SetTargetPos);
    void SetNavPriority_Update();
    void RotateObject_Update();
    void TimeCount_Update();
    void InvinsibleEffect_Update();
    void RotateMode_Update();
    void BuffEffect_Update();
    void EnemyParticle_Update();

    // Damage intake and destruction.
    void OnDamage(GunsStatus& status, BulletBase& bulletbase, int Damage, engine::Vector2 HitPos,
                  bool isCritical);
    void OnTrueDamagePer(int SetDamagePer);
    bool GetDebuffCheck() const;
    void DebuffCount_Update();
    void ElementReset();
    void ElementExplosion();
    void EnemyDestroy();
    void DestroyObjExplosion();
    int GetDropCrystalCount(int DropCount) const;

    // Boss routines.
    void BossBattleStart();
    engine::Routine BossBattleStart_Coroutine();
    void BossLife0();
    void BossDestroy();
    engine::Routine BossDestroyCoroutine();
    engine::Routine BossRush_Destroy();
    engine::Routine BossRush_DestroyComon();
    bool isBossRushEnd() const;
    void BossLifeGagePop(bool SetIsSound, float SetLifePer);
    void BGM_Start();
    engine::Routine WaitTime(float SetTime);

    // Where the enemy is aimed at: its pivot, or its body without one.
    engine::Vector2 AimCentre() const;
    // The body's position: hits, effects and movement are measured from it.
    engine::Vector2 BodyPosition() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void FindParts();
    void TakeContentValues();
    void RestoreContentValues();
    void ApplyRireResume();
    void BossSetUp();
    void HideWidgets();
    // The damage of one hit after the critical factor, the percent bonus and the collapse and area
    // factors.
    int FinalDamage(const GunsStatus& status, const BulletBase& bulletbase, int Damage, bool critical) const;
    void GaugeBreak();
    void BossHudUpdate();
    void DestroyHeals(PlayerBase& heroine) const;
    void DestroyOrdinary();
    void DestroyBoss();

    ContentValues content;
    bool isContentTaken = false;
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::EnemyBase::BossType> {
    static constexpr int value = 5;
};

template <>
struct engine::FieldEnumCount<game::EnemyBase::EnemySize> {
    static constexpr int value = 3;
};

template <>
struct engine::FieldEnumCount<game::EnemyBase::SpriteMode> {
    static constexpr int value = 3;
};

template <>
struct engine::FieldEnumCount<game::EnemyBase::AImode> {
    static constexpr int value = 4;
};

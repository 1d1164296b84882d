// The ordinary enemy's AI: it idles and wanders until a sight line reaches the heroine before any
// wall, then chases her with its navigation agent, closes in by teleporting, dodges her shots and
// tells its kind component when to attack. The attack timer runs only while the enemy stands in range
// of a chased heroine; every other step redraws it, so an attack never comes straight out of a wander.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/ElementColors.h"
#include "game/combat/player/GunFormulaTerms.h"
#include "game/combat/player/PlayerBase.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

namespace {

using AImode = EnemyBase::AImode;

constexpr int kSightCharm = 110;
constexpr int kCancellingCharm = 96;
constexpr int kEverSeenArea = 14;
constexpr float kSightReach = 100.0f;
// The heroine stands on a wall's surface, so a line to her meets the wall she stands on right at her
// feet: the wall under her hides her only when it lies further than this in front of her.
constexpr float kStandingSkin = 0.05f;
constexpr float kArrivalReach = 0.2f;
constexpr float kTeleportReachShare = 0.9f;  // of AttackRange, from the heroine
constexpr float kJumpInvinsibleTime = 0.1f;
constexpr int kJumpSound = 22;
constexpr float kJumpSoundVolume = -0.3f;
constexpr int kTrailParticles = 10;

// What the sight line met: the heroine is seen when she is nearer than the wall behind her. A line
// that meets no wall counts the heroine out of sight, however open the room.
struct SightLine {
    float toHeroine = kSightReach;
    float toWall = 0.0f;
};

engine::Transform& BodyTransform(EnemyBase& enemy) {
    return enemy.BaseObj ? enemy.BaseObj->transform() : enemy.transform();
}

engine::Vector3 NavPosition(const EnemyBase& enemy) {
    return enemy.NavObj ? enemy.NavObj->transform().position() : engine::Vector3(enemy.BodyPosition());
}

// Only an enemy that moves by its agent steers it; the others keep theirs switched off.
void WalkAgentTo(EnemyBase& enemy, engine::Vector2 destination) {
    if (enemy.UseNavMesh && enemy.NavAgent) {
        enemy.NavAgent->SetDestination(destination);
    }
}

void StopAgent(EnemyBase& enemy) {
    WalkAgentTo(enemy, enemy.BodyPosition());
}

float NextModeTime(const EnemyBase& enemy) {
    return enemy.ModeChangeTime + engine::Random::Global().Range(0.0f, 1.0f);
}

bool isSightForced() {
    return (PlayerBase::HeldByHeroine(kSightCharm) && !PlayerBase::HeldByHeroine(kCancellingCharm)) ||
           gun_terms::CurrentAreaElement() == kEverSeenArea;
}

// The line leaves the body along the pivot's new facing, so a pivot set off the body aims from itself
// but looks from the body.
SightLine CastSightLine(EnemyBase& enemy, engine::Vector2 heroine) {
    const float aim = BulletCalc::GetAim(enemy.AimCentre(), heroine);
    if (enemy.RadObj) {
        enemy.RadObj->transform().SetRotation(aim);
    }
    const engine::Vector2 body = enemy.BodyPosition();
    const engine::Vector2 reach = body + engine::Mathf::DirectionFromAngle(aim) * kSightReach;
    const engine::RaycastHit2D hit = engine::Physics2D::Linecast(body, reach, enemy.GroundLayer);
    if (!hit) {
        return {};
    }
    return {engine::Distance(body, heroine), engine::Distance(body, hit.point)};
}

// Every extra sight point turns toward the heroine, also after one of them is already blocked.
bool AreExtraSightPointsClear(EnemyBase& enemy, engine::Vector2 heroine) {
    bool clear = true;
    for (const engine::Ref<engine::GameObject>& point : enemy.RayPosObj) {
        if (!point) {
            continue;
        }
        engine::Transform& pivot = point->transform();
        const engine::Vector2 from = pivot.position();
        const float aim = BulletCalc::GetAim(from, heroine);
        pivot.SetRotation(aim);
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
            from, engine::Mathf::DirectionFromAngle(aim), kSightReach, enemy.ShotLineLayer);
        if (hit && hit.gameObject()->CompareTag("Ground")) {
            clear = false;
        }
    }
    return clear;
}

// The icon is set before the mode changes: it shows only for a change of mode.
void LoseHeroine(EnemyBase& enemy) {
    StopAgent(enemy);
    enemy.StatusIcon_Set(1);
    enemy.aimode = AImode::Idle;
    enemy.ModeChangeTimeCount = enemy.ModeChangeTime;
    enemy.AttackRecastTime = enemy.GetAttackRecast();
}

// True when the heroine was seen in this step.
bool Notice(EnemyBase& enemy, SightLine sight, bool clear, engine::Vector2 heroine) {
    if (sight.toHeroine < sight.toWall + kStandingSkin) {
        if (!clear) {
            return false;
        }
        enemy.StatusIcon_Set(0);
        enemy.aimode = AImode::Ditected;
        enemy.ModeChangeTimeCount = enemy.ModeChangeLostTime;
        enemy.LastDitectedPos = heroine;
        return true;
    }
    if (enemy.aimode == AImode::Ditected && enemy.ModeChangeTimeCount <= 0.0f) {
        LoseHeroine(enemy);
    }
    return false;
}

void AttackTimerStep(EnemyBase& enemy) {
    enemy.isAttackWait = true;
    StopAgent(enemy);
    if (!enemy.isAttacking) {
        enemy.AttackRecastTime -= engine::Time::deltaTime();
    }
    if (enemy.AttackRecastTime <= 0.0f) {
        enemy.AttackRecastTime = enemy.GetAttackRecast();
        enemy.gameObject().SendMessage("Enemy_Attack");
    }
}

// A middle-sized enemy attacks in range whether or not it sees her; a small one only when it does.
void ChaseStep(EnemyBase& enemy, const PlayerBase& heroine, float toHeroine, bool seen) {
    if (enemy.isTeleport && toHeroine >= enemy.AttackRange && !heroine.isMoving && !enemy.isAttacking) {
        enemy.Teleport();
    }
    const bool mayAttack = seen || enemy.enemysize == EnemyBase::EnemySize::Middle;
    if (mayAttack && toHeroine <= enemy.AttackRange) {
        AttackTimerStep(enemy);
    } else if (enemy.isMissingQuickMove || !enemy.isAttacking) {
        enemy.AttackResetMove();
    }
}

void SearchStep(EnemyBase& enemy) {
    enemy.AttackRecastTime = enemy.GetAttackRecast();
    if (enemy.UseNavMesh && enemy.NavAgent) {
        enemy.NavAgent->SetSpeed(enemy.SearchMoveSpeed);
    }
    if (enemy.ModeChangeTimeCount <= 0.0f) {
        enemy.ModeChangeTimeCount = NextModeTime(enemy);
        enemy.aimode = AImode::Idle;
    }
}

void IdleStep(EnemyBase& enemy) {
    enemy.AttackRecastTime = enemy.GetAttackRecast();
    StopAgent(enemy);
    if (enemy.ModeChangeTimeCount > 0.0f) {
        return;
    }
    enemy.ModeChangeTimeCount = NextModeTime(enemy);
    enemy.aimode = AImode::Search;
    engine::Random& random = engine::Random::Global();
    const float wanderX = random.Range(-1.0f, 1.0f);
    const float wanderY = random.Range(-1.0f, 1.0f);
    enemy.SearchPos = NavPosition(enemy) + engine::Vector3{wanderX, wanderY, 0.0f};
    WalkAgentTo(enemy, enemy.SearchPos);
}

void FollowAgent(EnemyBase& enemy) {
    if (!enemy.NavObj) {
        return;
    }
    const engine::Vector3 agent = enemy.NavObj->transform().position();
    BodyTransform(enemy).SetPosition({agent.x, agent.y, 0.0f});
}

// One usable point chosen uniformly: a point is usable when no wall stands between it and the heroine.
std::optional<engine::Vector2> PickOpenPoint(const EnemyBase& enemy, engine::Vector2 heroine,
                                             std::span<const engine::Vector2> candidates) {
    std::vector<engine::Vector2> usable;
    for (engine::Vector2 candidate : candidates) {
        if (!engine::Physics2D::Linecast(heroine, candidate, enemy.GroundLayer)) {
            usable.push_back(candidate);
        }
    }
    if (usable.empty()) {
        return std::nullopt;
    }
    return usable[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(usable.size())))];
}

void JumpBurst(const EnemyBase& enemy, engine::Vector2 at) {
    if (!EffectManager::Instance) {
        return;
    }
    EffectManager& effects = *EffectManager::Instance;
    effects.ExplosionEffect_Emit(at, 1, 0.3f, 0,
                                 ElementColor(ColorStorage::Element_ExplosionColorList_1, enemy.Element));
    effects.SimpleParticle_Emit(1, at, 5, 0.12f, enemy.Element, 0.1f);
}

void JumpTrail(const EnemyBase& enemy, engine::Vector2 from, engine::Vector2 to) {
    if (!EffectManager::Instance) {
        return;
    }
    for (int step = 0; step < kTrailParticles; ++step) {
        const float fraction = static_cast<float>(step) / static_cast<float>(kTrailParticles);
        EffectManager::Instance->SimpleParticle_Emit(3, from + (to - from) * fraction, 1, 0.12f,
                                                     enemy.Element, 0.05f);
    }
}

}  // namespace

void EnemyBase::AI_Update() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (heroine == nullptr) {
        return;
    }
    const engine::Vector2 target = heroine->transform().position();
    if (isSightForced()) {
        LastDitectedPos = target;
        aimode = AImode::Ditected;
    }
    ModeChangeTimeCount -= engine::Time::deltaTime();
    const SightLine sight = CastSightLine(*this, target);
    const bool clear = AreExtraSightPointsClear(*this, target);
    const bool seen = Notice(*this, sight, clear, target);
    switch (aimode) {
        case AImode::Ditected:
        case AImode::Homing:
            ChaseStep(*this, *heroine, sight.toHeroine, seen);
            break;
        case AImode::Search:
            SearchStep(*this);
            break;
        case AImode::Idle:
            IdleStep(*this);
            break;
    }
    FollowAgent(*this);
}

// The mode timer is held full until the enemy reaches the last sighting, so it gives up only
// ModeChangeTime after arriving there.
void EnemyBase::AttackResetMove() {
    FixedRotate = false;
    isAttackWait = false;
    gameObject().SendMessage("Enemy_AttackReset");
    AttackRecastTime = GetAttackRecast();
    if (NavAgent) {
        NavAgent->SetSpeed(NavMoveSpeed);
    }
    WalkAgentTo(*this, LastDitectedPos);
    if (engine::Distance(BodyPosition(), LastDitectedPos) >= kArrivalReach) {
        ModeChangeTimeCount = ModeChangeTime;
    }
}

// An expired timer stays expired while every point is walled off, so each later step tries again.
void EnemyBase::Teleport() {
    TeleportDelayCount -= engine::Time::deltaTime();
    if (TeleportDelayCount > 0.0f || !PlayerBase::Instance) {
        return;
    }
    const engine::Transform& heroine = PlayerBase::Instance->transform();
    const engine::Vector2 centre = heroine.position();
    const float reach = AttackRange * kTeleportReachShare;
    const engine::Vector2 candidates[] = {centre + heroine.up() * reach, centre - heroine.up() * reach,
                                          centre + heroine.right() * reach, centre - heroine.right() * reach};
    if (std::optional<engine::Vector2> point = PickOpenPoint(*this, centre, candidates)) {
        TeleportCommon(*point);
    }
}

// Only a detected enemy dodges; a homing one keeps coming.
void EnemyBase::Evade() {
    if (!isEvade || aimode != AImode::Ditected || isAttacking || EvadeDelayCount > 0.0f ||
        !PlayerBase::Instance) {
        return;
    }
    const engine::Transform& pivot = RadObj ? RadObj->transform() : transform();
    const engine::Vector2 centre = pivot.position();
    const engine::Vector2 side = pivot.right() * EvadeDistance;
    const engine::Vector2 candidates[] = {centre + side, centre - side};
    if (std::optional<engine::Vector2> point =
            PickOpenPoint(*this, PlayerBase::Instance->transform().position(), candidates)) {
        TeleportCommon(*point);
    }
}

// Switching the navigation object off and on re-seats its agent where it landed.
void EnemyBase::TeleportCommon(engine::Vector2 SetTargetPos) {
    InvinsibleTime = kJumpInvinsibleTime;
    const engine::Vector2 from = BodyPosition();
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kJumpSound, kJumpSoundVolume, 1.0f);
    }
    JumpBurst(*this, from);
    const engine::Vector3 landing{SetTargetPos.x, SetTargetPos.y, 0.0f};
    BodyTransform(*this).SetPosition(landing);
    if (NavObj) {
        NavObj->transform().SetPosition(landing);
    }
    JumpBurst(*this, SetTargetPos);
    JumpTrail(*this, from, SetTargetPos);
    if (NavObj) {
        NavObj->SetActive(false);
        NavObj->SetActive(true);
    }
    TeleportDelayCount = TeleportDelay;
    EvadeDelayCount = EvadeDelay;
    AttackResetMove();
}

}  // namespace game

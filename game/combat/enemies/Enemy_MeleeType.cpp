// The wind-up and lunge run in the frame step. The lunge takes the body off the navigation mesh and
// drags the agent along, so the core's chase resumes from wherever the lunge ended.
#include "game/combat/enemies/Enemy_MeleeType.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/combat/enemies/CloseKinds.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/TemplateParts.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/ElementColors.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

namespace {

constexpr float kEffectScaleSpeed = 5.0f;  // scale units per second
constexpr int kSignCount = 1;
constexpr float kSignSize = 0.32f;
constexpr int kTelegraphSound = 6;
constexpr float kTelegraphVolume = -0.4f;
constexpr float kTelegraphPitch = 1.4f;
constexpr int kLungeSound = 7;
constexpr float kLungeVolume = -0.2f;
constexpr float kLungePitch = 1.3f;
constexpr float kEffectStartAngles[] = {0.0f, 45.0f};  // of effect parts 0 and 1, degrees
constexpr float kArrivalDistance = 0.05f;
constexpr int kArrivalBurstCount = 3;
constexpr float kArrivalBurstSize = 0.3f;

void PlaySound(int id, float volume, float pitch) {
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(id, volume, pitch);
    }
}

}  // namespace

void Enemy_MeleeType::Awake() {
    enemybase = GetComponent<EnemyBase>();
    template_parts::FindPart(gameObject(), MeleeEffectRoot, kMeleeEffectRootName);
    // The search by name prefix only fills an empty list, so parts assigned beforehand are kept.
    if (MeleeEffect.empty()) {
        MeleeEffect = template_parts::PartList(gameObject(), close_kinds::kMeleeEffectPrefix);
    }
    // Scale zero keeps the effect out of sight until an attack, when Update grows it from there.
    if (MeleeEffectRoot) {
        MeleeEffectRoot->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    // Scaled in place, so a second run would scale them again. AttackAfterTime is the length of
    // the lunge, so its factor also changes how far a lunge can carry the body.
    AttackDelay *= EnemyBase::RunCausalityFactor(close_kinds::kWaitColumn);
    AttackAfterTime *= EnemyBase::RunCausalityFactor(close_kinds::kAfterAttackColumn);
}

// Arms the one-time flags for hit, sound and burst, then sets two attack flags: this component's
// own lets Update run the attack, the core's marks the core as busy.
void Enemy_MeleeType::Enemy_Attack() {
    if (!enemybase) {
        return;
    }
    AttackEffectEnabled = true;
    isAttackColEnabled = true;
    isSound = true;
    // Fixed here for the whole attack, so the heroine can step away during the wind-up. It must be
    // set before the sprite turn and ShowTelegraph, which both aim at it.
    AttackPos = attack_hits::HeroinePosition();
    if (enemybase->spritemode == EnemyBase::SpriteMode::Rotate && enemybase->SpriteRoot) {
        engine::Transform& sprite = enemybase->SpriteRoot->transform();
        sprite.SetRotation(BulletCalc::GetAim(sprite.position(), AttackPos));
    }
    enemybase->isAttacking = true;
    ShowTelegraph();
    // Bounded by both lists, so parts after the second have no start angle and keep the one they
    // had.
    for (size_t part = 0; part < MeleeEffect.size() && part < std::size(kEffectStartAngles); ++part) {
        if (MeleeEffect[part]) {
            MeleeEffect[part]->transform().SetLocalRotation(kEffectStartAngles[part]);
        }
    }
    isAttacking = true;
    AttackDelayCount = AttackDelay;
    AttackAfterTimeCount = AttackAfterTime;
}

void Enemy_MeleeType::ShowTelegraph() {
    const engine::Vector2 pivot = enemybase->AimCentre();
    if (EffectManager::Instance) {
        EffectManager::Instance->ElementSighEffect_Emit(pivot, kSignCount, kSignSize, enemybase->Element);
    }
    enemybase->AttackLineSet(pivot, BulletCalc::GetAim(enemybase->BodyPosition(), AttackPos), false);
    PlaySound(kTelegraphSound, kTelegraphVolume, kTelegraphPitch);
}

void Enemy_MeleeType::Enemy_AttackReset() {
    EndAttack();
}

// Shared by a lunge whose time ran out and by a reset. It gives the body back to the navigation
// mesh but leaves the effect alone: with isAttacking false, Update shrinks it over the next
// frames.
void Enemy_MeleeType::EndAttack() {
    isSound = true;
    isAttacking = false;
    if (enemybase) {
        enemybase->isAttacking = false;
        enemybase->UseNavMesh = true;
    }
}

void Enemy_MeleeType::AttackEffectRotate() {
    close_kinds::AttackEffectRotate(MeleeEffect, engine::Time::deltaTime());
}

void Enemy_MeleeType::Update() {
    const float frameTime = engine::Time::deltaTime();
    if (!isAttacking) {
        ScaleEffectRootToward(0.0f, frameTime);
        return;
    }
    AttackEffectRotate();
    // The test below sees the count after this frame's share is taken off, so the lunge starts in
    // the frame the wind-up ends. The count then stays at or below zero and keeps the lunge going.
    // With the unscaled defaults an attack lasts about 1 + 2 = 3 s.
    AttackDelayCount -= frameTime;
    ScaleEffectRootToward(1.0f, frameTime);
    if (AttackDelayCount <= 0.0f && enemybase) {
        LungeStep(frameTime);
    }
}

void Enemy_MeleeType::ScaleEffectRootToward(float target, float frameTime) {
    if (!MeleeEffectRoot) {
        return;
    }
    engine::Transform& root = MeleeEffectRoot->transform();
    const engine::Vector3 scale = root.localScale();
    // The step runs along the diagonal of x and y, not per axis: from 0 to 1 on both is a distance
    // of about 1.41, which takes about 0.28 s at 5 units per second.
    const engine::Vector2 grown = engine::MoveTowards(
        engine::Vector2(scale.x, scale.y), engine::Vector2(target, target), kEffectScaleSpeed * frameTime);
    root.SetLocalScale({grown.x, grown.y, 0.0f});
}

// The body moves first, so that hit and arrival are tested where it now stands. The time is taken
// off last, so the final frame still moves and can still hit.
void Enemy_MeleeType::LungeStep(float frameTime) {
    if (isSound) {
        isSound = false;
        PlaySound(kLungeSound, kLungeVolume, kLungePitch);
    }
    MoveBody(frameTime);
    TryHit();
    ShowArrival();
    AttackAfterTimeCount -= frameTime;
    if (AttackAfterTimeCount <= 0.0f) {
        EndAttack();
    }
}

// MoveTowards does not overshoot, so a body that reaches AttackPos waits there until the time is
// up. The reach is AttackSpeed times AttackAfterTime, 1 * 2 = 2 units by default; a point farther
// off is not reached.
void Enemy_MeleeType::MoveBody(float frameTime) {
    // Within this class only EndAttack sets this back, so each way out of a lunge has to go
    // through it.
    enemybase->UseNavMesh = false;
    engine::Transform& body = enemybase->BaseObj ? enemybase->BaseObj->transform() : transform();
    const engine::Vector2 moved =
        engine::MoveTowards(engine::Vector2(body.position()), AttackPos, AttackSpeed * frameTime);
    body.SetPosition(moved);
    if (enemybase->NavObj) {
        enemybase->NavObj->transform().SetPosition(moved);
    }
    if (enemybase->NavAgent) {
        enemybase->NavAgent->SetDestination(AttackPos);
    }
}

// Tested on every lunge frame, so she can be hit on the way as well as at AttackPos. The flag is
// spent on the first contact.
void Enemy_MeleeType::TryHit() {
    if (isAttackColEnabled && close_kinds::HeroineWithin(*enemybase, AttackSize)) {
        isAttackColEnabled = false;
        attack_hits::HurtHeroine(Attack, enemybase->Element);
    }
}

// The body counts as arrived within kArrivalDistance of the point. A lunge that runs out of time
// before that ends without a burst, and the next Enemy_Attack arms the flag afresh.
void Enemy_MeleeType::ShowArrival() {
    if (!AttackEffectEnabled || engine::Distance(enemybase->BodyPosition(), AttackPos) > kArrivalDistance) {
        return;
    }
    AttackEffectEnabled = false;
    if (EffectManager::Instance) {
        EffectManager::Instance->ExplosionEffect_Emit(
            AttackPos, kArrivalBurstCount, kArrivalBurstSize, 0,
            ElementColor(ColorStorage::Element_ExplosionColorList_1, enemybase->Element));
    }
}

engine::MessageResult Enemy_MeleeType::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    // The strings are the message names the core sends, so they must stay as they are even if a
    // method is renamed.
    static const engine::MessageTable<Enemy_MeleeType> table{
        {"Enemy_Attack", &Enemy_MeleeType::Enemy_Attack},
        {"Enemy_AttackReset", &Enemy_MeleeType::Enemy_AttackReset}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

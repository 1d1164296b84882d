// The countdown's frames are the factory's SquareBombSprite list. A scene whose factory lists none
// still counts the square down over its wait time, as one step without a frame to show, so the row
// keeps its pace and the wait is never divided by an empty list.
#include "game/combat/enemies/SquareBomb.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/combat/enemies/EnemyAttackManager.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"

namespace game {
namespace {

// Sound, spark and shrink settings. The pitch limits bound the climb in Pop: from 0.8 in steps of
// 0.05 it needs 24 pops to reach 2.0 and then stays there.
constexpr int kPopSound = 33;
constexpr float kPitchStep = 0.05f;
constexpr float kLowestPitch = 0.5f;
constexpr float kHighestPitch = 2.0f;
constexpr int kSparkParticle = 3;
constexpr int kSparkCount = 5;
constexpr float kSparkSize = 0.12f;
constexpr float kPopSparkRadius = 0.12f;
constexpr float kSpentSparkRadius = 0.16f;
constexpr float kReturnSparkRadius = 0.03f;
constexpr float kShrinkSpeed = 4.0f;  // scale per second
constexpr float kGoneScale = 0.05f;

// Null when the scene has no factory, so each helper below tests it and supplies a fallback.
EnemyAttackManager* Factory() {
    return EnemyAttackManager::Instance.get();
}

int FrameCount() {
    return Factory() != nullptr ? static_cast<int>(Factory()->SquareBombSprite.size()) : 0;
}

// Never below 1, because WaitTime is divided by it and Endanger waits for this many steps.
int CountdownSteps() {
    return std::max(FrameCount(), 1);
}

engine::LayerMask PlayerHitLayer() {
    return Factory() != nullptr ? Factory()->PlayerHitLayer : attack_hits::kPlayerHitLayer;
}

engine::LayerMask GroundLayer() {
    return Factory() != nullptr ? Factory()->GroundLayer : attack_hits::kGroundLayer;
}

// The pitch is a class static: every new runtime starts its rows low again.
void ResetPitchWithEachRuntime() {
    // A function's static is initialised once, so the reset is registered a single time however
    // many squares wake.
    static const bool registered = [] {
        engine::ProcessState::Register(engine::ProcessState::Lifetime::Runtime,
                                       [] { SquareBomb::SE_Pitch = SquareBomb::kStartPitch; });
        return true;
    }();
    static_cast<void>(registered);
}

}  // namespace

void SquareBomb::Awake() {
    ResetPitchWithEachRuntime();
    if (!Ren) {
        Ren = GetComponent<engine::SpriteRenderer>();
    }
}

// A pooled square comes back shrunk and with its steps used up. ParamSet resets the other
// countdown state but not SpriteAnimNum, so the count starts from zero only because of this.
void SquareBomb::OnEnable() {
    SpriteAnimNum = 0;
    transform().SetLocalScale({1.0f, 1.0f, 0.0f});
}

void SquareBomb::ParamSet(engine::GameObject* SetRootEnemy, int SetAttack, int SetElement, float SetWaitTime,
                          float SetActiveTime) {
    RootEnemy = SetRootEnemy;
    Attack = SetAttack;
    Element = SetElement;
    WaitTime = SetWaitTime;
    ActiveTime = SetActiveTime;
    isNextSet = false;
    isElase = false;
    // The wait is split evenly over the steps: 2 seconds over 4 frames gives 0.5 seconds each.
    SpriteAnimCount = WaitTime / static_cast<float>(CountdownSteps());
    ShowFrame(0);
    if (Ren) {
        // An element outside the table takes the nearest end: -1 uses colour 0 and 7 uses colour
        // 4.
        const int last = static_cast<int>(AttackColor.size()) - 1;
        Ren->color = AttackColor[static_cast<size_t>(std::clamp(Element, 0, last))];
    }
    Pop();
    Sparks(kPopSparkRadius);
}

void SquareBomb::Pop() {
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kPopSound, 0.0f, SE_Pitch);
    }
    // Raised after playing, so the first pop sounds at 0.8 and the next at 0.85. It climbs even
    // when there is no sound pool to play it.
    SE_Pitch = std::clamp(SE_Pitch + kPitchStep, kLowestPitch, kHighestPitch);
}

void SquareBomb::Sparks(float radius) const {
    if (EffectManager::Instance) {
        EffectManager::Instance->SimpleParticle_Emit(kSparkParticle, position2D(), kSparkCount, kSparkSize,
                                                     Element, radius);
    }
}

void SquareBomb::ShowFrame(int frame) {
    // FrameCount is 0 without a factory, so passing the range test also proves that Factory() can
    // be dereferenced below.
    if (Ren && frame >= 0 && frame < FrameCount()) {
        Ren->sprite = Factory()->SquareBombSprite[static_cast<size_t>(frame)];
    }
}

void SquareBomb::Update() {
    const float frameTime = engine::Time::deltaTime();
    // Shrink does nothing until isElase is set, so losing the owner alone changes nothing here.
    // Once the square has gone back to the pool, the rest of the frame must be skipped.
    if (attack_hits::OwnerGone(RootEnemy, false) && Shrink(frameTime)) {
        return;
    }
    // The chain is tested before the countdown moves, so the next square appears on the frame
    // after the first step is taken.
    TryChain();
    CountDown(frameTime);
    Endanger(frameTime);
    if (isElase) {
        Shrink(frameTime);
    }
}

void SquareBomb::TryChain() {
    if (isNextSet || SpriteAnimNum != 1) {
        return;
    }
    // Set before the wall test, so a blocked square does not try again and its row ends there.
    isNextSet = true;
    const engine::Vector2 here = position2D();
    const engine::Vector2 next = here + transform().up() * kChainStep;
    if (engine::Physics2D::Linecast(here, next, GroundLayer()) || Factory() == nullptr) {
        return;
    }
    // The new square gets the same rotation, so the row runs straight on. WaitTime is never drawn
    // down and passes on whole; with two or more steps ActiveTime is whole too, since Endanger
    // touches it only after the last step.
    Factory()->SquareBombSet(RootEnemy.get(), next, transform().rotation(), Attack, Element, WaitTime,
                             ActiveTime);
}

// Takes at most one step a frame, and restarting the timer drops any overshoot. ParamSet already
// showed frame 0 and the first step shows it again, so the last frame appears just as the danger
// begins. With 4 frames over 2 seconds, frame 0 stays until 1.0, then frames 1, 2 and 3 come at
// 1.0, 1.5 and 2.0.
void SquareBomb::CountDown(float frameTime) {
    SpriteAnimCount -= frameTime;
    if (SpriteAnimCount <= 0.0f && SpriteAnimNum < CountdownSteps()) {
        ShowFrame(SpriteAnimNum);
        ++SpriteAnimNum;
        SpriteAnimCount = WaitTime / static_cast<float>(CountdownSteps());
    }
}

// Runs from the very frame of the last step. The heroine is tested on each frame while time is
// left, and the frame that uses the time up no longer hits.
void SquareBomb::Endanger(float frameTime) {
    if (SpriteAnimNum < CountdownSteps()) {
        return;
    }
    ActiveTime -= frameTime;
    if (ActiveTime > 0.0f) {
        if (engine::Physics2D::OverlapBox(position2D(), ColSize, 0.0f, PlayerHitLayer()) != nullptr) {
            attack_hits::HurtHeroine(Attack, Element);
        }
        return;
    }
    // Later frames come here again while the square shrinks, so the flag keeps the sparks to one
    // burst.
    if (!isElase) {
        Sparks(kSpentSparkRadius);
    }
    isElase = true;
}

bool SquareBomb::Shrink(float frameTime) {
    if (!isElase) {
        return false;
    }
    const engine::Vector3 scale = transform().localScale();
    // The step is a length over both axes, so from (1, 1) each axis loses about 2.8 per second and
    // the square is gone in roughly a third of a second.
    const engine::Vector2 shrunk = engine::MoveTowards(engine::Vector2(scale.x, scale.y),
                                                       engine::Vector2::Zero(), kShrinkSpeed * frameTime);
    transform().SetLocalScale({shrunk.x, shrunk.y, 0.0f});
    // Testing x is enough, because both axes start equal and shrink together.
    if (shrunk.x > kGoneScale) {
        return false;
    }
    attack_hits::ReturnToPool(gameObject());
    return true;
}

void SquareBomb::OnDisable() {
    SE_Pitch = kStartPitch;
    Sparks(kReturnSparkRadius);
}

engine::Vector2 SquareBomb::position2D() const {
    return transform().position();
}

}  // namespace game

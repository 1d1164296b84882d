/*
 * Spins two outer circles from random start angles while an inner circle shrinks and all three
 * sprites fade from one colour to another. OnEnable resets the angles and the inner circle for
 * each use, then ColorChange supplies the colours and the object to follow. Update moves
 * CurrentColor, which the sprites share, and its alpha decides when the ring goes back to the
 * pool.
 */
#include "game/combat/enemies/EXEffect.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/combat/enemies/TemplateParts.h"

namespace game {

namespace {

// A circle or its sprite wired before the ring wakes is kept.
void TakeCircle(const engine::GameObject& root, const char* name, engine::Ref<engine::GameObject>& circle,
                engine::Ref<engine::SpriteRenderer>& sprite) {
    template_parts::FindPart(root, circle, name);
    if (circle && !sprite) {
        sprite = circle->GetComponent<engine::SpriteRenderer>();
    }
}

engine::Vector3 RandomAngles() {
    engine::Random& random = engine::Random::Global();
    const float x = static_cast<float>(random.Range(0, EXEffect::kRandomAngleEnd));
    const float y = static_cast<float>(random.Range(0, EXEffect::kRandomAngleEnd));
    const float z = static_cast<float>(random.Range(0, EXEffect::kRandomAngleEnd));
    return {x, y, z};
}

// The angles add up even when the circle is missing, and only z reaches the transform.
void Turn(const engine::Ref<engine::GameObject>& circle, engine::Vector3& angles, engine::Vector3 by) {
    angles += by;
    if (circle) {
        circle->transform().SetLocalRotation(angles.z);
    }
}

}  // namespace

void EXEffect::Awake() {
    TakeCircle(gameObject(), CircleNames::OutCircle1, OutCircle1, Ren1);
    TakeCircle(gameObject(), CircleNames::OutCircle2, OutCircle2, Ren2);
    TakeCircle(gameObject(), CircleNames::InCircle, InCircle, InRen);
}

void EXEffect::OnEnable() {
    ShowColor(BeforeColor);
    // Turn adds to what is there, so the angles are cleared first; otherwise a reused ring would
    // start from its old turn plus the random one.
    OutCircle1Angles = {};
    OutCircle2Angles = {};
    Turn(OutCircle1, OutCircle1Angles, RandomAngles());
    Turn(OutCircle2, OutCircle2Angles, RandomAngles());
    if (InCircle) {
        InCircle->transform().SetLocalScale(engine::Vector3::One());
    }
}

void EXEffect::ColorChange(engine::Color before, engine::Color after, engine::GameObject* SetHomingObj,
                           bool SetIsHoming) {
    HomingObj = SetHomingObj;
    isHoming = SetIsHoming;
    BeforeColor = before;
    AfterColor = after;
    ShowColor(before);
}

void EXEffect::ShowColor(engine::Color color) {
    CurrentColor = color;
    for (const engine::Ref<engine::SpriteRenderer>& sprite : {Ren1, Ren2, InRen}) {
        if (sprite) {
            sprite->color = color;
        }
    }
}

void EXEffect::Update() {
    const float seconds = engine::Time::deltaTime();
    if (HomingObj && isHoming) {
        transform().SetPosition(HomingObj->transform().position());
    }
    Turn(OutCircle1, OutCircle1Angles, kOutCircle1Spin * (Speed * seconds));
    Turn(OutCircle2, OutCircle2Angles, kOutCircle2Spin * (Speed * seconds));
    // Each step covers a share of what is left, so the fade slows as it nears its end: at a
    // ColorMoveSpeed of 1, an alpha going from 1 to 0 needs about 4.6 seconds to reach 0.01. The
    // clamp keeps a long frame from overshooting AfterColor.
    ShowColor(engine::Lerp(CurrentColor, AfterColor, engine::Mathf::Clamp01(ColorMoveSpeed * seconds)));
    ShrinkInCircle(seconds);
    // The ring returns only if AfterColor's alpha lets the fade get down to kFadedAlpha; a more
    // opaque end colour would keep it in the scene.
    if (CurrentColor.a <= kFadedAlpha && Pooling) {
        attack_hits::ReturnToPool(gameObject());
    }
}

// The last step stops at nothing rather than turning the circle inside out.
void EXEffect::ShrinkInCircle(float seconds) {
    if (!InCircle) {
        return;
    }
    engine::Transform& circle = InCircle->transform();
    engine::Vector3 scale = circle.localScale();
    // Testing x alone is enough because OnEnable sets both axes to 1 and they shrink alike, which
    // takes a quarter of a second.
    if (scale.x < kInCircleSmallest) {
        return;
    }
    scale.x = std::max(scale.x - kInCircleShrinkSpeed * seconds, 0.0f);
    scale.y = std::max(scale.y - kInCircleShrinkSpeed * seconds, 0.0f);
    circle.SetLocalScale(scale);
}

}  // namespace game

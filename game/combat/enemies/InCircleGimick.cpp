// A ring given no wait fires at its first frame with a full countdown ring, rather than dividing by its
// zero wait; with no heroine in the scene the tether shrinks onto the ring instead of reaching for the
// world origin.
#include "game/combat/enemies/InCircleGimick.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/combat/enemies/EnemyBulletPool.h"
#include "game/combat/enemies/TemplateParts.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

// At 60 degrees per second a base ring takes 6 seconds for a full turn; a 0.02 s frame moves it
// 1.2 degrees.
constexpr float kRingTurnPerSecond = 60.0f;
constexpr float kTetherScrollPerSecond = -2.0f;
constexpr int kLitFrames = 8;  // then dark for two frames
constexpr int kBlinkPeriod = 10;
// Tied to kBulletAngles: 60 steps of 6 degrees close the circle. The last step is 59 * 6 = 354, so
// the muzzle at 0 degrees is not used twice. Change one and the other must follow.
constexpr float kDegreesPerAngle = 6.0f;
constexpr float kMuzzleRadiusPerSize = 0.66f;
constexpr int kSetSound = 7;
constexpr float kSetSoundVolume = -0.2f;
constexpr float kSetSoundPitch = 1.3f;
constexpr int kFireSound = 6;

// The ring's bullets: small look, 1 point, a one-particle burst, speed 5, no wall hits, element 0.
struct RingBullet {
    static constexpr int kSpriteID = 0;
    static constexpr int kAttack = 1;
    static constexpr int kEffectCount = 1;
    static constexpr float kSpeed = 5.0f;
    static constexpr int kElement = 0;
};

void Turn(const engine::Ref<engine::GameObject>& ring, float degrees) {
    engine::Transform& turned = ring->transform();
    turned.SetLocalRotation(turned.localRotation() + degrees);
}

// Replaces the scale instead of multiplying it, so a ring set up again or resized each frame never
// compounds its earlier size.
void ScaleUniformly(const engine::Ref<engine::GameObject>& ring, float scale) {
    ring->transform().SetLocalScale({scale, scale, scale});
}

}  // namespace

void InCircleGimick::Awake() {
    engine::GameObject& root = gameObject();
    Ring_Base1 = &template_parts::Part(root, "Ring_Base1");
    Ring_Base2 = &template_parts::Part(root, "Ring_Base2");
    Ring_Time = &template_parts::Part(root, "Ring_Time");
    LineRen = &template_parts::PartWith<engine::LineRenderer>(root, "LineRen");
    LineRen->SetPositionCount(2);
    // Called for its effect, not its result: the tether gets its own material instance here, so
    // the scrolling in Tether does not touch a shared one.
    LineRen->material();
    for (engine::SpriteRenderer* sprite : root.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        RingRen.emplace_back(sprite);
    }
}

// Restarts everything a previous flight used up: the fired flag, the clock and the blink counter.
// The rings are lit at once because the last use may have ended in the dark part of the blink.
void InCircleGimick::ParamSet(engine::GameObject* Set_RootObject, float Set_WaitTime, float Set_CircleSize,
                              float Set_ElaseDis, float Set_BulletRotate) {
    RootObject = Set_RootObject;
    WaitTime = Set_WaitTime;
    CircleSize = Set_CircleSize;
    ElaseDis = Set_ElaseDis;
    BulletRotate = Set_BulletRotate;
    OnImpact = false;
    TimeElapsed = 0.0f;
    ScaleUniformly(Ring_Base1, CircleSize);
    ScaleUniformly(Ring_Base2, CircleSize);
    ScaleUniformly(Ring_Time, CircleSize);
    ColorRings(ActiveColor);
    AnimCount = 0;
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kSetSound, kSetSoundVolume, kSetSoundPitch);
    }
}

void InCircleGimick::Update() {
    const float seconds = engine::Time::deltaTime();
    Turn(Ring_Base1, kRingTurnPerSecond * seconds);
    Turn(Ring_Base2, -kRingTurnPerSecond * seconds);
    Tether(seconds);
    Blink();
    ShowCountdown();
    TimeElapsed += seconds;
    // OnImpact keeps the ring to one volley per ParamSet, even if Update runs again after the time
    // is up.
    if (TimeElapsed >= WaitTime && !OnImpact) {
        Fire();
    }
}

void InCircleGimick::Tether(float seconds) {
    const engine::Vector2 ring = transform().position();
    LineRen->SetPosition(0, attack_hits::HeroineExists() ? attack_hits::HeroinePosition() : ring);
    LineRen->SetPosition(1, ring);
    LineOffset += kTetherScrollPerSecond * seconds;
    LineRen->material().SetMainTextureOffset({LineOffset, 0.0f});
}

// Lit for eight frames, dark for two.
void InCircleGimick::Blink() {
    if (AnimCount == 0) {
        ColorRings(ActiveColor);
    } else if (AnimCount == kLitFrames) {
        ColorRings(DisableColor);
    }
    AnimCount = AnimCount + 1 < kBlinkPeriod ? AnimCount + 1 : 0;
}

void InCircleGimick::ShowCountdown() {
    // With a wait of 2 s and a size of 1.2, half a second gives a share of 0.25 and a scale of
    // 0.3. The clamp stops the countdown ring from outgrowing the base rings on a late frame.
    const float share = WaitTime > 0.0f ? engine::Mathf::Clamp01(TimeElapsed / WaitTime) : 1.0f;
    ScaleUniformly(Ring_Time, CircleSize * share);
}

// Sends out 60 * 2 = 120 bullets. A missing bullet pool skips only the bullets; the sound and the
// return to the pool still happen, so the ring does not linger.
void InCircleGimick::Fire() {
    OnImpact = true;
    if (EnemyBulletPool* bullets = EnemyBulletPool::Instance.get()) {
        const engine::Vector2 centre = transform().position();
        for (int step = 0; step < kBulletAngles; ++step) {
            const float angle = kDegreesPerAngle * static_cast<float>(step);
            // The muzzles sit on a circle that grows with the ring: size 1 puts them 0.66 units
            // from the centre, size 2 puts them 1.32 away.
            const engine::Vector2 muzzle =
                centre + engine::Mathf::DirectionFromAngle(angle) * (kMuzzleRadiusPerSize * CircleSize);
            // Both bullets of a pair leave from the same point at the same angle, and only the
            // sign of their turn parts them. A BulletRotate of 0 would leave them flying on top of
            // each other.
            for (float turning : {BulletRotate, -BulletRotate}) {
                bullets->BulletInstant(&gameObject(), muzzle, angle, RingBullet::kSpriteID,
                                       RingBullet::kAttack, RingBullet::kEffectCount, RingBullet::kSpeed,
                                       0.0f, turning, 0.0f, ElaseDis, false, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                       0.0f, 0.0f, false, RingBullet::kElement);
            }
        }
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kFireSound);
    }
    // Comes last, since the volley above still needs this object's position and passes it along
    // with each bullet.
    attack_hits::ReturnToPool(gameObject());
}

// The two colours passed in differ only in alpha, 0.5 against 0, so the blink changes opacity and
// leaves the renderers enabled. Sprites whose reference has gone empty are skipped.
void InCircleGimick::ColorRings(engine::Color colour) {
    for (const engine::Ref<engine::SpriteRenderer>& sprite : RingRen) {
        if (engine::SpriteRenderer* ring = sprite.get()) {
            ring->color = colour;
        }
    }
}

}  // namespace game

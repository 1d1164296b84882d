// The warning ring of boss attacks, taken from the shared object pool: two spinning outer circles and a
// shrinking inner one whose colour fades out, optionally following an object, and back to the pool once
// faded. It does no damage. A template cannot hold references, so the circles are the children named in
// CircleNames, each drawn by its own sprite renderer.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class EXEffect : public engine::Behaviour {
public:
    struct CircleNames {
        static constexpr const char* OutCircle1 = "OutCircle1";
        static constexpr const char* OutCircle2 = "OutCircle2";
        static constexpr const char* InCircle = "InCircle";
    };

    // Degrees per second about x, y and z, times Speed.
    static constexpr engine::Vector3 kOutCircle1Spin{60.0f, 30.0f, 60.0f};
    static constexpr engine::Vector3 kOutCircle2Spin{60.0f, -30.0f, -60.0f};
    static constexpr float kInCircleShrinkSpeed = 4.0f;  // scale units per second
    static constexpr float kInCircleSmallest = 0.01f;    // the inner circle stops shrinking below this
    static constexpr float kFadedAlpha = 0.01f;          // at or below this the ring counts as faded
    static constexpr int kRandomAngleEnd = 359;          // whole start angles 0 to 358

    engine::Ref<engine::GameObject> OutCircle1;
    engine::Ref<engine::GameObject> OutCircle2;
    engine::Ref<engine::GameObject> InCircle;
    engine::Ref<engine::SpriteRenderer> Ren1;
    engine::Ref<engine::SpriteRenderer> Ren2;
    engine::Ref<engine::SpriteRenderer> InRen;
    engine::Ref<engine::GameObject> HomingObj;
    engine::Color BeforeColor = engine::Color::White();
    engine::Color AfterColor = engine::Color::White();
    float ColorMoveSpeed = 1.0f;  // share of the remaining colour difference covered per second
    bool Pooling = true;
    float Speed = 4.0f;
    bool isHoming = true;
    SELKA_FIELDS(ColorMoveSpeed, Pooling, Speed, isHoming)

    // The outer circles' turns about x, y and z in degrees. The plane of play can draw only the turn
    // about z, so the other two are kept as state beside it.
    engine::Vector3 OutCircle1Angles;
    engine::Vector3 OutCircle2Angles;
    // The colour the three sprites show: they start alike and fade alike.
    engine::Color CurrentColor = engine::Color::White();

    void ColorChange(engine::Color before, engine::Color after, engine::GameObject* SetHomingObj,
                     bool SetIsHoming);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowColor(engine::Color color);
    void ShrinkInCircle(float seconds);
};

}  // namespace game

// A beam laser: a warning phase that may aim at the heroine, then a beam to the first wall that hurts
// her while it is on, then a fade. A pooled instance: every use starts over in ParamSet, and it
// returns itself once its fade ends or its owner is gone or switched off.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/enemies/AttackHits.h"

namespace game {

class EnemyLaser : public engine::Behaviour {
public:
    enum class LaserStatus { ShotWait = 0, Shooting = 1, ShotEnd = 2 };

    // A line's colours from the muzzle to the far end.
    struct LineGradient {
        engine::Color start;
        engine::Color end;
    };

    static constexpr const char* kMarkerName = "MakerLine";  // the child holding the marker's line
    static constexpr float kBeamReach = 50.0f;               // world units searched for a wall

    engine::Ref<engine::GameObject> RootObject;
    engine::Ref<engine::LineRenderer> LineRen;       // point 0 at the muzzle, point 1 at the wall
    engine::Ref<engine::LineRenderer> MakerLineRen;  // the countdown crossbar
    engine::LayerMask GroundLayer = attack_hits::kGroundLayer;
    engine::LayerMask HitLayer = attack_hits::kPlayerHitLayer;
    engine::LayerMask Element1Layer = attack_hits::kGroundLayer;  // stops element 0 beams
    engine::LayerMask Element2Layer = attack_hits::kGroundLayer;  // stops element 1 beams
    engine::LayerMask FixLayer = attack_hits::kGroundLayer;       // stops the current beam
    engine::Ref<engine::GameObject> PosHomingObj;                 // position copied each frame
    engine::Ref<engine::GameObject> RotateHomingObj;              // kept aimed at
    LaserStatus laserstatus = LaserStatus::ShotWait;
    int Attack = 10;
    float Size = 0.1f;           // full beam width, world units
    float ShotTime = 2.0f;       // warning seconds
    float ShotEndTime = 2.0f;    // firing seconds
    float WaitElapsed = 0.0f;    // seconds spent in the current phase
    float NowSize = 0.0f;        // current beam width
    bool Homing = false;         // aim at the heroine during the warning
    float HomingTime = 0.0f;     // seconds before firing at which the aim locks
    float HomingElapsed = 0.0f;  // warning seconds left, counted while homing
    float HomingSpeed = 0.0f;    // interpolation factor per second
    float RotateSpeed = 0.0f;    // degrees per second
    float AddRad = 0.0f;         // degrees added to the aim at RotateHomingObj
    bool PlaySE = true;
    int LaserElement = 0;
    bool PreLine = true;  // a thin beam shows during the warning
    LineGradient Element1Color{{1.0f, 0.25f, 0.25f, 1.0f}, {1.0f, 0.6f, 0.6f, 1.0f}};
    LineGradient Element2Color{{0.25f, 0.4f, 1.0f, 1.0f}, {0.6f, 0.7f, 1.0f, 1.0f}};
    LineGradient Element5Color{{0.4f, 0.2f, 0.85f, 1.0f}, {0.7f, 0.5f, 1.0f, 1.0f}};
    // The warning gradients are always set together with ShotColor and hold the same gradient.
    LineGradient WaitColor1;
    LineGradient WaitColor2;
    LineGradient ShotColor;
    int LaserShotAnimCount = 0;  // frames of the flicker and blink cycles
    bool EndAnimation = false;   // the closing blink has started

    void ParamSet(engine::GameObject* SetRootObject, int SetAttack, float SetSize, float SetShotTime,
                  float SetShotEndTime, bool SetHoming, float SetHomingSpeed, float SetHomingTime,
                  bool SetPlaySE, int SetElement, engine::GameObject* SetPosHomingObj,
                  engine::GameObject* SetRotateHomingObj, float SetAddRad, bool SetPreLine,
                  float SetRotateSpeed);
    // Fades the laser out from any phase; from the warning it fades from the warning width.
    void LaserShotEnd();
    // Back to the start of the warning.
    void LaserShotWait();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    // Where the beam ends: the first stopping wall, or the end of its reach when there is none.
    struct BeamEnd {
        engine::Vector2 point;
        bool metWall = false;
    };

    engine::Vector2 Muzzle() const;
    BeamEnd CastBeam() const;
    void PhaseStep();
    void WarningStep();
    void Fire();
    void FiringStep();
    void Flicker();
    void HurtHeroineInBeam(engine::Vector2 end) const;
    void FadingStep();
    void Blink(const BeamEnd& beam);
    void ImpactBurst(const BeamEnd& beam) const;
    void FollowTargets();
    void LineSetUp(engine::Vector2 end, float markerTime, bool warning);
    void SetWidths(float width);
    void ApplyGradient(const LineGradient& gradient);
    void LineColorSet(const LineGradient& gradient);
};

}  // namespace game

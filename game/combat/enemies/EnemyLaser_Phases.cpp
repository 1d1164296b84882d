// The laser's three phase steps and the line they lay out. Every step casts the beam first; a beam
// that meets no wall ends at the end of its reach, so it still shows, hurts and fades like any other
// and a fade never waits on a wall that will not come.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/EnemyLaser.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

constexpr float kLineDepth = 1.0f;
constexpr float kPreLineShare = 0.2f;  // of the full width, shown during the warning
constexpr int kFireSound = 24;
constexpr float kWidthRate = 4.0f;  // full widths per second, growing or shrinking
constexpr int kSteadyFrames = 3;    // of each flicker cycle at the plain width
constexpr int kFlickerCycleLast = 6;
constexpr float kFlickerLow = 1.05f;  // share of the width in the flickering frames
constexpr float kFlickerHigh = 1.2f;
constexpr float kHitWidthShare = 0.6f;  // of the shown width that hurts
constexpr float kBurstSizeShare = 2.0f;
constexpr float kBurstRadius = 0.05f;
constexpr float kFadeFloor = 0.005f;  // below this width the blink starts
constexpr int kBlinkDarkFrames = 3;
constexpr float kBlinkWidth = 0.01f;
constexpr int kBlinkLastFrame = 5;

engine::Vector3 AtLineDepth(engine::Vector2 point) {
    return {point.x, point.y, kLineDepth};
}

bool HasLineGradient(int element) {
    return element == 0 || element == 1 || element == 2 || element == 4;
}

}  // namespace

engine::Vector2 EnemyLaser::Muzzle() const {
    return transform().position();
}

EnemyLaser::BeamEnd EnemyLaser::CastBeam() const {
    const engine::Vector2 direction = transform().up();
    const engine::RaycastHit2D wall = engine::Physics2D::Raycast(Muzzle(), direction, kBeamReach, FixLayer);
    if (wall) {
        return {wall.point, true};
    }
    return {Muzzle() + direction * kBeamReach, false};
}

void EnemyLaser::PhaseStep() {
    switch (laserstatus) {
        case LaserStatus::ShotWait:
            WarningStep();
            break;
        case LaserStatus::Shooting:
            FiringStep();
            break;
        case LaserStatus::ShotEnd:
            FadingStep();
            break;
    }
}

void EnemyLaser::WarningStep() {
    LineSetUp(CastBeam().point, ShotTime, true);
    NowSize = PreLine ? kPreLineShare * Size : 0.0f;
    SetWidths(NowSize);
    LineColorSet(WaitColor1);
    const float frame = engine::Time::deltaTime();
    WaitElapsed += frame;
    if (Homing) {
        HomingElapsed -= frame;
    }
    if (WaitElapsed >= ShotTime) {
        Fire();
    }
}

void EnemyLaser::Fire() {
    if (PlaySE && SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kFireSound, 0.0f, 1.0f);
    }
    WaitElapsed = 0.0f;
    LaserShotAnimCount = 0;
    // Set whatever the element, so an element without a gradient of its own still shows the beam's.
    ApplyGradient(ShotColor);
    laserstatus = LaserStatus::Shooting;
}

void EnemyLaser::FiringStep() {
    LineColorSet(ShotColor);
    const BeamEnd beam = CastBeam();
    LineSetUp(beam.point, ShotEndTime, false);
    Flicker();
    HurtHeroineInBeam(beam.point);
    ImpactBurst(beam);
    WaitElapsed += engine::Time::deltaTime();
    if (WaitElapsed >= ShotEndTime) {
        LaserShotEnd();
    }
}

// Widens from the warning width to full width in a quarter second, then flickers a little wider in
// four frames of every seven.
void EnemyLaser::Flicker() {
    float target = Size;
    ++LaserShotAnimCount;
    if (LaserShotAnimCount > kSteadyFrames) {
        target = Size * engine::Random::Global().Range(kFlickerLow, kFlickerHigh);
    }
    NowSize = engine::Mathf::MoveTowards(NowSize, target, kWidthRate * Size * engine::Time::deltaTime());
    SetWidths(NowSize);
    if (LaserShotAnimCount > kFlickerCycleLast) {
        LaserShotAnimCount = 0;
    }
}

// Every frame in the beam is a hit; only the heroine's invincibility spaces them out.
void EnemyLaser::HurtHeroineInBeam(engine::Vector2 end) const {
    const engine::Vector2 muzzle = Muzzle();
    const engine::Vector2 size{kHitWidthShare * NowSize, engine::Distance(muzzle, end)};
    if (engine::Physics2D::OverlapBox((muzzle + end) * 0.5f, size, transform().rotation(), HitLayer)) {
        attack_hits::HurtHeroine(Attack, LaserElement);
    }
}

void EnemyLaser::FadingStep() {
    LineColorSet(ShotColor);
    const BeamEnd beam = CastBeam();
    LineSetUp(beam.point, ShotEndTime, false);
    if (EndAnimation) {
        Blink(beam);
        return;
    }
    if (NowSize < kFadeFloor) {
        EndAnimation = true;
        return;
    }
    NowSize = engine::Mathf::MoveTowards(NowSize, 0.0f, kWidthRate * Size * engine::Time::deltaTime());
    SetWidths(NowSize);
    ImpactBurst(beam);
}

// Dark for three frames, a hairline for two, then back to the pool.
void EnemyLaser::Blink(const BeamEnd& beam) {
    ++LaserShotAnimCount;
    SetWidths(LaserShotAnimCount <= kBlinkDarkFrames ? 0.0f : kBlinkWidth);
    ImpactBurst(beam);
    if (LaserShotAnimCount > kBlinkLastFrame) {
        attack_hits::ReturnToPool(gameObject());
    }
}

void EnemyLaser::ImpactBurst(const BeamEnd& beam) const {
    if (beam.metWall && EffectManager::Instance) {
        EffectManager::Instance->ElementExplosionEffect_Emit(beam.point, 1, kBurstSizeShare * NowSize,
                                                             LaserElement, kBurstRadius);
    }
}

// With the warning flag the crossbar travels from the muzzle to the wall over markerTime seconds;
// without it the crossbar sits on the wall point.
void EnemyLaser::LineSetUp(engine::Vector2 end, float markerTime, bool warning) {
    const engine::Vector2 muzzle = Muzzle();
    transform().SetPosition(AtLineDepth(muzzle));
    if (LineRen) {
        LineRen->SetPosition(0, AtLineDepth(muzzle));
        LineRen->SetPosition(1, AtLineDepth(end));
    }
    if (!MakerLineRen) {
        return;
    }
    if (!warning) {
        MakerLineRen->SetPosition(0, AtLineDepth(end));
        MakerLineRen->SetPosition(1, AtLineDepth(end));
        return;
    }
    // A warning of no length is already over: its marker stands on the wall.
    const float progress = markerTime > 0.0f ? engine::Mathf::Clamp01(WaitElapsed / markerTime) : 1.0f;
    const engine::Vector2 centre = muzzle + (end - muzzle) * progress;
    const engine::Vector2 halfBar = transform().right() * (Size * 0.5f);
    MakerLineRen->SetPosition(0, AtLineDepth(centre - halfBar));
    MakerLineRen->SetPosition(1, AtLineDepth(centre + halfBar));
}

void EnemyLaser::SetWidths(float width) {
    for (const engine::Ref<engine::LineRenderer>& line : {LineRen, MakerLineRen}) {
        if (line) {
            line->startWidth = width;
            line->endWidth = width;
        }
    }
}

void EnemyLaser::ApplyGradient(const LineGradient& gradient) {
    for (const engine::Ref<engine::LineRenderer>& line : {LineRen, MakerLineRen}) {
        if (line) {
            line->startColor = gradient.start;
            line->endColor = gradient.end;
        }
    }
}

// Element 3 lasers keep their line's gradient; only firing sets it.
void EnemyLaser::LineColorSet(const LineGradient& gradient) {
    if (LineRen && HasLineGradient(LaserElement)) {
        ApplyGradient(gradient);
    }
}

}  // namespace game

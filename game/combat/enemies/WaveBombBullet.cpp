// The landing point is the first surface along the flight direction, looked for again every frame. A
// bullet whose search finds no surface flies to the far end of the search instead of the world origin,
// and a landing whose surface has gone starts the waves at the end of the landing search.
#include "game/combat/enemies/WaveBombBullet.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/EnemyAttackManager.h"
#include "game/combat/enemies/TemplateParts.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/ElementColors.h"
#include "game/flow/EffectManager.h"
#include "game/flow/ObjectPool.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

namespace {

constexpr float kSurfaceSearch = 1000.0f;  // how far ahead the landing point is looked for
constexpr float kLandingSearch = 1.0f;     // from the wave-start marker to the surface
constexpr float kLandingReach = 0.04f;     // it lands once this close to the landing point
constexpr float kWaveLift = 0.01f;         // waves start this far off the surface
constexpr float kMarkerLift = 0.08f;       // the wave-start marker, along the bounce off the landing point
constexpr float kContactRadius = 0.05f;
constexpr float kRunStep = 0.08f;   // the wave-run lines test the surface at this spacing
constexpr float kRunReach = 10.0f;  // ... out to just under this distance
constexpr float kRunProbe = 0.1f;   // a tested point has surface this close below it
constexpr float kLineWidth = 0.02f;
constexpr int kLaunchBurstCount = 3;
constexpr float kLaunchBurstSize = 0.2f;
constexpr float kLaunchBurstRadius = 0.05f;
constexpr float kCloseBurstSize = 0.2f;
constexpr int kCloseBurstType = 1;
constexpr float kCloseBurstAlpha = 0.3f;

// Sprite flips by flip step: a four-step spin.
struct Flip {
    bool x;
    bool y;
};
constexpr std::array<Flip, 4> kFlips = {{{false, false}, {true, false}, {true, true}, {false, true}}};
constexpr int kSparkID = 2;
constexpr int kSparkCount = 3;
constexpr float kSparkSize = 0.05f;
constexpr float kSparkRadius = 0.01f;

void DrawLine(engine::LineRenderer& line, engine::Vector2 from, engine::Vector2 to) {
    line.SetPosition(0, from);
    line.SetPosition(1, to);
}

}  // namespace

// A template cannot state a line's points or width, so every prediction line is set up here.
void WaveBombBullet::Awake() {
    engine::GameObject& root = gameObject();
    Ren = &template_parts::PartWith<engine::SpriteRenderer>(root, "Ren");
    RadObj = &template_parts::Part(root, "RadObj");
    RadObj_2 = &template_parts::Part(root, "RadObj_2");
    PreHitObj = &template_parts::Part(root, "PreHitObj");
    for (size_t index = 0; index < PreHitLine.size(); ++index) {
        engine::LineRenderer& line =
            template_parts::PartWith<engine::LineRenderer>(root, "PreHitLine_" + std::to_string(index));
        line.SetPositionCount(2);
        line.startWidth = kLineWidth;
        line.endWidth = kLineWidth;
        PreHitLine[index] = &line;
    }
}

// The pool has placed and turned the bullet; the look and the burst are still those of its last element.
void WaveBombBullet::OnEnable() {
    TargetPos = engine::Vector2(transform().position()) + RadObj->transform().up() * kSurfaceSearch;
    LayOutRig();
    WaveRad = RadObj_2->transform().rotation();
    SpriteFlipID = 0;
    SpriteFlipTimeCount = SpriteFlipTime;
    Ren->flipX = false;
    Ren->flipY = false;
    ShowElementSprite();
    if (EffectManager* effects = EffectManager::Instance.get()) {
        effects->ElementExplosionEffect_Emit(transform().position(), kLaunchBurstCount, kLaunchBurstSize,
                                             ElementID, kLaunchBurstRadius);
    }
    ColorLines();
}

void WaveBombBullet::ParamSet(engine::GameObject* SetRootEnemy, int SetAttack, float SetSpeed, int SetElement,
                              bool SetLineEnabled, float SetWaveDelayTime, bool SetSoundEnabled) {
    RootEnemy = SetRootEnemy;
    ElementID = SetElement;
    Attack = SetAttack;
    LineEnabled = SetLineEnabled;
    BulletSpeed = SetSpeed;
    WaveDelayTime = SetWaveDelayTime;
    SoundEnabled = SetSoundEnabled;
    ColorLines();
    ShowElementSprite();
}

// Only a destroyed owner ends the flight; a switched-off one does not.
void WaveBombBullet::Update() {
    if (attack_hits::OwnerGone(RootEnemy, false)) {
        attack_hits::ReturnToPool(gameObject());
        return;
    }
    if (engine::Physics2D::OverlapCircle(transform().position(), kContactRadius, PlayerLayer) != nullptr) {
        attack_hits::HurtHeroine(Attack, ElementID);
    }
    const float seconds = engine::Time::deltaTime();
    FlyTowardTarget(seconds);
    if (engine::Distance(transform().position(), TargetPos) <= kLandingReach) {
        Land();
        return;
    }
    LayOutRig();
    AdvanceFlip(seconds);
}

void WaveBombBullet::OnDisable() {
    if (EffectManager* effects = EffectManager::Instance.get()) {
        const engine::Color colour = ElementColor(ColorStorage::Element_ExplosionColorList_1, ElementID);
        effects->ExplosionEffect_Emit(transform().position(), 1, kCloseBurstSize, kCloseBurstType,
                                      colour.WithAlpha(kCloseBurstAlpha));
    }
}

// The markers are children of the bullet but mark places in the world, so they stay where the rig put
// them while the bullet moves; the landing reads the wave-start marker before the rig is laid out again.
void WaveBombBullet::FlyTowardTarget(float seconds) {
    const engine::Vector3 waveStart = RadObj_2->transform().position();
    const engine::Vector3 landing = PreHitObj->transform().position();
    transform().SetPosition(
        engine::MoveTowards(engine::Vector2(transform().position()), TargetPos, BulletSpeed * seconds));
    RadObj_2->transform().SetPosition(waveStart);
    PreHitObj->transform().SetPosition(landing);
}

// The waves start just off the surface, their up vector away from it and their right vector along it.
void WaveBombBullet::Land() {
    const engine::Transform& marker = RadObj_2->transform();
    WaveRad = marker.rotation();
    const engine::Vector2 from = marker.position();
    const engine::Vector2 towardSurface = marker.up();
    const engine::RaycastHit2D surface =
        engine::Physics2D::Raycast(from, towardSurface, kLandingSearch, GroundLayer);
    const engine::Vector2 surfacePoint = surface ? surface.point : from + towardSurface * kLandingSearch;
    if (EnemyAttackManager* attacks = EnemyAttackManager::Instance.get()) {
        attacks->WaveExplosion(RootEnemy.get(), surfacePoint - towardSurface * kWaveLift, WaveRad + 180.0f,
                               Attack, ElementID, WaveDelayTime, SoundEnabled);
    }
    attack_hits::ReturnToPool(gameObject());
}

// With no surface ahead the rig keeps its last layout.
void WaveBombBullet::LayOutRig() {
    const engine::Vector2 from = transform().position();
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(from, RadObj->transform().up(), kSurfaceSearch, GroundLayer);
    if (!hit) {
        return;
    }
    TargetPos = hit.point;
    PlaceMarkers(hit.point, hit.normal);
    DrawLine(*PreHitLine[0], from, RadObj_2->transform().position());
    DrawLine(*PreHitLine[1], RadObj_2->transform().position(), WaveRunEnd(1.0f));
    DrawLine(*PreHitLine[2], RadObj_2->transform().position(), WaveRunEnd(-1.0f));
}

void WaveBombBullet::PlaceMarkers(engine::Vector2 hitPoint, engine::Vector2 normal) {
    engine::Transform& landing = PreHitObj->transform();
    landing.SetPosition(hitPoint);
    landing.SetRotation(BulletCalc::GetBoundRad(gameObject(), hitPoint, normal * 2.0f));
    engine::Transform& waveStart = RadObj_2->transform();
    waveStart.SetRotation(BulletCalc::GetAim(hitPoint + normal, hitPoint));
    waveStart.SetPosition(hitPoint + landing.up() * kMarkerLift);
}

// The last point tested: the first without surface below it or with a wall between it and the start,
// or the last one under the reach on an endless surface.
engine::Vector2 WaveBombBullet::WaveRunEnd(float sign) const {
    const engine::Transform& start = RadObj_2->transform();
    const engine::Vector2 origin = start.position();
    const engine::Vector2 along = start.right() * sign;
    const engine::Vector2 below = start.up() * kRunProbe;
    engine::Vector2 tested = origin;
    for (int index = 0; static_cast<float>(index) * kRunStep < kRunReach; ++index) {
        tested = origin + along * (static_cast<float>(index) * kRunStep);
        if (!engine::Physics2D::Linecast(tested, tested + below, GroundLayer) ||
            engine::Physics2D::Linecast(origin, tested, GroundLayer)) {
            break;
        }
    }
    return tested;
}

void WaveBombBullet::ColorLines() {
    const engine::Color colour = LineEnabled ? ElementColor(ColorStorage::ElementTrail_StartColor, ElementID)
                                             : ColorStorage::ElaseColor;
    for (const engine::Ref<engine::LineRenderer>& line : PreHitLine) {
        line->startColor = colour;
        line->endColor = colour;
    }
}

// An element without a sprite in the pool's list keeps the sprite it has.
void WaveBombBullet::ShowElementSprite() {
    const ObjectPool* pool = ObjectPool::instance.get();
    if (pool != nullptr && ElementID >= 0 && static_cast<size_t>(ElementID) < pool->PrePoolSprite.size()) {
        Ren->sprite = pool->PrePoolSprite[static_cast<size_t>(ElementID)];
    }
}

void WaveBombBullet::AdvanceFlip(float seconds) {
    SpriteFlipTimeCount -= seconds;
    if (SpriteFlipTimeCount > 0.0f) {
        return;
    }
    SpriteFlipTimeCount = SpriteFlipTime;
    SpriteFlipID = SpriteFlipID + 1 < static_cast<int>(kFlips.size()) ? SpriteFlipID + 1 : 0;
    Ren->flipX = kFlips[static_cast<size_t>(SpriteFlipID)].x;
    Ren->flipY = kFlips[static_cast<size_t>(SpriteFlipID)].y;
    if (EffectManager* effects = EffectManager::Instance.get()) {
        effects->SimpleParticle_Emit(kSparkID, transform().position(), kSparkCount, kSparkSize, ElementID,
                                     kSparkRadius);
    }
}

}  // namespace game

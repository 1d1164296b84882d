// The flight advances a fixed distance per physics step at the current speed, so its path does not
// depend on the frame rate; wall probes reach a little ahead and behind on both sides of the body.
#include "game/combat/enemies/Enemy_Stinger.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/combat/enemies/CloseKinds.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/TemplateParts.h"
#include "game/core/ItemManager.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

constexpr std::array<float, 3> kStartAngles = {0.0f, 90.0f, 270.0f};  // degrees
constexpr float kWallProbeLength = 100.0f;
constexpr float kStepScale = 0.05f;    // units per physics step at speed 1
constexpr float kProbeReach = 0.05f;   // along the body's up, ahead and behind
constexpr float kProbeSpread = 0.04f;  // along the body's right, either side
constexpr float kBounceClearance = 0.1f;
constexpr float kHalfTurn = 180.0f;
constexpr int kBounceBurstCount = 3;
constexpr float kBounceBurstSize = 0.3f;
constexpr int kBounceSound = 4;
constexpr float kBounceVolume = -0.6f;
constexpr float kBouncePitch = 1.5f;

// Uses one draw from the item stream per call, so an extra call would shift every later draw. The
// pick indexes the array unchecked and must stay between 0 and 2; without an item manager the
// first angle is taken.
float StartAngle() {
    const int pick = ItemManager::Instance
                         ? ItemManager::Instance->GetItemRand(0, static_cast<int>(kStartAngles.size()))
                         : 0;
    return kStartAngles[static_cast<size_t>(pick)];
}

}  // namespace

void Enemy_Stinger::Awake() {
    enemybase = GetComponent<EnemyBase>();
    if (MeleeEffect.empty()) {
        MeleeEffect = template_parts::PartList(gameObject(), close_kinds::kMeleeEffectPrefix);
    }
}

// Placed against the first wall in the drawn direction, facing it.
void Enemy_Stinger::Start() {
    // MaxSpeed is scaled in place, with no copy of the template value, so this must run once per
    // object; repeating it would multiply the factor in again.
    MaxSpeed *= EnemyBase::RunCausalityFactor(close_kinds::kMoveSpeedColumn);
    engine::Transform& body = Body();
    // The rotation comes first because the ray below follows the body's up. If no wall lies within
    // the probe length, the body stays where it was.
    body.SetRotation(StartAngle());
    const engine::RaycastHit2D wall =
        engine::Physics2D::Raycast(body.position(), body.up(), kWallProbeLength, GroundLayer);
    if (wall) {
        body.SetPosition(wall.point);
    }
    // Bounce places the body relative to this position, and the very first flight step may already
    // bounce, so it needs a value before then.
    LastMovePos = body.position();
    movemode = MoveMode::Active;
}

// Everything that moves or measures the stinger goes through here, so it acts on the core's base
// object when there is one and on its own transform otherwise.
engine::Transform& Enemy_Stinger::Body() const {
    return enemybase && enemybase->BaseObj ? enemybase->BaseObj->transform() : transform();
}

void Enemy_Stinger::Update() {
    // The flight turns the body, so the rotation is set back to zero each frame to keep the UI
    // upright.
    if (enemybase && enemybase->UI_Root) {
        enemybase->UI_Root->transform().SetRotation(0.0f);
    }
}

void Enemy_Stinger::AttackEffectRotate() {
    close_kinds::AttackEffectRotate(MeleeEffect, engine::Time::deltaTime());
}

void Enemy_Stinger::FixedUpdate() {
    if (!enemybase || !enemybase->OnActive) {
        return;
    }
    // Tested before the opening wait, so a stinger too far away goes even while it stands still.
    // The bounce that uses up BoundLimit destroys it on the next step, not at once.
    if (IsFarFromCamera() || BoundLimit <= 0) {
        enemybase->EnemyDestroy();
        return;
    }
    const float stepTime = engine::Time::deltaTime();
    if (FirstMoveTime > 0.0f) {
        FirstMoveTime -= stepTime;
        return;
    }
    Fly(stepTime);
    if (close_kinds::HeroineWithin(*enemybase, AttackSize)) {
        attack_hits::HurtHeroine(Attack, enemybase->Element);
    }
}

bool Enemy_Stinger::IsFarFromCamera() const {
    const engine::Camera* camera = engine::Camera::main();
    // Both positions are cut to two dimensions so that the camera's depth does not count. Without
    // a main camera nothing is too far.
    return camera != nullptr && engine::Distance(engine::Vector2(camera->transform().position()),
                                                 engine::Vector2(Body().position())) >= kCameraLeash;
}

void Enemy_Stinger::Fly(float stepTime) {
    // The gain per step is MaxSpeed times the step time, so reaching full speed from rest takes
    // one second whatever MaxSpeed is.
    NowSpeed = engine::Mathf::MoveTowards(NowSpeed, MaxSpeed, MaxSpeed * stepTime);
    engine::Transform& body = Body();
    body.Translate(engine::Vector3(body.up() * (NowSpeed * kStepScale)));
    if (MeetsWall()) {
        Bounce();
    } else {
        // Recorded only when the probes are clear, so a bounce has a spot outside the wall to
        // return to.
        LastMovePos = body.position();
    }
}

bool Enemy_Stinger::MeetsWall() const {
    const engine::Transform& body = Body();
    const engine::Vector2 at = body.position();
    const engine::Vector2 ahead = body.up() * kProbeReach;
    const engine::Vector2 side = body.right() * kProbeSpread;
    // The two probes run from the centre to opposite corners, behind right and ahead left, each
    // about 0.064 units long.
    return engine::Physics2D::Linecast(at, at - ahead + side, GroundLayer) ||
           engine::Physics2D::Linecast(at, at + ahead - side, GroundLayer);
}

void Enemy_Stinger::Bounce() {
    engine::Transform& body = Body();
    if (EffectManager::Instance) {
        EffectManager::Instance->ExplosionEffect_Emit(body.position(), kBounceBurstCount, kBounceBurstSize, 0,
                                                      engine::Color::White());
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kBounceSound, kBounceVolume, kBouncePitch);
    }
    // The turn must precede the placement, since the clearance is measured along the new up, away
    // from the wall. A heading of 90 becomes 270. The clearance of 0.1 is longer than either wall
    // probe.
    body.SetRotation(body.rotation() + kHalfTurn);
    body.SetPosition(LastMovePos + engine::Vector3(body.up() * kBounceClearance));
    // Starting again from rest makes the stinger build up speed anew after each bounce.
    NowSpeed = 0.0f;
    --BoundLimit;
}

}  // namespace game

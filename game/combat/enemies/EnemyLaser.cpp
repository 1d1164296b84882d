// The laser's life around its phases: setup, the owner watch, turning and following, and the sparks
// it leaves when it is switched off, whoever switches it off.
#include "game/combat/enemies/EnemyLaser.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/LaserSparks.h"
#include "game/combat/player/BulletCalc.h"

namespace game {

namespace {

// The element's own gradient, or null for the elements that keep what the laser last had.
const EnemyLaser::LineGradient* ElementGradient(const EnemyLaser& laser, int element) {
    switch (element) {
        case 0:
            return &laser.Element1Color;
        case 1:
            return &laser.Element2Color;
        case 4:
            return &laser.Element5Color;
        default:
            return nullptr;
    }
}

// Read once per `ParamSet` into `FixLayer`, so a layer field changed later takes effect at the
// next use. Elements other than 0 and 1 stop at the ground layer.
engine::LayerMask StoppingLayer(const EnemyLaser& laser, int element) {
    switch (element) {
        case 0:
            return laser.Element1Layer;
        case 1:
            return laser.Element2Layer;
        default:
            return laser.GroundLayer;
    }
}

}  // namespace

void EnemyLaser::Awake() {
    LineRen = GetComponent<engine::LineRenderer>();
    engine::GameObject* marker = gameObject().FindInDescendants(kMarkerName);
    MakerLineRen = marker != nullptr ? marker->GetComponent<engine::LineRenderer>() : nullptr;
    // Each line is a single segment, so two points are enough. A laser without the marker child
    // simply has no second line to prepare.
    for (const engine::Ref<engine::LineRenderer>& line : {LineRen, MakerLineRen}) {
        if (line) {
            line->SetPositionCount(2);
        }
    }
    // Gives the first use a gradient even when its element has none of its own.
    ShotColor = WaitColor1 = WaitColor2 = Element1Color;
}

void EnemyLaser::ParamSet(engine::GameObject* SetRootObject, int SetAttack, float SetSize, float SetShotTime,
                          float SetShotEndTime, bool SetHoming, float SetHomingSpeed, float SetHomingTime,
                          bool SetPlaySE, int SetElement, engine::GameObject* SetPosHomingObj,
                          engine::GameObject* SetRotateHomingObj, float SetAddRad, bool SetPreLine,
                          float SetRotateSpeed) {
    RootObject = SetRootObject;
    Attack = SetAttack;
    PreLine = SetPreLine;
    RotateSpeed = SetRotateSpeed;
    PosHomingObj = SetPosHomingObj;
    RotateHomingObj = SetRotateHomingObj;
    HomingSpeed = SetHomingSpeed;
    AddRad = SetAddRad;
    LaserElement = SetElement;
    FixLayer = StoppingLayer(*this, SetElement);
    PlaySE = SetPlaySE;
    Size = SetSize;
    ShotTime = SetShotTime;
    ShotEndTime = SetShotEndTime;
    EndAnimation = false;
    WaitElapsed = 0.0f;
    LaserShotAnimCount = 0;
    laserstatus = LaserStatus::ShotWait;
    // An element without its own gradient leaves the three colours alone, so a reused laser keeps
    // those of its previous use.
    if (const LineGradient* own = ElementGradient(*this, SetElement)) {
        ShotColor = WaitColor1 = WaitColor2 = *own;
    }
    Homing = SetHoming;
    HomingTime = SetHomingTime;
    // Starts at the whole warning time, to be compared with `HomingTime` in `FollowTargets`. With
    // a 2 s warning and a `HomingTime` of 0.5, the laser aims for about 1.5 s and then holds its
    // direction until it fires.
    HomingElapsed = SetShotTime;
    // The line shows in the frame the laser is made, and a warning shorter than a frame fires at once.
    WarningStep();
}

// The phase clock restarts at zero, so the fade runs from its beginning whatever phase was cut
// short; calling this during a fade starts the fade over.
void EnemyLaser::LaserShotEnd() {
    WaitElapsed = 0.0f;
    EndAnimation = false;
    LaserShotAnimCount = 0;
    LineColorSet(ShotColor);
    laserstatus = LaserStatus::ShotEnd;
}

// Resets only the phase, its clock and the frame count; targets, sizes and colours from the last
// `ParamSet` stay in force.
void EnemyLaser::LaserShotWait() {
    WaitElapsed = 0.0f;
    LaserShotAnimCount = 0;
    laserstatus = LaserStatus::ShotWait;
}

// The phase step comes before `FollowTargets`, so it works with the pose left by the previous
// frame plus this frame's `RotateSpeed` turn.
void EnemyLaser::Update() {
    if (attack_hits::OwnerGone(RootObject, true)) {
        attack_hits::ReturnToPool(gameObject());
        return;
    }
    transform().SetRotation(transform().rotation() + RotateSpeed * engine::Time::deltaTime());
    // The flicker and blink cycles count frames, not seconds, so a pause has to skip the step
    // altogether.
    if (engine::Time::timeScale() != 0.0f) {
        PhaseStep();
    }
    // A fade that has just ended has already returned the laser.
    if (gameObject().activeSelf()) {
        FollowTargets();
    }
}

void EnemyLaser::FollowTargets() {
    if (PosHomingObj) {
        engine::Vector3 followed = PosHomingObj->transform().position();
        // Keeps the laser's own depth; only x and y follow the target.
        followed.z = transform().position().z;
        transform().SetPosition(followed);
    }
    if (RotateHomingObj) {
        const engine::Vector2 target = RotateHomingObj->transform().position();
        // Sets the rotation outright, replacing this frame's `RotateSpeed` turn: an aim of 90 with
        // `AddRad` 15 gives 105.
        transform().SetRotation(BulletCalc::GetAim(Muzzle(), target) + AddRad);
    }
    if (Homing && HomingElapsed > HomingTime && attack_hits::HeroineExists()) {
        const float aim = BulletCalc::GetAim(Muzzle(), attack_hits::HeroinePosition());
        // A blend from the current rotation, so earlier turns this frame still count.
        // `HomingSpeed` 2 and a frame of 0.02 s give a factor of 0.04.
        const float share = HomingSpeed * engine::Time::deltaTime();
        transform().SetRotation(engine::Mathf::NlerpAngle(transform().rotation(), aim, share));
    }
}

void EnemyLaser::OnDisable() {
    // Searches `GroundLayer` rather than `FixLayer`, so the sparks reach to the ground whatever
    // stops this element's beam. At distance 0 there is no length to spread them along.
    const engine::RaycastHit2D wall =
        engine::Physics2D::Raycast(Muzzle(), transform().up(), kBeamReach, GroundLayer);
    if (wall && wall.distance > 0.0f) {
        laser_sparks::EmitAlong(Muzzle(), wall.point, LaserElement);
    }
    // Ending the line at the muzzle leaves it no length, so the old beam is not still drawn when
    // the laser is next switched on.
    LineSetUp(Muzzle(), ShotTime, false);
}

}  // namespace game

// Every explosion goes through the attack factory with the core's body as its owner, so a destroyed
// bomber takes its waiting explosions with it. Placement draws use the unseeded generator.
#include "game/combat/enemies/Enemy_Bomb.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/combat/enemies/CloseKinds.h"
#include "game/combat/enemies/EnemyAttackManager.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/TemplateParts.h"
#include "game/combat/player/BulletCalc.h"

namespace game {

namespace {

constexpr float kExtraDelay = 0.3f;  // seconds between cross rings, unused without the cross
constexpr int kFreePointTries = 10;
constexpr float kWallProbeLength = 100.0f;
constexpr int kFullTurn = 360;  // random angles are whole degrees below this

float RandomOffset() {
    return engine::Random::Global().Range(-1.0f, 1.0f);
}

float RandomAngle() {
    return static_cast<float>(engine::Random::Global().Range(0, kFullTurn));
}

// The up direction of an object turned by `degrees`.
engine::Vector2 UpOf(float degrees) {
    // Zero degrees points along +y and angles turn counterclockwise: 90 gives (-1, 0).
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {-std::sin(radians), std::cos(radians)};
}

}  // namespace

void Enemy_Bomb::Awake() {
    enemybase = GetComponent<EnemyBase>();
    template_parts::FindPart(gameObject(), ShotRadObj, kShotRadObjName);
}

// Both times are scaled in place, so a second run would scale them again. The fuse, BombWaitTime,
// is not scaled.
void Enemy_Bomb::Start() {
    AttackWaitTime *= EnemyBase::RunCausalityFactor(close_kinds::kWaitColumn);
    AttackAfterTime *= EnemyBase::RunCausalityFactor(close_kinds::kAfterAttackColumn);
}

// Starts the cycle over from phase 0 whatever phase it was in, so a call during the wait begins
// the wait again and the explosions are still placed once.
void Enemy_Bomb::Enemy_Attack() {
    if (!enemybase) {
        return;
    }
    AttackPhase = 0;
    AttackWaitTimeCount = AttackWaitTime;
    // The fuse is added because this count starts running after the placing: 2 s and 2 s, the
    // unscaled defaults, keep the core busy for 4 s. The later fuses of a line eat into that
    // margin; the third goes off at 2 + 0.15 * 2 = 2.3 s.
    AttackAfterTimeCount = AttackAfterTime + BombWaitTime;
    isAttack = true;
    enemybase->isAttacking = true;
}

void Enemy_Bomb::Enemy_AttackReset() {
    if (enemybase) {
        enemybase->isAttacking = false;
    }
}

// Nothing in this class clears isAttack, so after the first attack the sprite keeps turning to the
// heroine between attacks too.
void Enemy_Bomb::Update() {
    if (!isAttack || !enemybase) {
        return;
    }
    FaceHeroine();
    AdvancePhase(engine::Time::deltaTime());
}

void Enemy_Bomb::FaceHeroine() {
    if (enemybase->spritemode == EnemyBase::SpriteMode::Rotate && enemybase->SpriteRoot) {
        enemybase->SpriteRoot->transform().SetRotation(
            BulletCalc::GetAim(enemybase->AimCentre(), attack_hits::HeroinePosition()));
    }
}

// Takes at most one phase per frame, so the explosions are placed in the frame after the one in
// which the wait runs out.
void Enemy_Bomb::AdvancePhase(float frameTime) {
    switch (AttackPhase) {
        case 0:
            AttackWaitTimeCount -= frameTime;
            if (AttackWaitTimeCount <= 0.0f) {
                AttackPhase = 1;
            }
            break;
        case 1:
            BombInstant();
            AttackPhase = 2;
            break;
        case 2:
            AttackAfterTimeCount -= frameTime;
            // Phase 2 is left only through Enemy_Attack, so once the count is down the core's flag
            // is cleared again on each frame until then.
            if (AttackAfterTimeCount <= 0.0f) {
                enemybase->isAttacking = false;
            }
            break;
        default:
            break;
    }
}

// Tests the core itself because it can be called from outside; Explode, PlaceLine and PlaceOnWalls
// use the core unchecked and rely on this test.
void Enemy_Bomb::BombInstant() {
    if (!enemybase) {
        return;
    }
    const engine::Vector2 body = enemybase->BodyPosition();
    switch (enemytype) {
        case EnemyType::Single_Snipe:
            Explode(attack_hits::HeroinePosition(), BombWaitTime, BombSize, true, true);
            // Growth comes after the placing, so it shows from the next one on: with BombSize 0.5
            // and AddExpSize 0.1 the explosions measure 0.5, then 0.6, then 0.7.
            GrowBomb();
            break;
        case EnemyType::Single_Random:
            Explode(FreePointNearHeroine(), BombWaitTime, BombSize, true, true);
            break;
        case EnemyType::Line_Snipe:
            PlaceLine(BulletCalc::GetAim(body, attack_hits::HeroinePosition()));
            break;
        case EnemyType::Line_Random:
            PlaceLine(RandomAngle());
            break;
        case EnemyType::Self:
            Explode(body, BombWaitTime, BombSize, true, true);
            GrowBomb();
            break;
        case EnemyType::RandomWall:
            PlaceOnWalls();
            break;
    }
}

// Gives null when there is no attack manager; nothing is placed then, but the phases and their
// times run on as usual.
engine::GameObject* Enemy_Bomb::Explode(engine::Vector2 at, float fuse, float size, bool sound, bool shake) {
    if (!EnemyAttackManager::Instance) {
        return nullptr;
    }
    return EnemyAttackManager::Instance->CircleExplosion(enemybase->BaseObj.get(), at, Attack,
                                                         enemybase->Element, fuse, size, sound, shake, true,
                                                         false, false, kExtraDelay);
}

// Each explosion starts at the body and is carried out along the line, one spacing further than the last.
void Enemy_Bomb::PlaceLine(float angle) {
    const engine::Vector2 body = enemybase->BodyPosition();
    for (int index = 0; index < LineCount; ++index) {
        // With the defaults the three explosions lie 0.6, 1.2 and 1.8 units from the body, with
        // fuses of 2, 2.15 and 2.3 s and sizes of 0.5, 0.6 and 0.7, so the line goes off from the
        // inside outward.
        const float step = static_cast<float>(index);
        engine::GameObject* bomb =
            Explode(body, BombWaitTime + CountDelayTime * step, BombSize + CountSizeAdd * step, true, true);
        if (bomb == nullptr) {
            continue;
        }
        engine::Transform& placed = bomb->transform();
        // The rotation has to be set first, because up() in the next line is read from it.
        placed.SetRotation(angle);
        placed.Translate(engine::Vector3(placed.up() * (LineRange * (step + 1.0f))));
    }
}

// A probe that meets no wall puts its explosion at the probe's far end rather than at the world origin.
void Enemy_Bomb::PlaceOnWalls() {
    for (int shot = 0; shot < ShotCount; ++shot) {
        const float angle = RandomAngle();
        engine::Vector2 origin = enemybase->BodyPosition();
        if (ShotRadObj) {
            ShotRadObj->transform().SetRotation(angle);
            origin = ShotRadObj->transform().position();
        }
        const engine::Vector2 direction = UpOf(angle);
        // The core's GroundLayer decides what counts as a wall here, not this component's field of
        // the same name, which serves the free-point test.
        const engine::RaycastHit2D wall =
            engine::Physics2D::Raycast(origin, direction, kWallProbeLength, enemybase->GroundLayer);
        const engine::Vector2 at = wall ? wall.point : origin + direction * kWallProbeLength;
        // The fuses are equal, so only the first explosion asks for the sound; none of them asks
        // for the shake.
        Explode(at, BombWaitTime, BombSize, shot == 0, false);
    }
}

// The first two draws only keep the generator's sequence; when every try lands inside ground the last
// try is used anyway, still beside the heroine.
engine::Vector2 Enemy_Bomb::FreePointNearHeroine() const {
    RandomOffset();
    RandomOffset();
    const engine::Vector2 heroine = attack_hits::HeroinePosition();
    engine::Vector2 point = heroine;
    for (int attempt = 0; attempt < kFreePointTries; ++attempt) {
        // x is drawn in a statement of its own because C++ leaves the order of argument evaluation
        // open; with both draws inside the call, the axes could swap.
        const float x = RandomOffset();
        point = heroine + engine::Vector2(x, RandomOffset());
        // A line of no length tests the point alone, not the way to it or the circle the explosion
        // will cover.
        if (!engine::Physics2D::Linecast(point, point, GroundLayer)) {
            return point;
        }
    }
    return point;
}

void Enemy_Bomb::GrowBomb() {
    // The floor matters for a negative AddExpSize: with -0.2 a size of 0.5 goes to 0.3, 0.1 and
    // then stays at 0.
    BombSize = std::max(0.0f, BombSize + AddExpSize);
}

engine::MessageResult Enemy_Bomb::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    // Static, so one table serves all instances; it holds member pointers, and Dispatch is given
    // the instance to call them on.
    static const engine::MessageTable<Enemy_Bomb> table{
        {"Enemy_Attack", &Enemy_Bomb::Enemy_Attack}, {"Enemy_AttackReset", &Enemy_Bomb::Enemy_AttackReset}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

// The bullet's physics step: the erase fade, its owner, the hit casts, the two movements and the
// animation. Only the circle cast runs every step; the centre line that places a wall-stopped bullet
// is cast only when the circle has met a wall.
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/EnemyBullet.h"
#include "game/combat/player/BulletCalc.h"

namespace game {

namespace {

constexpr const char* kGroundTag = "Ground";
constexpr const char* kPlayerHitBoxTag = "PlayerHitBox";

}  // namespace

void EnemyBullet::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    if (ElaseCountCheck_Update(dt)) {
        return;
    }
    if (attack_hits::OwnerGone(ShotEnemy, false)) {
        BulletElase();
    }
    if (isElase) {
        return;
    }
    if (ColliderEnabled) {
        ColCheck();
    }
    SpriteAnim();
    WallHitCheck();
}

bool EnemyBullet::ElaseCountCheck_Update(float dt) {
    if (!isElase) {
        return false;
    }
    ElaseTimeCount -= dt;
    if (ElaseTimeCount > 0.0f) {
        return false;
    }
    Return();
    return true;
}

void EnemyBullet::ColCheck() {
    const engine::Vector2 from(transform().position());
    const engine::Vector2 up = transform().up();
    const engine::RaycastHit2D touched =
        engine::Physics2D::CircleCast(from, kHitRadius, up, MovingSpeed, HitLayer);
    engine::GameObject* hitObject = touched ? touched.gameObject() : nullptr;
    if (hitObject != nullptr && WallHit && hitObject->CompareTag(kGroundTag)) {
        StopAtWall(from + up * touched.distance);
    } else if (hitObject != nullptr && hitObject->CompareTag(kPlayerHitBoxTag)) {
        transform().SetPosition(touched.point);
        attack_hits::HurtHeroine(Attack, BulletElement);
        ColliderEnabled = false;
        BulletElase();
    } else {
        BulletMove(engine::Time::deltaTime());
    }
}

// On the wall where the centre line meets it; when the line misses (the circle only grazed a corner),
// where the circle stopped against it.
void EnemyBullet::StopAtWall(engine::Vector2 circleStop) {
    const engine::RaycastHit2D line = engine::Physics2D::Raycast(engine::Vector2(transform().position()),
                                                                 transform().up(), kWallLineLength, HitLayer);
    transform().SetPosition(line ? line.point : circleStop);
    ColliderEnabled = false;
    BulletElase();
}

void EnemyBullet::BulletMove(float dt) {
    if (engine::Time::timeScale() == 0.0f) {
        return;
    }
    if (MoveDistance >= ElaseDistance) {
        BulletElase();
        return;
    }
    if (DelayMove && DelayEnd) {
        Delay_Speed += Delay_AddSpeed * dt;
        Delay_RotateSpeed += Delay_AddRotateSpeed * dt;
        MoveForward(Delay_Speed * dt, Delay_RotateSpeed);
        return;
    }
    Speed += AddSpeed * dt;
    RotateSpeed += AddRotateSpeed * dt;
    MoveForward(Speed * dt, RotateSpeed);
    if (DelayMove) {
        DelayMoveCheck(dt);
    }
}

void EnemyBullet::MoveForward(float step, float turn) {
    MovingSpeed = step;
    MoveDistance += step;
    engine::Transform& moved = transform();
    moved.SetPosition(moved.position() + engine::Vector3(moved.up() * step));
    moved.SetRotation(moved.rotation() + turn);
}

// The first movement runs on with zeros while the bullet waits, so the wait starts with the next step.
void EnemyBullet::DelayMoveCheck(float dt) {
    if (!DelayWait) {
        if (MoveDistance >= Delay_StopDistance) {
            Speed = AddSpeed = RotateSpeed = AddRotateSpeed = 0.0f;
            DelayWait = true;
        }
        return;
    }
    Delay_StopTime -= dt;
    if (Delay_StopTime > 0.0f) {
        return;
    }
    if (Delay_Rad == kAimAtHeroine) {
        transform().SetRotation(
            BulletCalc::GetAim(engine::Vector2(transform().position()), attack_hits::HeroinePosition()));
    } else {
        transform().SetRotation(transform().rotation() + Delay_Rad);
    }
    DelayEnd = true;
}

void EnemyBullet::SpriteAnim() {
    SpriteAnimCount += 1.0f;
    if (SpriteAnimNum >= static_cast<int>(SpriteList.size())) {
        SpriteAnimNum = 0;
    } else if (SpriteAnimCount >= static_cast<float>(kStepsPerFrame)) {
        if (Ren) {
            Ren->sprite = SpriteList[static_cast<size_t>(SpriteAnimNum)];
        }
        SpriteAnimCount = 0.0f;
        SpriteAnimNum += 1;
    }
}

void EnemyBullet::WallHitCheck() {
    if (WallHit && !isElase &&
        engine::Physics2D::OverlapCircle(engine::Vector2(transform().position()), kHitRadius, WallLayer)) {
        BulletElase();
    }
}

}  // namespace game

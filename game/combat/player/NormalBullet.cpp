// A bullet's flight in the frame step. Each frame a circle swept along the heading finds the touches
// of this frame's step in order of distance; a wall ends the frame there, and a bullet whose last
// pass-through is spent stops at the last touch. Homing turns the heading part of the way toward the
// nearest enemy aim point, after a wait of straight flight.
#include "game/combat/player/NormalBullet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/EnemyObj.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/ElementColors.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/SelkaItemStatus.h"
#include "game/flow/EffectManager.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

namespace {

constexpr float kCastLength = 10.0f;
constexpr float kHomingReach = 999.0f;
constexpr int kBlastParticleCount = 3;
constexpr float kBlastParticleScale = 1.5f;
constexpr int kBlastSound = 1;
constexpr int kBlueBombOnHitCharm = 145;
constexpr int kBlastCriticalPerCharm = 67;
constexpr int kBlastCriticalDamageCharm = 68;
constexpr int kBlueElement = 1;

// One list for every bullet's cast, reused so that flight allocates nothing once it has grown: a bullet
// handles its touches before the next one moves, and a list per bullet, each with room for every
// collider, would take megabytes at thousands of bullets. Bullets move on the main thread only.
std::vector<engine::RaycastHit2D> sharedCastHits;

}  // namespace

void NormalBullet::Awake() {
    bulletbase = GetComponent<BulletBase>();
    TrailRen = GetComponent<engine::TrailRenderer>();
    DefaultGimmickType = gimmicktype;
}

void NormalBullet::OnEnable() {
    isElase_Before = false;
}

void NormalBullet::Update() {
    if (BulletBase* bullet = bulletbase.get()) {
        BulletMoving(*bullet);
    }
}

void NormalBullet::GimmickTypeSet() {
    gimmicktype = DefaultGimmickType;
    if (PlayerBase::HeldByHeroine(kBlueBombOnHitCharm) && bulletbase &&
        bulletbase->BulletElement == kBlueElement && bulletbase->bullettype == BulletBase::BulletType::Bomb) {
        gimmicktype = GimmickType::isHit;
    }
}

void NormalBullet::BulletMoving(BulletBase& bullet) {
    TrailColorSet(bullet);
    if (!bullet.isElase) {
        Fly(bullet, bullet.BulletSpeed * engine::Time::deltaTime());
    }
    if (bullet.isElase && !isElase_Before) {
        if (gimmicktype == GimmickType::ElaseDistance) {
            BulletTypeEffect(transform().position());
        }
        isElase_Before = true;
    }
}

// Touches beyond this frame's step are never handled, so while pass-throughs are left the cast only
// reaches one step and the circle's radius past it; a bullet without any keeps the full reach, since
// it stops at the first touch however far. Without a touch nothing ran that could turn the bullet, so
// the move keeps the heading of the cast.
void NormalBullet::Fly(BulletBase& bullet, float step) {
    const engine::Vector2 origin = transform().position();
    bullet.BeforePos = origin;
    const engine::Vector2 heading = transform().up();
    const float reach =
        bullet.PenetrateCount > 0 ? std::min(step + bullet.ColSize, kCastLength) : kCastLength;
    engine::Physics2D::CircleCastAll(origin, bullet.ColSize, heading, reach, bullet.HitLayer, sharedCastHits);
    if (sharedCastHits.empty()) {
        MoveUp(bullet, step, heading);
    } else if (!TouchAlongStep(bullet, origin, heading, step, sharedCastHits)) {
        MoveUp(bullet, step, transform().up());
    }
}

bool NormalBullet::TouchAlongStep(BulletBase& bullet, engine::Vector2 origin, engine::Vector2 heading,
                                  float step, const std::vector<engine::RaycastHit2D>& castHits) {
    const engine::RaycastHit2D* lastHandled = nullptr;
    for (const engine::RaycastHit2D& hit : castHits) {
        if (bullet.PenetrateCount <= 0 || engine::Distance(origin, hit.point) >= step) {
            continue;
        }
        engine::GameObject& touched = *hit.gameObject();
        const bool registered = bullet.ColliderHit(touched, hit.point, bullet.SoundID);
        if (gimmicktype == GimmickType::isHit && registered) {
            BulletTypeEffect(hit.point);
        }
        if (touched.CompareTag("Ground")) {
            bullet.MovedDistance += engine::Distance(bullet.BeforePos, hit.point);
            bullet.HitEnemys.clear();
            return true;
        }
        lastHandled = &hit;
    }
    if (bullet.PenetrateCount > 0) {
        return false;
    }
    // Only a wall touch moves or turns the bullet, and that has ended the frame above.
    const engine::RaycastHit2D& stop = lastHandled != nullptr ? *lastHandled : castHits.front();
    transform().Translate(engine::Vector3(heading * engine::Distance(origin, stop.point)));
    return true;
}

void NormalBullet::MoveUp(BulletBase& bullet, float MovingSpeed, engine::Vector2 heading) {
    if (!bullet.isElase && bullet.isHoming && HomingRotation(bullet)) {
        heading = transform().up();
    }
    transform().Translate(engine::Vector3(heading * MovingSpeed));
    bullet.MovedDistance += engine::Distance(bullet.BeforePos, transform().position());
}

bool NormalBullet::HomingRotation(BulletBase& bullet) {
    const float dt = engine::Time::deltaTime();
    if (bullet.HomingWaitTime > 0.0f) {
        bullet.HomingWaitTime -= dt;
        return false;
    }
    const engine::GameObject* target = NearestTargetPoint();
    if (target == nullptr) {
        return false;
    }
    const float aim = BulletCalc::GetAim(transform().position(), target->transform().position());
    const float fraction = std::clamp(dt * bullet.HomingPower, 0.0f, 1.0f);
    transform().SetRotation(engine::Mathf::NlerpAngle(transform().rotation(), aim, fraction));
    return true;
}

// Walls are not tested: a homing bullet may turn toward a point it cannot reach.
engine::GameObject* NormalBullet::NearestTargetPoint() const {
    const engine::Vector2 from = transform().position();
    float bestDistance = kHomingReach;
    engine::GameObject* nearest = nullptr;
    for (engine::GameObject* point : engine::GameObject::FindGameObjectsWithTag("EnemyTargetPoint")) {
        const float distance = engine::Distance(from, point->transform().position());
        if (distance < bestDistance) {
            bestDistance = distance;
            nearest = point;
        }
    }
    return nearest;
}

// The colours follow only the element and the size, so they are written when those or the sprite's
// colour changed: this runs for every bullet in every frame.
void NormalBullet::TrailColorSet(BulletBase& bullet) {
    if (bullet.isElase || bullet.ShowsFlightLook() || !bullet.Status) {
        return;
    }
    const engine::Color start = ElementColor(ColorStorage::ElementTrail_StartColor, bullet.BulletElement);
    if (engine::SpriteRenderer* sprite = bullet.Ren.get()) {
        sprite->color = start;
    }
    if (engine::TrailRenderer* trail = TrailRen.get()) {
        trail->startColor = start;
        trail->endColor = ElementColor(ColorStorage::ElementTrail_EndColor, bullet.BulletElement);
        trail->startWidth = 2.0f * bullet.ColSize;
    }
    bullet.RememberFlightLook();
}

void NormalBullet::BulletTypeEffect(engine::Vector2 HitPos) {
    if (!bulletbase || bulletbase->bullettype != BulletBase::BulletType::Bomb || !bulletbase->Status) {
        return;
    }
    BulletBase& bullet = *bulletbase;
    if (EffectManager::Instance) {
        EffectManager::Instance->ExplosionEffect_Emit(
            HitPos, kBlastParticleCount, bullet.BombSize * kBlastParticleScale, 0,
            ElementColor(ColorStorage::Element_ExplosionColorList_1, bullet.BulletElement));
    }
    bullet.PlayHitSE(kBlastSound, bullet.Status->ShotVolume);
    BlastDamage(HitPos);
}

// The blast ignores the re-hit list and the pass-throughs: every enemy collider in range takes it,
// so a body with several colliders in range is hit once per collider.
void NormalBullet::BlastDamage(engine::Vector2 HitPos) {
    BulletBase& bullet = *bulletbase;
    const std::vector<engine::Collider2D*> colliders =
        engine::Physics2D::OverlapCircleAll(HitPos, bullet.BombSize, bullet.EnemyHitLayer);
    if (colliders.empty()) {
        return;
    }
    const float beyondFirst = static_cast<float>(colliders.size() - 1);
    if (PlayerBase::HeldByHeroine(kBlastCriticalPerCharm)) {
        bullet.CriticalPer += std::max(0.0f, SelkaItemStatus::SelkaMods[91] * beyondFirst);
    }
    if (PlayerBase::HeldByHeroine(kBlastCriticalDamageCharm)) {
        bullet.CriticalDamage += std::max(0.0f, SelkaItemStatus::SelkaMods[92] * beyondFirst);
    }
    for (engine::Collider2D* collider : colliders) {
        engine::GameObject& object = collider->gameObject();
        DamageEnemyObject(object, *bullet.Status, bullet, bullet.BombDamagePoint,
                          object.transform().position(), false);
    }
}

}  // namespace game

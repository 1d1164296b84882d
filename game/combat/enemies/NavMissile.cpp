// The agent walks NavObj along the room's navigation grid and the visible SpriteRoot follows it,
// turning toward the way it has moved. A path is planned again only when the heroine has moved from
// the point it leads to: planning allocates, and the path to a point that stays put stays the same.
#include "game/combat/enemies/NavMissile.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/EnemyMissiles.h"
#include "game/combat/enemies/TemplateParts.h"
#include "game/combat/player/BulletCalc.h"

namespace game {

namespace {

constexpr float kContactRadius = 0.08f;
constexpr float kContactReach = 0.01f;
// Multiplied by the frame time: a 0.02 s frame closes 0.2 of the gap to the new heading.
constexpr float kHeadingTurnRate = 10.0f;    // interpolation factor per second
constexpr float kHeadingSampleSpan = 0.05f;  // distance moved before the heading is taken again

}  // namespace

// The two parts are looked up first because the agent, sprite and trail are taken from them.
// Components that are already set are kept.
void NavMissile::Awake() {
    template_parts::FindPart(gameObject(), SpriteRoot, PartNames::SpriteRoot);
    template_parts::FindPart(gameObject(), NavObj, PartNames::NavObj);
    if (!NavAgent && NavObj) {
        NavAgent = NavObj->GetComponent<engine::NavMeshAgent>();
    }
    if (!Ren && SpriteRoot) {
        Ren = SpriteRoot->GetComponent<engine::SpriteRenderer>();
    }
    if (!TrailRen && SpriteRoot) {
        TrailRen = SpriteRoot->GetComponent<engine::TrailRenderer>();
    }
}

// A reused missile must not draw its trail from where it last exploded.
void NavMissile::OnEnable() {
    ++ActiveCount;
    if (TrailRen) {
        TrailRen->Clear();
    }
}

// Pairs with the increment in OnEnable, so a missile waiting switched off in the pool is not
// counted.
void NavMissile::OnDisable() {
    --ActiveCount;
}

void NavMissile::ParamSet(engine::GameObject* SetShotEnemy, engine::Vector3 SetPos, int SetAttack,
                          int SetElement, float SetBulletSpeed, float SetExplosionSize, int SetLife,
                          float SetSize) {
    if (NavObj) {
        NavObj->transform().SetPosition(SetPos);
    }
    if (NavAgent) {
        // Aiming the agent at its own start replaces the destination of the last flight. Steer
        // then finds the heroine somewhere else and plans a fresh path to her.
        NavAgent->SetDestination(SetPos);
    }
    if (SpriteRoot) {
        SpriteRoot->transform().SetPosition(SetPos);
    }
    // Must be cleared on reuse: left true, it would send the missile back to the pool at its first
    // Update and make Explode do nothing.
    isElase = false;
    BeforeFramePos = transform().position();
    ShotEnemy = SetShotEnemy;
    Attack = SetAttack;
    BulletElement = enemy_missiles::KnownElement(SetElement, "NavMissile");
    BulletSpeed = SetBulletSpeed;
    ExplosionSize = SetExplosionSize;
    Life = SetLife;
    transform().SetLocalScale(engine::Vector3(SetSize, SetSize, SetSize));
    enemy_missiles::LaunchBurst(transform().position(), ExplosionSize, BulletElement);
    if (SpriteRoot && attack_hits::HeroineExists()) {
        SpriteRoot->transform().SetRotation(BulletCalc::GetAim(SetPos, attack_hits::HeroinePosition()));
    }
}

// A Life of 3 takes three hits. Hits that land after the last one change nothing more, because
// Explode ignores repeats.
void NavMissile::OnDamage() {
    --Life;
    if (Life <= 0) {
        Explode();
    }
}

void NavMissile::Update() {
    if (attack_hits::OwnerGone(ShotEnemy, true)) {
        Explode();
    }
    // Reached in the same frame when the owner is gone, but in the following Update when contact
    // set the flag, since TestContact runs further down.
    if (isElase) {
        attack_hits::ReturnToPool(gameObject());
        return;
    }
    enemy_missiles::FlightLook(Ren.get(), TrailRen.get(), BulletElement);
    Steer();
    TestContact();
    Head(engine::Time::deltaTime());
}

// Steering moves SpriteRoot and not this object, so the blast has to be placed at the sprite. This
// object's own position is only the fallback.
engine::Vector2 NavMissile::SpritePosition() const {
    return SpriteRoot ? SpriteRoot->transform().position() : transform().position();
}

// isElase allows one blast per flight, even when a shot and a contact come in the same frame.
void NavMissile::Explode() {
    if (isElase) {
        return;
    }
    enemy_missiles::Explode(SpritePosition(), ExplosionSize, Attack, BulletElement, Ren.get());
    isElase = true;
}

void NavMissile::Steer() {
    if (NavAgent) {
        NavAgent->SetSpeed(BulletSpeed);
        const engine::Vector2 heroine = attack_hits::HeroinePosition();
        // An agent without a path gets one even if its destination already matches. With no
        // heroine, the agent keeps its last destination.
        if (attack_hits::HeroineExists() && (!NavAgent->hasPath() || NavAgent->destination() != heroine)) {
            NavAgent->SetDestination(heroine);
        }
    }
    if (SpriteRoot && NavObj) {
        const engine::Vector3 agent = NavObj->transform().position();
        // Only x and y are taken from the agent; the sprite stays at depth 0.
        SpriteRoot->transform().SetPosition({agent.x, agent.y, 0.0f});
    }
}

void NavMissile::TestContact() {
    if (!SpriteRoot) {
        return;
    }
    const engine::Transform& sprite = SpriteRoot->transform();
    // Casts along the sprite's up direction, which Head set in an earlier frame, and covers about
    // 0.08 + 0.01 = 0.09 units ahead. A hit must be on HitLayer and also carry the tag.
    const engine::RaycastHit2D hit = engine::Physics2D::CircleCast(sprite.position(), kContactRadius,
                                                                   sprite.up(), kContactReach, HitLayer);
    if (hit && hit.collider->CompareTag("PlayerHitBox")) {
        attack_hits::HurtHeroine(Attack, BulletElement);
        Explode();
    }
}

// The heading runs from a remembered point to the sprite, and that point moves up only after more
// than 0.05 units. At the default speed of 0.15 a 0.02 s frame covers just 0.003 units, too little
// for a steady direction; the point is renewed about every third of a second.
void NavMissile::Head(float dt) {
    if (!SpriteRoot) {
        return;
    }
    engine::Transform& sprite = SpriteRoot->transform();
    const engine::Vector3 here = sprite.position();
    const float heading = BulletCalc::GetAim(BeforeFramePos, here);
    sprite.SetRotation(engine::Mathf::NlerpAngle(sprite.rotation(), heading, dt * kHeadingTurnRate));
    if (engine::Distance(engine::Vector2(here), engine::Vector2(BeforeFramePos)) > kHeadingSampleSpan) {
        BeforeFramePos = here;
    }
}

}  // namespace game

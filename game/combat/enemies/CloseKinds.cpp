/*
 * Measures how near the heroine is to an enemy's hit centre and spins the enemy's effect parts. No
 * state is kept here: each turn is added to the part's own rotation, so callers pass the frame's
 * time every frame.
 */
#include "game/combat/enemies/CloseKinds.h"

#include "engine/core/Transform.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/combat/enemies/EnemyBase.h"

namespace game::close_kinds {

namespace {

constexpr float kEffectSpinDegreesPerSecond = 500.0f;

}  // namespace

engine::Vector2 HitCentre(const EnemyBase& core) {
    return core.SpriteRoot ? engine::Vector2(core.SpriteRoot->transform().position()) : core.BodyPosition();
}

bool HeroineWithin(const EnemyBase& core, float radius) {
    return attack_hits::HeroineExists() &&
           engine::Distance(attack_hits::HeroinePosition(), HitCentre(core)) <= radius;
}

void AttackEffectRotate(const std::vector<engine::Ref<engine::GameObject>>& parts, float frameTime) {
    float sign = 1.0f;
    for (const engine::Ref<engine::GameObject>& part : parts) {
        if (part) {
            engine::Transform& turned = part->transform();
            turned.SetLocalRotation(turned.localRotation() + sign * kEffectSpinDegreesPerSecond * frameTime);
        }
        // The sign flips for an empty entry too, so a part's direction depends on its index alone.
        sign = -sign;
    }
}

}  // namespace game::close_kinds

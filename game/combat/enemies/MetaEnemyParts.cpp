// The walk tints every part it passes through: blue for a part it reached, red for one it found
// switched off, so a check can be read off the sprites.
#include "game/combat/enemies/MetaEnemyParts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace game {

namespace {

constexpr float kWalkTint = 0.3f;

bool isSwitchedOn(const MetaEnemyParts& part) {
    return part.gameObject().activeSelf();
}

}  // namespace

void MetaEnemyParts::Awake() {
    enemybase_light = GetComponent<EnemyBase_Light>();
    TestRen = GetComponent<engine::SpriteRenderer>();
    FindAdjacentParts();
}

void MetaEnemyParts::FindAdjacentParts() {
    const engine::LayerMask enemyLayer{1u << engine::LayerMask::kEnemyLayer};
    for (engine::Collider2D* collider :
         engine::Physics2D::OverlapCircleAll(transform().position(), AdjacentSize, enemyLayer)) {
        engine::GameObject& touching = collider->gameObject();
        if (&touching == &gameObject()) {
            continue;
        }
        if (MetaEnemyParts* neighbour = touching.GetComponent<MetaEnemyParts>()) {
            AdjacentPartsList.emplace_back(neighbour);
        }
    }
}

bool MetaEnemyParts::isJointCheck() const {
    for (const engine::Ref<MetaEnemyParts>& neighbour : AdjacentPartsList) {
        if (neighbour && isSwitchedOn(*neighbour)) {
            return true;
        }
    }
    return false;
}

void MetaEnemyParts::DisConnectCheck() {
    for (const engine::Ref<MetaEnemyParts>& link : AdjacentPartsList) {
        MetaEnemyParts* neighbour = link.get();
        if (neighbour == nullptr) {
            continue;
        }
        const bool isOn = isSwitchedOn(*neighbour);
        neighbour->isDisconnect = !isOn;
        if (isOn && !neighbour->isCheckOut) {
            neighbour->isCheckOut = true;
            neighbour->DisConnectCheck();
        }
    }
    if (!TestRen) {
        return;
    }
    // Each check starts from black, and the anchor is walked twice when a neighbour leads back to it:
    // setting the tint rather than adding it gives every part one tint per check.
    if (isDisconnect) {
        TestRen->color.r = kWalkTint;
    }
    if (isCheckOut) {
        TestRen->color.b = kWalkTint;
    }
}

void MetaEnemyParts::PartsDestroy() {
    if (enemybase_light) {
        enemybase_light->Elase();
    }
}

}  // namespace game

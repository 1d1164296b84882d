#include "game/combat/enemies/EnemyObj.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/EnemyBase_Light.h"

namespace game {

namespace {

// Every player hit looks for the link; comparing exact types decides what a dynamic_cast would, as the
// class is final, at a fraction of the cost of a cast failing on each component before it.
EnemyObj* LinkOf(const engine::GameObject& target) {
    static_assert(std::is_final_v<EnemyObj>);
    for (const std::unique_ptr<engine::Component>& component : target.components()) {
        if (component != nullptr && typeid(*component) == typeid(EnemyObj)) {
            return static_cast<EnemyObj*>(component.get());
        }
    }
    return nullptr;
}

}  // namespace

void EnemyObj::Awake() {
    if (!enemybase) {
        enemybase = GetComponentInParent<EnemyBase>();
    }
}

void DamageEnemyObject(engine::GameObject& target, GunsStatus& status, BulletBase& bulletbase, int Damage,
                       engine::Vector2 HitPos, bool isCritical) {
    if (EnemyObj* link = LinkOf(target)) {
        if (link->enemybase) {
            link->enemybase->OnDamage(status, bulletbase, Damage, HitPos, isCritical);
        }
    } else if (EnemyBase_Light* light = target.GetComponent<EnemyBase_Light>()) {
        light->OnDamage();
    }
}

}  // namespace game

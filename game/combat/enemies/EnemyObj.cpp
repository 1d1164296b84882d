/*
 * Carries a bullet's hit from the collider object it touched to the enemy core, through a link
 * that Awake fills from the parents when it is unset.
 */
#include "game/combat/enemies/EnemyObj.h"

#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/EnemyBase_Light.h"

namespace game {

void EnemyObj::Awake() {
    if (!enemybase) {
        enemybase = GetComponentInParent<EnemyBase>();
    }
}

void DamageEnemyObject(engine::GameObject& target, GunsStatus& status, BulletBase& bulletbase, int Damage,
                       engine::Vector2 HitPos, bool isCritical) {
    // A link without a core swallows the hit; the light target is looked for only where there is
    // no link.
    if (EnemyObj* link = target.GetComponent<EnemyObj>()) {
        if (link->enemybase) {
            link->enemybase->OnDamage(status, bulletbase, Damage, HitPos, isCritical);
        }
    } else if (EnemyBase_Light* light = target.GetComponent<EnemyBase_Light>()) {
        light->OnDamage();
    }
}

}  // namespace game

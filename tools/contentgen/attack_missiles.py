"""The homing missile and the navigation missile (placeholder sprites).

Each carries a light target the heroine's bullets hit: tag "Enemy" on the enemy layer, a collider and an
invincible `EnemyBase_Light`, which passes every hit on to the missile, whose own life decides when it
explodes. The homing missile's target sits on its own object (the light target looks for the missile
there); the navigation missile's on its `SpriteRoot`, which follows the agent on `NavObj`.
"""

from contentgen.attack_slots import ENEMY_LAYER, slot_template
from contentgen.common import component, template

MISSILE_TARGET = 1
NAV_MISSILE_TARGET = 2
TRAIL = {"time": 0.3, "startWidth": 0.08, "endWidth": 0.0, "minVertexDistance": 0.02}


def light_target(object_type):
    return [component("CircleCollider2D"),
            component("EnemyBase_Light", {"objecttype": object_type, "isInvinsible": True})]


def look(sprite):
    return [component("SpriteRenderer", {"sprite": sprite}), component("TrailRenderer", TRAIL)]


def homing_missile():
    stated = template(components=[*look("Sprite/EnemyMissile/PlaceholderHomingMissile"),
                                  component("EnemyHomingMissile"), *light_target(MISSILE_TARGET)])
    stated["tag"] = "Enemy"
    stated["layer"] = ENEMY_LAYER
    stated["children"] = [{"name": "MakerRoot", "children": [
        {"name": "Maker", "active": False,
         "components": [component("SpriteRenderer", {"sprite": "Sprite/EnemyMissile/PlaceholderMarker"})]}]}]
    return stated


def nav_missile():
    stated = template(components=[component("NavMissile")])
    stated["children"] = [
        {"name": "NavObj", "components": [component("NavMeshAgent")]},
        {"name": "SpriteRoot", "tag": "Enemy", "layer": ENEMY_LAYER,
         "components": [*look("Sprite/EnemyMissile/PlaceholderNavMissile"), *light_target(NAV_MISSILE_TARGET)]},
    ]
    return stated


def templates():
    return {
        slot_template("EnemyHomingMissile"): homing_missile(),
        slot_template("NavMissile"): nav_missile(),
    }

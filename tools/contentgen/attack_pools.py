"""The run scene's attack pools and the enemy bullet (placeholder sprites and pool sizes)."""

from contentgen.attack_slots import ATTACK_POOLS, ENEMY_BULLET, SLOT_TEMPLATES, slot_template
from contentgen.common import component, template

ELEMENT_COUNT = 5
SPRITE_IDS_BY_ELEMENT = {element: (0, 1, 2) if element < 2 else (0, 1) for element in range(ELEMENT_COUNT)}
FRAMES_PER_LOOK = 4
SQUARE_BOMB_FRAMES = 4
# Instances of each slot's template made in advance, in slot order: many of what a boss sets by the
# dozen (warning lines, explosions, delayed bombs), a few of the rest.
PRE_POOL_COUNTS = [20, 20, 10, 5, 10, 10, 5, 10, 5, 5, 20, 20]
BULLET_TRAIL = {"time": 0.15, "startWidth": 0.08, "endWidth": 0.0, "minVertexDistance": 0.02}


def look_frames(element, sprite_id):
    return [f"Sprite/EnemyBullet/PlaceholderE{element}_S{sprite_id}_{frame:03d}" for frame in range(FRAMES_PER_LOOK)]


def sprite_lists():
    # The pool's fields in their declared order: id 0 for every element, then id 1, then id 2.
    return {f"Element{element}_Sprite_{sprite_id}": look_frames(element, sprite_id)
            for sprite_id in range(3) for element in range(ELEMENT_COUNT)
            if sprite_id in SPRITE_IDS_BY_ELEMENT[element]}


def attack_pools():
    return {"name": "AttackPools", "children": [
        {"name": "ObjectPool", "components": [component("ObjectPool", {
            "PrePoolObj": SLOT_TEMPLATES, "PrePoolObj_Count": PRE_POOL_COUNTS})]},
        {"name": "EnemyBulletPool", "components": [component("EnemyBulletPool", {
            "Bullet": ENEMY_BULLET, **sprite_lists()})]},
        {"name": "EnemyAttackManager", "components": [component("EnemyAttackManager", {
            "SquareBombSprite": [f"Sprite/SquareBomb/PlaceholderCount_{frame:03d}"
                                 for frame in range(SQUARE_BOMB_FRAMES)]})]},
    ]}


def templates():
    return {
        slot_template("EnemyBullet"): template(components=[
            component("SpriteRenderer", {"sprite": look_frames(0, 0)[0]}),
            component("TrailRenderer", BULLET_TRAIL),
            component("EnemyBullet")]),
        ATTACK_POOLS: attack_pools(),
    }

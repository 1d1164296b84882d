"""The melee, bomber and stinger kinds of ordinary enemies: what an enemy id adds to its file (placeholder
values and looks).

Each kind finds its parts by child name: the melee kind its slash effect "MeleeEffectRoot" with the
spinning parts "MeleeEffect_0" and "MeleeEffect_1" below it, the bomber its wall probe "ShotRadObj",
the stinger its spinning parts "MeleeEffect_0" and "MeleeEffect_1". The stinger flies by itself, so
its core's AI is switched off: the chase would hold its body on the navigation agent.
"""

from contentgen.common import component

SPRITES = "Sprite/Enemy"
BOMB_PLACEMENTS = 6  # Enemy_Bomb.EnemyType, Single_Snipe 0 to RandomWall 5
# Bomber ids that share a placement. Small bombers are every sixth id from 5, large ones every fourth
# from 2; with this period the two sizes together use all six placements.
PLACEMENT_PERIOD = 4
WALL_BOMBS = 3  # explosions of one RandomWall placing


def effect_part(index):
    return {"name": f"MeleeEffect_{index}",
            "components": [component("SpriteRenderer", {"sprite": f"{SPRITES}/PlaceholderMeleeSlash"})]}


def melee(size, index):
    return {"components": [component("Enemy_MeleeType", {"AttackSize": 0.3, "AttackSpeed": 2.0})],
            "children": [{"name": "MeleeEffectRoot", "children": [effect_part(0), effect_part(1)]}]}


def bomber(size, index):
    placement = (index // PLACEMENT_PERIOD) % BOMB_PLACEMENTS
    return {"components": [component("Enemy_Bomb", {"enemytype": placement, "ShotCount": WALL_BOMBS})],
            "children": [{"name": "ShotRadObj"}]}


def stinger(size, index):
    return {"components": [component("EnemyBase", {"isUseAI": False}), component("Enemy_Stinger", {"AttackSize": 0.2})],
            "children": [effect_part(0), effect_part(1)]}

"""The circle explosion, the square bomb and the delayed invisible bomb (placeholder looks).

The circle is the root's own sprite, grown by the root's scale; its children are found by name: the
countdown ring "Ring", the crackling line to the owner "LineRen" and the cross sign "ExaSigh", hidden
until an explosion with the cross option shows it. None of them has a collider: each attack finds the
heroine by its own point or box test, so their layer only says what they belong to.
"""

from contentgen.attack_slots import ENEMY_LAYER, slot_template
from contentgen.common import component, template

SPRITES = "Sprite/Attack"


def sprite(name):
    return component("SpriteRenderer", {"sprite": f"{SPRITES}/{name}"})


def circle_explosion():
    return {
        **template(components=[component("CircleExplosion"), sprite("PlaceholderExplosionCircle")]),
        "layer": ENEMY_LAYER,
        "children": [
            {"name": "Ring", "components": [sprite("PlaceholderExplosionRing")]},
            {"name": "LineRen", "components": [component("LineRenderer")]},
            {"name": "ExaSigh", "active": False, "components": [sprite("PlaceholderExplosionCross")]},
        ],
    }


def square_bomb():
    # The countdown frames are the factory's list; the template starts on the first of them.
    first_frame = component("SpriteRenderer", {"sprite": "Sprite/SquareBomb/PlaceholderCount_000"})
    return {
        **template(components=[component("SquareBomb"), first_frame]),
        "layer": ENEMY_LAYER,
    }


def invisible_delay_bomb():
    return {**template(components=[component("InvisibleDelayBomb")]), "layer": ENEMY_LAYER}


def templates():
    return {
        slot_template("CircleExplosion"): circle_explosion(),
        slot_template("SquareBomb"): square_bomb(),
        slot_template("InvisibleDelayBomb"): invisible_delay_bomb(),
    }

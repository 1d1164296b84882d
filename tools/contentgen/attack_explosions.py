"""The circle explosion, the square bomb and the delayed invisible bomb."""

from contentgen.attack_slots import slot_template
from contentgen.common import component, template


def templates():
    return {
        slot_template("CircleExplosion"): template(components=[component("CircleExplosion")]),
        slot_template("SquareBomb"): template(components=[component("SquareBomb")]),
        slot_template("InvisibleDelayBomb"): template(components=[component("InvisibleDelayBomb")]),
    }

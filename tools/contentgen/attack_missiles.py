"""The homing missile and the navigation missile."""

from contentgen.attack_slots import slot_template
from contentgen.common import component, template


def templates():
    return {
        slot_template("EnemyHomingMissile"): template(components=[component("EnemyHomingMissile")]),
        slot_template("NavMissile"): template(components=[component("NavMissile")]),
    }

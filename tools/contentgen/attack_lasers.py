"""The beam laser and the line laser."""

from contentgen.attack_slots import slot_template
from contentgen.common import component, template


def templates():
    return {
        slot_template("EnemyLaser"): template(components=[component("EnemyLaser")]),
        slot_template("ArtirayLaser"): template(components=[component("ArtirayLaser")]),
    }

"""The run scene's attack pools and the enemy bullet."""

from contentgen.attack_slots import slot_template
from contentgen.common import component, template


def templates():
    return {
        slot_template("EnemyBullet"): template(components=[component("EnemyBullet")]),
    }

"""The ground wave, the wave bullet and the trap."""

from contentgen.attack_slots import slot_template
from contentgen.common import component, template


def templates():
    return {
        slot_template("WaveBomb"): template(components=[component("WaveBomb")]),
        slot_template("WaveBombBullet"): template(components=[component("WaveBombBullet")]),
        slot_template("TrapBullet"): template(components=[component("TrapBullet")]),
    }

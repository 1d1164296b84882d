"""The attack warning line and the warning ring."""

from contentgen.attack_slots import slot_template
from contentgen.common import component, template


def templates():
    return {
        slot_template("AttackLineEffect"): template(components=[component("AttackLineEffect")]),
        slot_template("EXEffect"): template(components=[component("EXEffect")]),
    }

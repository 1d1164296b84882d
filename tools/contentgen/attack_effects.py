"""The attack warning line, the warning ring and the destruction sequence (placeholder looks)."""

from contentgen.attack_slots import ATTACKS, slot_template
from contentgen.common import component, template

POLI_CRUSTER_EFFECT = f"{ATTACKS}/PoliCrusterEffect"


def sprite_child(name, sprite, children=()):
    stated = {"name": name, "components": [component("SpriteRenderer", {"sprite": sprite})]}
    if children:
        stated["children"] = list(children)
    return stated


def warning_line():
    markers = {"name": "LineRoot",
               "children": [sprite_child("SquareLine", "AttackLine_Square"),
                            sprite_child("DeltaLine", "AttackLine_Delta"),
                            sprite_child("PurpleLine", "AttackLine_Purple")]}
    stated = template(components=[component("LineRenderer"), component("AttackLineEffect")])
    stated["children"] = [markers]
    return stated


def warning_ring():
    stated = template(components=[component("EXEffect")])
    stated["children"] = [sprite_child("OutCircle1", "EXEffect_OutCircle"),
                          sprite_child("OutCircle2", "EXEffect_OutCircle"),
                          sprite_child("InCircle", "EXEffect_InCircle")]
    return stated


# Its flare starts dark and only the sequence lights it. No follow-up effect is named: nothing placeholder
# could end itself after it was spawned.
def destruction_sequence():
    stated = template(components=[component("PoliCrusterEffect")])
    flare = component("Light2D", {"intensity": 0.0, "radius": 2.0})
    stated["children"] = [{"name": "Particle1", "components": [component("ParticleSystem")]},
                          {"name": "Lens1", "components": [flare]}]
    return stated


def templates():
    return {
        slot_template("AttackLineEffect"): warning_line(),
        slot_template("EXEffect"): warning_ring(),
        POLI_CRUSTER_EFFECT: destruction_sequence(),
    }

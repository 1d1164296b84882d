"""The ground wave, the wave bullet, the trap, the boss marker and the timed ring (placeholder looks).

Each attack finds its parts as children named after them; a template cannot state a child's placement,
so every part starts at its attack's origin and the attack places, turns and scales it in play.
"""

from contentgen.attack_slots import ATTACKS, slot_template
from contentgen.common import component

ELEMENT_COUNT = 5
TRAP_SPINNING_PARTS = 2  # an even number: neighbours spin against each other and keep their direction


def part(name, components=()):
    stated = {"name": name}
    if components:
        stated["components"] = list(components)
    return stated


def sprite_part(name, sprite):
    return part(name, [component("SpriteRenderer", {"sprite": sprite})])


def wave_bomb():
    return {"components": [component("WaveBomb", {"Attack": 15, "MoveMaginSet": 0.12, "ElaseTime": 1.5})],
            "children": [part("Particle", [component("ParticleSystem")])]}


def wave_bomb_bullet():
    lines = [part(f"PreHitLine_{index}", [component("LineRenderer")]) for index in range(3)]
    return {"components": [component("WaveBombBullet", {"Attack": 10, "BulletSpeed": 1, "WaveDelayTime": 0.1})],
            "children": [sprite_part("Ren", "PlaceholderWaveBombBullet"), part("RadObj"), part("RadObj_2"),
                         sprite_part("PreHitObj", "PlaceholderWaveBombLanding"), *lines]}


def trap_bullet():
    spinning = [sprite_part(f"RotateObj_{index}", f"PlaceholderTrapBlade_{index}")
                for index in range(TRAP_SPINNING_PARTS)]
    looks = [sprite_part(f"ElementRoot_{element}", f"PlaceholderTrapLook_{element}")
             for element in range(ELEMENT_COUNT)]
    return {"components": [component("TrapBullet", {"RotateSpeed": 700, "Attack": 20, "Size": 1,
                                                    "ActiveTime": 5})],
            "children": [*spinning, *looks]}


def gimmick_maker():
    return {"components": [component("GimmickMaker", {"HitSize": 0.16})],
            "children": [sprite_part("Ren", "PlaceholderGimmickMarker"), part("LineRen", [component("LineRenderer")])]}


def in_circle_gimick():
    rings = [sprite_part(name, f"Placeholder{name}") for name in ("Ring_Base1", "Ring_Base2", "Ring_Time")]
    return {"components": [component("InCircleGimick", {"CircleSize": 1, "ElaseDis": 5, "BulletRotate": 2})],
            "children": [*rings, part("LineRen", [component("LineRenderer")])]}


def templates():
    return {
        slot_template("WaveBomb"): wave_bomb(),
        slot_template("WaveBombBullet"): wave_bomb_bullet(),
        slot_template("TrapBullet"): trap_bullet(),
        f"{ATTACKS}/GimmickMaker": gimmick_maker(),  # not pooled: a boss keeps its markers as children
        f"{ATTACKS}/InCircleGimick": in_circle_gimick(),
    }

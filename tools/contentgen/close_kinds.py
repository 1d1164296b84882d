"""The melee, bomber and stinger kinds of ordinary enemies: what an enemy id adds to its file."""

from contentgen.common import component


def melee(size, index):
    return {"components": [component("Enemy_MeleeType")], "children": []}


def bomber(size, index):
    return {"components": [component("Enemy_Bomb")], "children": []}


def stinger(size, index):
    return {"components": [component("Enemy_Stinger")], "children": []}

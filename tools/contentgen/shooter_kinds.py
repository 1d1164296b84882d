"""The shooter kind of ordinary enemies: what an enemy id adds to its file."""

from contentgen.common import component


def shooter(size, index):
    return {"components": [component("Enemy_ShotType")], "children": []}

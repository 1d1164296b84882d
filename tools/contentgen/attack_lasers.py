"""The beam laser and the line laser. Each draws with the line renderer on its root; the beam's
countdown crossbar is the line renderer of the child "MakerLine", which the laser finds by name."""

from contentgen.attack_slots import slot_template
from contentgen.common import component, template

BEAM_MARKER = "MakerLine"


def templates():
    beam = template(components=[component("LineRenderer"), component("EnemyLaser")])
    beam["children"] = [{"name": BEAM_MARKER, "components": [component("LineRenderer")]}]
    return {
        slot_template("EnemyLaser"): beam,
        slot_template("ArtirayLaser"): template(components=[component("LineRenderer"), component("ArtirayLaser")]),
    }

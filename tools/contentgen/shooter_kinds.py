"""The shooter kind of ordinary enemies: what an enemy id adds to its file.

Placeholder values: an id takes its projectile kind from id mod 5 and its burst pattern from
(id // 2) mod 4, so that the shooters of either size list hold every kind and every pattern; some ids
fire sets, turn their aim between bursts or shoot from two muzzles in turn.
"""

from contentgen.common import component

SHOT_SOUND = "Sounds/SE/SE_05_Shot"

NORMAL_BULLET, WAVE_BOMB_BULLET, LASER, MISSILE, NAV_MISSILE = range(5)  # Enemy_ShotType.BulletType
BASIC_SHOT, SPREAD_SHOT, CROSS_SHOT, N_RAD = range(4)  # Enemy_ShotType.ShotMode
KIND_COUNT, PATTERN_COUNT = 5, 4

PATTERN_FIELDS = {
    BASIC_SHOT: {"MaxShotCount": 3, "ShotDelay": 0.2},
    SPREAD_SHOT: {"BurstCount": 3, "RandomRad": 15.0},
    CROSS_SHOT: {"MaxShotCount": 2, "ShotDelay": 0.4},
    N_RAD: {"BurstCount": 4, "WayRad": 30.0},
}
# A kind's fields come after its pattern's: lasers and navigation missiles fire one burst a set.
KIND_FIELDS = {
    NORMAL_BULLET: {"Attack": 10, "Speed": 3.0, "RandomSpeed": 0.3, "ElaseDistance": 10.0},
    WAVE_BOMB_BULLET: {"Attack": 12, "Speed": 2.0},
    LASER: {"Attack": 15, "Laser_Size": 0.2, "Laser_ShotTime": 1.5, "Laser_ShotEndTime": 0.5, "MaxShotCount": 1},
    MISSILE: {"Attack": 12, "Speed": 1.5, "AddSpeed": 0.5, "RotateSpeed": 2.0},
    NAV_MISSILE: {"Attack": 15, "Speed": 1.0, "MaxShotCount": 1},
}
LARGE_BULLET_PERIOD = 7  # bullet shooters of id 0, 7, 14, ... fire large bullets, which leave traps
SET_PERIOD = 4  # ids 3, 7, 11, ... fire two sets, aiming again for the second
TURNING_PERIOD = 6  # ids 1, 7, 13, ... turn their aim halfway to the heroine after every burst
MUZZLE_PERIOD = 3  # ids 0, 3, 6, ... shoot from two muzzles in turn
MUZZLES = [(-0.2, 0.2), (0.2, 0.2)]


def kind_of(index):
    return index % KIND_COUNT


def pattern_of(index):
    return (index // 2) % PATTERN_COUNT


def shooter_fields(index):
    kind, pattern = kind_of(index), pattern_of(index)
    fields = {"bullettype": kind, "shotmode": pattern, "AttackSE": SHOT_SOUND,
              **PATTERN_FIELDS[pattern], **KIND_FIELDS[kind]}
    if kind == NORMAL_BULLET and index % LARGE_BULLET_PERIOD == 0:
        fields["BulletSpriteID"] = 1
    if index % SET_PERIOD == SET_PERIOD - 1:
        fields.update({"SetMaxShotCount": 2, "SetShotTime": 0.5, "isSetReAim": True})
    if index % TURNING_PERIOD == 1:
        fields.update({"isShotRotate": True, "isShotRotateRad": 0.5})
    return fields


def muzzles(index):
    if index % MUZZLE_PERIOD != 0:
        return []
    return [{"name": f"ShotPoint_{number}", "components": [component("MapPlacement", {"x": x, "y": y})]}
            for number, (x, y) in enumerate(MUZZLES)]


def shooter(size, index):
    return {"components": [component("Enemy_ShotType", shooter_fields(index))], "children": muzzles(index)}

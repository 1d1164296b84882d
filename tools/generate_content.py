#!/usr/bin/env python3
"""Writes the placeholder catalogue, its template files, the room templates and the text tables under content/
(Python 3 standard library only).

Run by hand from the repository root (python3 tools/generate_content.py) and commit the output.
The output is deterministic: the same script always writes the same bytes. Every entry is a
placeholder, sized to the item ids the game uses, until real content replaces it.
"""

import json
import pathlib
import re

from contentgen import (attack_effects, attack_explosions, attack_lasers, attack_missiles, attack_pools,
                        attack_waves_traps)
from contentgen.close_kinds import bomber, melee, stinger
from contentgen.common import component, template
from contentgen.shooter_kinds import shooter
from contentgen.soul_pod import soul_pod_rows

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
CATALOGUE = CONTENT / "Catalogue" / "ItemResourceStorage.json"
TEXT_TABLES = CONTENT / "TextTables"
ITEM_PARAM_COMMANDS = ROOT / "game" / "core" / "ItemParamCommands.h"

CHARM_COUNT = 162
CHIP_COUNT = 69
GUN_COUNT = 38  # red and blue guns 0 to 37
ACHIEVEMENT_COUNT = 66
MAP_OBJECT_COUNT = 16  # by room kind, then 14 the extra object and 15 the first common skill's
SMALL_ENEMY_COUNT = 31
LARGE_ENEMY_COUNT = 17

SHOT_NONE, SHOT_SNIPE, SHOT_ALLWAYS, SHOT_CHARGE, SHOT_ITEM, SHOT_PASSIVE = 0, 1, 2, 3, 4, 5


def sprites(folder, prefix, count):
    return [f"Sprite/{folder}/{prefix}_{index:03d}" for index in range(count)]


# Template files: every gun and chip inherits the shared gun base through its kind's base and states
# only what differs from them. A kind's base carries its behaviour, its bullet and the empty "BulletPool"
# child that the gun fills with its bullets when it starts.
TEMPLATES = "Templates"
GUN_BASE = f"{TEMPLATES}/Guns/PlaceholderGun"
RED_GUN_BASE = f"{TEMPLATES}/Guns/PlaceholderRedGun"
BLUE_GUN_BASE = f"{TEMPLATES}/Guns/PlaceholderBlueGun"
CHIP_BASE = f"{TEMPLATES}/Guns/PlaceholderChip"
RED, BLUE, GREEN = 0, 1, 2  # bullet elements

# Bullets: one kind per element, and a bomb kind of it that blasts where a hit registers.
BULLETS = f"{TEMPLATES}/Bullets"
BULLET_BASE = f"{BULLETS}/PlaceholderBullet"
ELEMENT_NAMES = {RED: "Red", BLUE: "Blue", GREEN: "Green"}
NORMAL, BOMB = 0, 1  # BulletBase.BulletType
BLAST_ON_HIT = 1  # NormalBullet.GimmickType isHit
BULLET_TRAIL = {"time": 0.2, "endWidth": 0.0, "minVertexDistance": 0.02}


def bullet_path(element, kind=NORMAL):
    return f"{BULLETS}/Placeholder{ELEMENT_NAMES[element]}{'Bomb' if kind == BOMB else ''}Bullet"


def bullet_templates():
    bullets = {BULLET_BASE: template(components=[
        component("BulletBase", {"SoundID": 0, "bullettype": NORMAL}), component("NormalBullet"),
        component("SpriteRenderer"), component("TrailRenderer", BULLET_TRAIL)])}
    for element, name in ELEMENT_NAMES.items():
        bullets[bullet_path(element)] = template(
            BULLET_BASE, [component("SpriteRenderer", {"sprite": f"Bullet_{name}"})])
        bullets[bullet_path(element, BOMB)] = template(
            bullet_path(element), [component("BulletBase", {"bullettype": BOMB}),
                                   component("NormalBullet", {"gimmicktype": BLAST_ON_HIT})])
    return bullets


# Sounds are the audio content's placeholder clips: the shot and the second sound some gimmicks play, the
# hit and, for a gun with a bomb bullet, the blast (its HitSE entry 1), and the low-gauge warning.
SOUNDS = "Sounds/SE"
SHOT_SOUNDS = [f"{SOUNDS}/SE_05_Shot", f"{SOUNDS}/SE_09_Charge"]
HIT_SOUND, BLAST_SOUND = f"{SOUNDS}/SE_06_Strike", f"{SOUNDS}/SE_04_Explosion"
LOW_GAUGE_SOUND = f"{SOUNDS}/SE_02_Refuse"
GUN_POOL, CHIP_POOL, SECOND_BULLET_POOL = 20, 10, 5  # bullets made ahead per template

SHARED_GUN_STATS = {
    "UpgradeLv": 0,
    "GunMods": [],
    "ModsAddCount": 0,
    "CriticalPer": 5.0,
    "CriticalDamage": 1.5,
    "ElementDebuffPer": 10.0,
    "ElementDebuffPer_Bomb": 5.0,
    "BulletSpeed": 6.0,
    "ElaseDistance": 10.0,
    "DamageDownDistance": 3.0,
    "BombSize": 0.5,
    "ShotSE": SHOT_SOUNDS,
    "HitSE": [HIT_SOUND],
    "LowBulletSE": LOW_GAUGE_SOUND,
}
KIND_STATS = {
    RED_GUN_BASE: {"shottype": SHOT_SNIPE, "BulletElement": RED, "Bullet": [bullet_path(RED)],
                   "BulletPoolingCount": [GUN_POOL]},
    BLUE_GUN_BASE: {"shottype": SHOT_ALLWAYS, "BulletElement": BLUE, "Bullet": [bullet_path(BLUE)],
                    "BulletPoolingCount": [GUN_POOL]},
    CHIP_BASE: {"shottype": SHOT_NONE, "BulletElement": GREEN, "Bullet": [bullet_path(GREEN)],
                "BulletPoolingCount": [CHIP_POOL]},
}
KIND_BEHAVIOURS = {RED_GUN_BASE: "Red_BasicGun", BLUE_GUN_BASE: "Blue_0_BlueStandard", CHIP_BASE: "GreenGun"}

# Gun and chip ids whose behaviour has a gimmick of its own, and those that fire a second bullet template
# (a charged or special shot) besides their first.
RED_GIMMICKS = [4, 5, 15, 16, 18, 19, 21, 23, 26, 27, 28, 29]
RED_CHARGE_GUNS = [18, 27, 28]
BLUE_SNIPE_PERIOD = 4  # blue guns of id 3, 7, 11, ... fire only while an enemy is on their line
BLUE_GIMMICKS = [7, 8, 9, 10, 13, 14, 15]
CHIP_GIMMICKS = [18, 47, 48, 49]
SECOND_BULLETS = {"Red": {18: NORMAL, 27: BOMB, 28: NORMAL}, "Blue": {14: NORMAL}, "Chip": {18: BOMB}}
BOMB_GUN_PERIOD = 7  # guns and shooting chips of id 6, 13, 20, ... fire bomb bullets

# Chips: the buff chips raise the companion's next-shot buffs, the passive chips its passive flags, one
# flag per chip in this order (BuffID 0 to 21); every other chip shoots.
BUFF_CHIPS = [19, 20, 21, 22, 23, 24, 25, 26, 52, 53, 54]
PASSIVE_CHIPS = list(range(27, 47)) + [50, 51]


def gun_stats(index, shot_type, element):
    # Simple repeating patterns: distinct enough per id, identical on every run.
    return {
        **SHARED_GUN_STATS,
        "shottype": shot_type,
        "Attack": 10 + (index * 7) % 20,
        "BombAttack": 5 + (index * 3) % 10,
        "BurstShotCount": 1 + index % 3,
        "UseElementPoint": 1.0 + (index % 4) * 0.5,
        "ShotRecast": 0.25 + (index % 5) * 0.05,
        "BulletElement": element,
    }


def firing_stats(index, element, kind):
    """Bullets, their pools and hit sounds of a gun or shooting chip of this id."""
    first = BOMB if index % BOMB_GUN_PERIOD == BOMB_GUN_PERIOD - 1 else NORMAL
    kinds = [first] + ([SECOND_BULLETS[kind][index]] if index in SECOND_BULLETS[kind] else [])
    pool = GUN_POOL if element != GREEN else CHIP_POOL
    return {
        "Bullet": [bullet_path(element, bullet) for bullet in kinds],
        "BulletPoolingCount": [pool] + [SECOND_BULLET_POOL] * (len(kinds) - 1),
        "HitSE": [HIT_SOUND, BLAST_SOUND] if BOMB in kinds else [HIT_SOUND],
    }


def base_templates():
    bases = {GUN_BASE: template(components=[component("GunsStatus", SHARED_GUN_STATS)])}
    for path, stats in KIND_STATS.items():
        bases[path] = {**template(GUN_BASE, [component("GunsStatus", stats), component(KIND_BEHAVIOURS[path])]),
                       "children": [{"name": "BulletPool", "components": [component("GunsBulletPool")]}]}
    return {**bases, **bullet_templates()}


def gun_overrides(stats, base):
    inherited = {**SHARED_GUN_STATS, **KIND_STATS[base]}
    return {name: value for name, value in stats.items() if name not in inherited or inherited[name] != value}


def shot_mode(index):
    # One bullet per shot for a single-shot burst, the burst at once for two, a fan for three.
    return {"shotmode": index % 3} if index % 3 else {}


def behaviour(base, fields):
    return [component(KIND_BEHAVIOURS[base], fields)] if fields else []


def gun_shot_type(colour, index, kind_shot_type):
    if colour == "Red" and index in RED_CHARGE_GUNS:
        return SHOT_CHARGE
    if colour == "Blue" and index % BLUE_SNIPE_PERIOD == BLUE_SNIPE_PERIOD - 1:
        return SHOT_SNIPE
    return kind_shot_type


def guns(colour, base, shot_type, element, gimmicks):
    files = {}
    for index in range(GUN_COUNT):
        stats = {**gun_stats(index, gun_shot_type(colour, index, shot_type), element),
                 **firing_stats(index, element, colour)}
        if index in gimmicks:
            stats["GimmickEnabled"] = True
        files[f"{TEMPLATES}/Guns/{colour}/Placeholder{colour}Gun_{index:02d}"] = template(
            base, [component("GunsStatus", gun_overrides(stats, base))] + behaviour(base, shot_mode(index)))
    return files


def chip_stats(index):
    if index in BUFF_CHIPS:
        return {**gun_stats(index, SHOT_ITEM, GREEN), "Bullet": [], "BulletPoolingCount": []}
    if index in PASSIVE_CHIPS:
        return {**gun_stats(index, SHOT_PASSIVE, GREEN), "Bullet": [], "BulletPoolingCount": [],
                "BuffID": PASSIVE_CHIPS.index(index)}
    stats = {**gun_stats(index, SHOT_NONE, GREEN), **firing_stats(index, GREEN, "Chip")}
    if index in CHIP_GIMMICKS:
        stats["GimmickEnabled"] = True
    return stats


def chips():
    return {
        f"{TEMPLATES}/Chips/PlaceholderChip_{index:02d}": template(
            CHIP_BASE,
            [component("GunsStatus", gun_overrides(chip_stats(index), CHIP_BASE)),
             component("GreenGun", {"MaxShotCount": 1 + index % 3, **shot_mode(index)})],
        )
        for index in range(CHIP_COUNT)
    }


# Enemies: every ordinary enemy inherits one placeholder body laid out with the child names its core
# finds its parts by (EnemyBase::PartNames); a size's base adds the size class and its kind component,
# and an id's file states what varies by id and its drawn sprite. Elements alternate by id.
ENEMIES = f"{TEMPLATES}/Enemies"
ENEMY_BASE = f"{ENEMIES}/PlaceholderEnemy"
ENEMY_LAYER = 9
ENEMY_TAG, AIM_POINT_TAG = "Enemy", "EnemyTargetPoint"
SMALL, MIDDLE = 0, 1  # EnemyBase.EnemySize
DEBUFF_SLOTS = 4  # one icon per debuff slot: red, blue, green and the collapse
STATUS_ICONS = ["Sprite/EnemyStatus/PlaceholderNotice", "Sprite/EnemyStatus/PlaceholderLost"]
WIDGET_HEIGHT = 0.7  # of the life bar and icons above the body
ENEMY_SIZES = {  # size: folder, file prefix, size class, base life, life step, attack range
    "S": ("Small", "PlaceholderEnemyS", SMALL, 30, 10, 2.5),
    "L": ("Large", "PlaceholderEnemyL", MIDDLE, 150, 25, 1.0),
}
ENEMY_COUNTS = {"S": SMALL_ENEMY_COUNT, "L": LARGE_ENEMY_COUNT}
# The kind of each id, repeating: mostly shooters among the small ones, the close kinds among the large.
ENEMY_KINDS = {"S": [shooter, shooter, melee, shooter, stinger, bomber],
               "L": [melee, shooter, bomber, shooter]}


def enemy_size_base(size):
    return f"{ENEMIES}/{ENEMY_SIZES[size][1]}"


def enemy_base_templates():
    bases = {ENEMY_BASE: {
        **template(components=[component("EnemyBase", {"UseNavMesh": True, "StatusIconSprite": STATUS_ICONS})]),
        "children": [{"name": "NavObj", "components": [component("NavMeshAgent")]}],
    }}
    for size, (_, _, size_class, _, _, attack_range) in ENEMY_SIZES.items():
        bases[enemy_size_base(size)] = template(ENEMY_BASE, [
            component("EnemyBase", {"enemysize": size_class, "AttackRange": attack_range})])
    return bases


# The body is stated by each id, since a file adds children rather than reaching into inherited ones:
# everything that moves with the body (the aim pivot, the drawn sprite, the widgets and the kind's own
# parts) hangs under it.
def enemy_body(sprite, kind_children):
    widgets = [{"name": "LifeBar"}, {"name": "StatusIcon", "components": [component("SpriteRenderer")]}]
    widgets += [{"name": f"DebuffIcon_{slot}"} for slot in range(DEBUFF_SLOTS)]
    return {"name": "BaseObj", "tag": ENEMY_TAG, "layer": ENEMY_LAYER,
            "components": [component("CircleCollider2D"), component("EnemyObj")],
            "children": [{"name": "AimPoint", "tag": AIM_POINT_TAG}, {"name": "RadObj"},
                         {"name": "SpriteRoot", "components": [component("SpriteRenderer", {"sprite": sprite})]},
                         {**placed("UI_Root", 0.0, WIDGET_HEIGHT, []), "children": widgets},
                         *kind_children]}


def enemies(size):
    folder, prefix, _, base_life, life_step, _ = ENEMY_SIZES[size]
    kinds = ENEMY_KINDS[size]
    files = {}
    for index in range(ENEMY_COUNTS[size]):
        name = f"{prefix}_{index:02d}"
        fields = {"MaxLife": base_life + life_step * (index % 5), "Element": index % 2}
        kind = kinds[index % len(kinds)](size, index)
        # A kind may set core fields too; a file states each component once.
        for stated in kind["components"]:
            if stated["type"] == "EnemyBase":
                fields.update(stated.get("fields", {}))
        others = [stated for stated in kind["components"] if stated["type"] != "EnemyBase"]
        files[f"{ENEMIES}/{folder}/{name}"] = {
            **template(enemy_size_base(size), [component("EnemyBase", fields), *others]),
            "children": [enemy_body(name, kind["children"])],
        }
    return files


def attack_templates():
    modules = [attack_pools, attack_lasers, attack_missiles, attack_explosions, attack_waves_traps, attack_effects]
    return {path: stated for module in modules for path, stated in module.templates().items()}


# Room objects: every access object inherits one base with the tag, the layer and the pieces its code
# finds by child name; a kind states its AccessObject fields and the children it uses. Entries no room
# kind places stay empty files.
ACCESS_OBJECT_LAYER = 10
ACCESS_OBJECT_BASE = f"{TEMPLATES}/MapObjects/PlaceholderAccessObject"
GATE = f"{TEMPLATES}/MapObjects/PlaceholderGate"
(GUN_BOX, GATE_KIND, CHARM_BOX, CHIP_BOX, TRASH_BOX, CHIP_SELECTOR, SHOP, SOUL_POD, WORK_BENCH,
 MEDICAL_STAND) = range(10)
ITEM_HEIGHT = 0.15  # of the item a box or stand shows above its root
MAP_OBJECTS = {  # catalogue entry: access type, fields, children
    4: (CHARM_BOX, {"Element": 0}, ["StorageList_0"]),
    5: (SHOP, {}, []),
    6: (WORK_BENCH, {}, []),
    7: (SOUL_POD, {}, ["AddObject_0"]),
    8: (GUN_BOX, {}, ["ItemSprite", "StorageRoot", "AddObject_0"]),
    9: (CHIP_BOX, {"Element": 1}, ["StorageList_0"]),
    10: (MEDICAL_STAND, {}, []),
    14: (TRASH_BOX, {}, ["AddObject_0"]),
    15: (CHIP_BOX, {"Element": 1}, ["StorageList_0"]),
}
GATE_WAYPOINTS = [("StorageList_0", 0.3), ("StorageList_1", 1.5)]  # heights above the gate, in order


def access_object(kind, fields, children):
    stated = template(ACCESS_OBJECT_BASE, [component("AccessObject", {"accesstype": kind, **fields})])
    if children:
        stated["children"] = children
    return stated


def access_object_templates():
    label = {"name": "canvas", "active": False, "children": [{"name": "PopUpText", "components": [component("Text")]}]}
    base = {
        "tag": "AccessObject",
        "layer": ACCESS_OBJECT_LAYER,
        **template(components=[component("AccessObject"),
                               component("AccessObjectParts", {"width": 0.4, "height": 0.4})]),
        "children": [label, placed("ParticleTargetObj", 0.0, 0.1, [])],
    }
    gate = access_object(GATE_KIND, {}, [placed(name, 0.0, y, []) for name, y in GATE_WAYPOINTS])
    return {ACCESS_OBJECT_BASE: base, GATE: gate}


def map_objects():
    objects = {}
    for index in range(MAP_OBJECT_COUNT):
        kind, fields, names = MAP_OBJECTS.get(index, (None, {}, []))
        children = [placed(name, 0.0, ITEM_HEIGHT, []) for name in names]
        objects[f"{TEMPLATES}/MapObjects/PlaceholderMapObject_{index:02d}"] = (
            access_object(kind, fields, children) if kind is not None else template())
    return objects


# Catalogue list -> its entries' templates by resource path, in id order.
def catalogue_templates():
    return {
        "ObjList_RedGun": guns("Red", RED_GUN_BASE, SHOT_SNIPE, RED, RED_GIMMICKS),
        "ObjList_BlueGun": guns("Blue", BLUE_GUN_BASE, SHOT_ALLWAYS, BLUE, BLUE_GIMMICKS),
        "ObjList_ZorizaTip": chips(),
        "ObjList_MapObj": map_objects(),
        "ObjList_Enemy_S": enemies("S"),
        "ObjList_Enemy_L": enemies("L"),
    }


def catalogue(templates):
    return {
        "placeholder": True,
        "comment": "Placeholder content written by tools/generate_content.py; see content/README.md.",
        "GunSprite_Red_Image": sprites("Gun", "PlaceholderRedGun", GUN_COUNT),
        "GunSprite_Blue_Image": sprites("Gun", "PlaceholderBlueGun", GUN_COUNT),
        # The gun in the heroine's hands at pose elevation 0, 45 and 90.
        **{f"GunSprite_{colour}_{elevation}":
           sprites("HeldGun", f"PlaceholderHeld{colour}Gun{elevation}", GUN_COUNT)
           for colour in ("Red", "Blue") for elevation in ("00", "45", "90")},
        "SelkaCharm": sprites("Charm", "PlaceholderCharm", CHARM_COUNT),
        "ZorizaTip": sprites("Chip", "PlaceholderChip", CHIP_COUNT),
        "AchieveIcon": sprites("Achieve", "PlaceholderAchieve", ACHIEVEMENT_COUNT),
        "RarityFrame": sprites("RarityFrame", "PlaceholderRarityFrame", 9),  # rarity tiers 0 to 8
        "ItemIcons": sprites("Icon", "PlaceholderItemIcon", 21),  # the codes 0 to 20 callers use
        "TokenSprite": sprites("Token", "PlaceholderToken", 6),  # up to 5, the unstable core
        "ZorizaStatusIcon": sprites("ZorizaStatus", "PlaceholderZorizaStatus", 3),  # three statuses
        "EventItemIcon": sprites("EventItem", "PlaceholderEventItem", 6),  # the story's key items
        "MapIcon": sprites("MapIcon", "PlaceholderMapIcon", 13),  # room kinds 0 to 10, 11 and 12
        "AreaElementIcon": sprites("AreaElement", "PlaceholderAreaElement", 19),  # element ids 0 to 18
        **{list_name: list(entries) for list_name, entries in templates.items()},
    }


# Room templates: every room is the same walled box, inherited from one placeholder room, so that a
# room of any kind stands and holds every marker its builders need. The box fits the camera's view of
# the portrait screen (x -1.8 to 1.8, y -3.2 to 3.2 around the origin) with a margin, and its ceiling
# stays below the battle HUD's rows at the top of the screen and its floor above the money row at the
# bottom, so that every wall, marker and room object is seen while she plays. It is 3 by 4.3 units
# inside, from the floor at y -2.5 to the ceiling at 1.8; markers stand for points inside it.
MAP = "Map"
PLACEHOLDER_ROOM = f"{MAP}/PlaceholderRoom"
AREA_COUNT = 8  # stage ids 0 to 7
ROOMS_PER_FOLDER = 10  # item rooms and tutorial rooms 0 to 9
SECOND_FORM_ROOM_AREAS = [7]  # the areas whose boss's second form moves to a room of its own
GROUND_LAYER = 8
GROUND_TAG = "Ground"
ROOM_HALF_WIDTH, ROOM_FLOOR, ROOM_CEILING, WALL_THICKNESS = 1.5, -2.5, 1.8, 0.2
TELEPORT_POINT, ENEMY_SPAWN_S, ENEMY_SPAWN_L, OBJECT_SPAWN = 0, 1, 2, 3
# Enemy bodies are circles of 0.5 units: their spawns keep that far from the walls, in the upper part
# of the room, where the battle rooms' ledges can hide them from the start points below. The first
# small-enemy spawn, where a boss appears, is the middle of the top row.
MARKERS = (
    [(TELEPORT_POINT, x, -2.0) for x in (-0.8, 0.0, 0.8)]
    + [(ENEMY_SPAWN_S, x, y) for x, y in  # the prologue's longest list
       ((0.0, 1.2), (-0.9, 1.2), (0.9, 1.2), (-0.9, 0.5), (0.9, 0.5), (-0.9, -0.2), (0.9, -0.2))]
    + [(ENEMY_SPAWN_L, 0.0, 0.4)]
    # Low enough that a room object's 0.4-unit access box takes in the floor the heroine lands on, and
    # either side of the middle start point.
    + [(OBJECT_SPAWN, x, -2.4) for x in (-0.4, 0.4)]
)
MARKER_NAMES = {TELEPORT_POINT: "TeleportPoint", ENEMY_SPAWN_S: "EnemySpawn_S", ENEMY_SPAWN_L: "EnemySpawn_L",
                OBJECT_SPAWN: "ObjectSpawn"}


def placed(name, x, y, components, layer=None):
    child = {"name": name}
    if layer is not None:
        child["layer"] = layer
    child["components"] = [component("MapPlacement", {"x": x, "y": y})] + components
    return child


def wall(name, x, y, width, height):
    # Bullets stop at what is tagged "Ground"; the dash and the aim find walls by their layer.
    return {**placed(name, x, y, [component("MapWall", {"width": width, "height": height})], GROUND_LAYER),
            "tag": GROUND_TAG}


def walls():
    span_x = 2 * (ROOM_HALF_WIDTH + WALL_THICKNESS)
    span_y = ROOM_CEILING - ROOM_FLOOR
    edge_x = ROOM_HALF_WIDTH + WALL_THICKNESS / 2
    middle_y = (ROOM_CEILING + ROOM_FLOOR) / 2
    boxes = [
        ("Floor", 0.0, ROOM_FLOOR - WALL_THICKNESS / 2, span_x, WALL_THICKNESS),
        ("Ceiling", 0.0, ROOM_CEILING + WALL_THICKNESS / 2, span_x, WALL_THICKNESS),
        ("LeftWall", -edge_x, middle_y, WALL_THICKNESS, span_y),
        ("RightWall", edge_x, middle_y, WALL_THICKNESS, span_y),
    ]
    return [wall(f"Placeholder{name}", x, y, width, height) for name, x, y, width, height in boxes]


def markers(listed=MARKERS, numbered_from=None):
    """Marker children named by kind and number; numbering starts after the markers a room inherits."""
    counts = dict(numbered_from or {})
    children = []
    for kind, x, y in listed:
        counts[kind] = counts.get(kind, 0) + 1
        name = f"{MARKER_NAMES[kind]}_{counts[kind] - 1}"
        children.append(placed(name, x, y, [component("MapMaker", {"makertype": kind})]))
    return children


def marker_counts(listed):
    counts = {}
    for kind, _, _ in listed:
        counts[kind] = counts.get(kind, 0) + 1
    return counts


# Battle rooms: the placeholder room with ledges that break the heroine's line of sight and more
# small-enemy spawns, enough for the largest enemy count a room can ask for. The ledges run across the
# room between the start points and the enemy spawns above, with gaps she dashes through, so that
# from every start point some spawns are out of her sight and the room still gets enemies. Every layout
# but the first is lopsided, so a mirrored room looks mirrored; each area offers every layout. Every
# ledge is clear of the start points, the object spawns and every enemy spawn's body.
BATTLE_ROOMS_PER_AREA = 5
LEDGE_THICKNESS, LEDGE_HEIGHT = 0.2, -0.9
LOW_SPAWNS = [(-0.9, -1.6), (0.9, -1.6)]  # under the ledges, either side
BATTLE_LAYOUTS = [  # (ledges as (x, y, width, height), extra small-enemy spawns)
    ([(0.0, LEDGE_HEIGHT, 1.6, LEDGE_THICKNESS)], LOW_SPAWNS),
    ([(-0.5, LEDGE_HEIGHT, 2.0, LEDGE_THICKNESS)], LOW_SPAWNS),
    ([(0.7, LEDGE_HEIGHT, 1.6, LEDGE_THICKNESS), (-1.15, LEDGE_HEIGHT, 0.7, LEDGE_THICKNESS)], LOW_SPAWNS),
    ([(-1.0, LEDGE_HEIGHT, 1.0, LEDGE_THICKNESS), (0.9, LEDGE_HEIGHT, 1.2, LEDGE_THICKNESS)], LOW_SPAWNS),
    # A post on the floor beside the right start point, and a spawn clear of it.
    ([(-0.6, LEDGE_HEIGHT, 1.8, LEDGE_THICKNESS), (0.6, -2.15, 0.2, 0.7)], [(-0.9, -1.6), (0.0, -1.6)]),
]


def battle_room(layout):
    ledges, spawns = BATTLE_LAYOUTS[layout]
    pieces = [wall(f"PlaceholderLedge_{index}", *box) for index, box in enumerate(ledges)]
    extra = markers([(ENEMY_SPAWN_S, x, y) for x, y in spawns], marker_counts(MARKERS))
    return {**template(PLACEHOLDER_ROOM), "children": pieces + extra}


def room_templates():
    rooms = {}
    for area in range(AREA_COUNT):
        for index in range(ROOMS_PER_FOLDER):
            rooms[f"{MAP}/Area_{area}/Item/Map_Item_{area}_{index}"] = {**template(PLACEHOLDER_ROOM),
                                                                         "children": [room_gate()]}
        for index in range(BATTLE_ROOMS_PER_AREA):
            rooms[f"{MAP}/Area_{area}/Battle/Map_Battle_{area}_{index}"] = battle_room(index)
        rooms[f"{MAP}/Area_{area}/Boss/Map_Boss_0"] = template(PLACEHOLDER_ROOM)
    for area in SECOND_FORM_ROOM_AREAS:
        rooms[f"{MAP}/Area_{area}/Boss/Map_Boss_0B"] = template(PLACEHOLDER_ROOM)
    for step in range(ROOMS_PER_FOLDER):
        rooms[f"{MAP}/Area_Tutorial/Map_Tutorial_{step}"] = tutorial_room(step)
    return rooms


# Tutorial rooms, one per prologue step. A step without enemies ends as the heroine leaves through the
# gate; a step with enemies ends once its room is cleared, so it has no gate to leave by before that,
# and the last step ends with its story scene. Every room inherits the small-enemy spawns the longest
# enemy list needs.
TUTORIAL_GATE_STEPS = (0, 4, 8)


def tutorial_room(step):
    room = template(PLACEHOLDER_ROOM)
    if step in TUTORIAL_GATE_STEPS:
        room["children"] = [room_gate()]
    return room


# Item rooms are left through their gate, at the right end of the floor, clear of the start points and
# the object spawns, and as low as those, so that its access box takes in the floor she stands on.
GATE_POSITION = (1.25, -2.4)


def room_gate():
    return {"inherit": GATE, **placed("Gate", *GATE_POSITION, [])}


def placeholder_room():
    return {**template(components=[component("MapElement")]), "children": walls() + markers()}


# Boss templates, so far only the second forms that the boss rush swaps in by path: an enemy core of the
# form's boss type (EnemyBase.BossType) with a life gauge for every gauge it can refill from, and its aim
# pivot, found by the child's name. The final boss's second form counts its gauges down from 7.
ENEMY = "Enemy"
BOSS_PRIDE_B, BOSS_RIRE_B = 1, 2
SECOND_FORM_BOSSES = {6: (BOSS_PRIDE_B, 1), 7: (BOSS_RIRE_B, 8)}  # area: boss type, gauges
BOSS_GAUGE_LIFE = 1000


def boss_templates():
    return {
        f"{ENEMY}/Boss/Boss_Area{area}_B": {
            **template(components=[component("EnemyBase", {"bosstype": boss_type,
                                                           "ExtraLife": [BOSS_GAUGE_LIFE] * gauges})]),
            "children": [{"name": "RadObj"}],
        }
        for area, (boss_type, gauges) in SECOND_FORM_BOSSES.items()
    }


# Text tables: one row per text id from 2 up, every language column filled.
LANGUAGES = ["JP", "EN", "CN", "TC", "KR"]
LAST_LANGUAGE_TEXT = 700
LAST_EQUIP_NAME_TEXT = 439  # tutorial 39 + 400
LAST_ITEM_SKILL_TEXT = 464  # charm 161 + 303
LAST_SOUL_POD_EVENT = 530
LAST_ACHIEVE_TEXT = 68  # achievement 65 + 3

# Skill-tree description text id -> the command its description quotes.
SKILL_TREE_COMMANDS = {
    3: 3, 4: 4, 5: 5, 7: 7, 8: 8, 9: 9,
    33: 33, 34: 34, 35: 35, 36: 36, 38: 37, 39: 38, 40: 39,
    64: 64, 65: 65, 66: 66, 67: 67, 68: 68, 69: 69, 70: 70,
}


def param_commands(*table_names):
    """Command numbers of the game's item-parameter command tables, read from their C++ header."""
    header = ITEM_PARAM_COMMANDS.read_text(encoding="utf-8")
    commands = set()
    for name in table_names:
        body = re.search(name + r"\[\] = \{(.*?)\};", header, re.S).group(1)
        commands.update(int(command) for command in re.findall(r"\{(\d+), \d+\}", body))
    return commands


def item_commands(text_id, commands):
    """The commands of an item's text: its own id, then id x 10 + 1 and + 2 where they exist."""
    return [number for number in (text_id, text_id * 10 + 1, text_id * 10 + 2) if number in commands]


def placeholder(language, kind, text_id, commands=()):
    quoted = "".join(f" @{command}@" for command in commands)
    return f"[{language}] Placeholder {kind} {text_id}{quoted}"


def language_row(text_id):
    row = {"ListNum": text_id, "Name": f"Text_{text_id:03d}"}
    for language in LANGUAGES:
        row[f"Text_{language}"] = placeholder(language, "text", text_id)
    return row


def equip_name_row(text_id, chip_commands):
    row = {"ListNum": text_id, "Memo": f"Equip_{text_id:03d}"}
    for language in LANGUAGES:
        row[f"Text_{language}"] = placeholder(language, "name", text_id)
        row[f"Text_{language}_Add"] = placeholder(language, "second text", text_id,
                                                  item_commands(text_id, chip_commands))
    return row


def item_skill_row(text_id, commands):
    quoted = [SKILL_TREE_COMMANDS[text_id]] if text_id in SKILL_TREE_COMMANDS else item_commands(text_id, commands)
    row = {"ListNum": text_id, "Memo": f"ItemSkill_{text_id:03d}"}
    for language in LANGUAGES:
        row[f"Text_{language}_Title"] = placeholder(language, "title", text_id)
        row[f"Text_{language}"] = placeholder(language, "description", text_id, quoted)
    return row


def soul_pod_texts(kind, event_id, titled):
    texts = {}
    for language in LANGUAGES:
        texts[f"Text_{language}_Title"] = placeholder(language, "event title", event_id) if titled else ""
        texts[f"Text_{language}"] = placeholder(language, kind, event_id)
    return texts


def achieve_row(text_id):
    row = {"ListNum": text_id, "Name": f"Achieve_{text_id:03d}"}
    for language in LANGUAGES:
        row[f"Text_{language}_Title"] = placeholder(language, "achievement", text_id)
        row[f"Text_{language}_Main"] = placeholder(language, "achievement text", text_id)
    return row


def text_tables():
    chip_commands = param_commands("kZorizaModsCommands")
    item_skill_commands = param_commands("kWeaponModsCommands", "kZorizaStatusCommands", "kSelkaModsCommands")
    ids = lambda last: range(2, last + 1)
    return {
        "LanguageSheet": [language_row(i) for i in ids(LAST_LANGUAGE_TEXT)],
        "EquipNameSheet": [equip_name_row(i, chip_commands) for i in ids(LAST_EQUIP_NAME_TEXT)],
        "Item_SkillSheet": [item_skill_row(i, item_skill_commands) for i in ids(LAST_ITEM_SKILL_TEXT)],
        "SoulPodSheet": soul_pod_rows(LAST_SOUL_POD_EVENT, soul_pod_texts),
        "AchieveSheet": [achieve_row(i) for i in ids(LAST_ACHIEVE_TEXT)],
    }


def text_table_json(name, rows):
    # One row per line keeps the files readable and their diffs small.
    lines = ",\n".join(json.dumps(row, ensure_ascii=False) for row in rows)
    return (
        '{"placeholder": true,\n'
        ' "comment": "Placeholder content written by tools/generate_content.py; see content/README.md.",\n'
        f' "sheets": [{{"name": "{name}", "list": [\n{lines}\n]}}]}}\n'
    )


def write_quietly(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def write(path, text):
    write_quietly(path, text)
    print(f"wrote {path.relative_to(ROOT)}")


def write_templates(folder, templates):
    # One line for the lot: a line per file would bury the rest of the output.
    for path, stated in templates.items():
        write_quietly(CONTENT / f"{path}.json", json.dumps(stated, indent=1) + "\n")
    print(f"wrote {len(templates)} template files under content/{folder}")


def main():
    templates = catalogue_templates()
    write(CATALOGUE, json.dumps(catalogue(templates), indent=1) + "\n")
    entries = {path: stated for listed in templates.values() for path, stated in listed.items()}
    write_templates(TEMPLATES,
                    {**base_templates(), **access_object_templates(), **enemy_base_templates(), **attack_templates(),
                     **entries})
    write_templates(MAP, {PLACEHOLDER_ROOM: placeholder_room(), **room_templates()})
    write_templates(ENEMY, boss_templates())
    for name, rows in text_tables().items():
        write(TEXT_TABLES / f"{name}.json", text_table_json(name, rows))


if __name__ == "__main__":
    main()

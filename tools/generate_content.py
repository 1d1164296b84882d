#!/usr/bin/env python3
"""Writes the placeholder catalogue under content/ (Python 3 standard library only).

Run by hand from the repository root (python3 tools/generate_content.py) and commit the output.
The output is deterministic: the same script always writes the same bytes. Every entry is a
placeholder, sized to the item ids the game uses, until real content replaces it.
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOGUE = ROOT / "content" / "Catalogue" / "ItemResourceStorage.json"

CHARM_COUNT = 162
CHIP_COUNT = 69
GUN_COUNT = 38  # red and blue guns 0 to 37
ACHIEVEMENT_COUNT = 66
MAP_OBJECT_COUNT = 15
SMALL_ENEMY_COUNT = 31
LARGE_ENEMY_COUNT = 17

SHOT_SNIPE, SHOT_ALLWAYS, SHOT_PASSIVE = 1, 2, 5


def sprites(folder, prefix, count):
    return [f"Sprite/{folder}/{prefix}_{index:03d}" for index in range(count)]


def gun_stats(index, shot_type, element):
    # Simple repeating patterns: distinct enough per id, identical on every run.
    return {
        "UpgradeLv": 0,
        "GunMods": [],
        "ModsAddCount": 0,
        "shottype": shot_type,
        "Attack": 10 + (index * 7) % 20,
        "BombAttack": 5 + (index * 3) % 10,
        "BurstShotCount": 1 + index % 3,
        "CriticalPer": 5.0,
        "CriticalDamage": 50.0,
        "ElementDebuffPer": 10.0,
        "ElementDebuffPer_Bomb": 5.0,
        "UseElementPoint": 1.0 + (index % 4) * 0.5,
        "ShotRecast": 0.25 + (index % 5) * 0.05,
        "BulletElement": element,
    }


def guns(colour, shot_type, element):
    return [
        {"name": f"Placeholder{colour}Gun_{index:02d}", "GunsStatus": gun_stats(index, shot_type, element)}
        for index in range(GUN_COUNT)
    ]


def chips():
    return [
        {
            "name": f"PlaceholderChip_{index:02d}",
            "GunsStatus": gun_stats(index, SHOT_PASSIVE if index % 5 == 0 else SHOT_ALLWAYS, index % 2),
            "GreenGun": {"MaxShotCount": 1 + index % 3},
        }
        for index in range(CHIP_COUNT)
    ]


def named(prefix, count):
    return [{"name": f"{prefix}_{index:02d}"} for index in range(count)]


def catalogue():
    return {
        "placeholder": True,
        "comment": "Placeholder content written by tools/generate_content.py; see content/README.md.",
        "GunSprite_Red_Image": sprites("Gun", "PlaceholderRedGun", GUN_COUNT),
        "GunSprite_Blue_Image": sprites("Gun", "PlaceholderBlueGun", GUN_COUNT),
        "SelkaCharm": sprites("Charm", "PlaceholderCharm", CHARM_COUNT),
        "ZorizaTip": sprites("Chip", "PlaceholderChip", CHIP_COUNT),
        "AchieveIcon": sprites("Achieve", "PlaceholderAchieve", ACHIEVEMENT_COUNT),
        "ObjList_RedGun": guns("Red", SHOT_SNIPE, 0),
        "ObjList_BlueGun": guns("Blue", SHOT_ALLWAYS, 1),
        "ObjList_ZorizaTip": chips(),
        "ObjList_MapObj": named("PlaceholderMapObject", MAP_OBJECT_COUNT),
        "ObjList_Enemy_S": named("PlaceholderEnemyS", SMALL_ENEMY_COUNT),
        "ObjList_Enemy_L": named("PlaceholderEnemyL", LARGE_ENEMY_COUNT),
    }


def main():
    CATALOGUE.parent.mkdir(parents=True, exist_ok=True)
    CATALOGUE.write_text(json.dumps(catalogue(), indent=1) + "\n", encoding="utf-8")
    print(f"wrote {CATALOGUE.relative_to(ROOT)}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the placeholder audio list content/Audio/PlaceholderClips.json and the music player's object
template content/Audio/BGMPool.json (Python 3 standard library only).

Run by hand from the repository root (python3 tools/generate_audio_content.py) and commit the output.
The output is deterministic: the same script always writes the same bytes. Every clip is a placeholder
until a recording replaces it: the engine renders each entry when the audio starts, so the repository
holds a few kilobytes of descriptions instead of minutes of samples. Music is silent and holds no
samples (only its length matters to the game: the intro-to-loop join, the counters, the end roll);
sound effects are short fading triangle tones, so that a placeholder is heard where it plays.
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
AUDIO = ROOT / "content" / "Audio"
CLIP_LIST = AUDIO / "PlaceholderClips.json"
PLAYER_TEMPLATE = AUDIO / "BGMPool.json"

# The music player's channels: channel 0 carries all ordinary music, channel 1 the Pride boss's time-stop loop.
MUSIC_PLAYER_CHANNELS = 2

MUSIC_ADDRESS = "Assets/BundleFile/BGM/{}.ogg"
MUSIC_RATE = 44100
MUSIC_CHANNELS = 2

SOUND_PATH = "Sounds/SE/{}"
SOUND_RATE = 22050
SOUND_CHANNELS = 1

# Tracks by clip name with their placeholder lengths in seconds: an intro where the track has one, then
# the loop. The names are the ones the game starts by name.
MUSIC = [
    ("01_Orlune", None, 96.0),
    ("02_Prologue", 8.0, 72.0),
    ("03_Prism_OL_Arrange_Version", 6.0, 88.0),
    ("04_To_Next_Flow_OL_Arrange_Version", 6.0, 84.0),
    ("05_Cave", None, 90.0),
    ("06_Distance", 4.0, 80.0),
    ("07_Scattering", 4.0, 92.0),
    ("08_Orifice", 5.0, 86.0),
    ("09_Supernova", 6.0, 94.0),
    ("11_Fanfare", 3.0, 24.0),
    ("12_Emergency", 4.0, 60.0),
    ("13_Noctune", None, 78.0),
    ("14_Zedeve", 6.0, 100.0),
    ("16_Glutonny", 8.0, 104.0),
    ("17_Sloth", 8.0, 104.0),
    ("18_Wrath", 8.0, 104.0),
    ("20_Lust", 8.0, 104.0),
    ("21_Envy", 8.0, 104.0),
    ("22_Pride", 8.0, 104.0),
    ("23_Pride_Time_Stop", None, 104.0),
    ("26_Will", None, 120.0),
    ("27_StayNight", None, 210.0),
]

# Sound ids 0 to 36 in id order (a folder listing is in name order, which the two-digit number keeps),
# then the sounds played by path. Each: name, seconds, tone in hertz.
SOUNDS = [
    ("SE_00_Tap", 0.12, 1320.0),
    ("SE_01_Close", 0.15, 990.0),
    ("SE_02_Refuse", 0.25, 220.0),
    ("SE_03_Extra", 0.2, 660.0),
    ("SE_04_Explosion", 0.9, 110.0),
    ("SE_05_Shot", 0.1, 1760.0),
    ("SE_06_Strike", 0.3, 330.0),
    ("SE_07_ElementBurst", 0.6, 440.0),
    ("SE_08_ChargeMode", 0.8, 587.0),
    ("SE_09_Charge", 1.2, 494.0),
    ("SE_10_BossSpecial", 1.0, 262.0),
    ("SE_11_Damage", 0.4, 196.0),
    ("SE_12_Extra", 0.2, 784.0),
    ("SE_13_Reward", 1.0, 1047.0),
    ("SE_14_AchievementPop", 0.8, 1175.0),
    ("SE_15_AimDrag", 0.2, 880.0),
    ("SE_16_GaugeRise", 0.7, 698.0),
    ("SE_17_GammaLaser", 1.5, 147.0),
    ("SE_18_Stun", 0.6, 370.0),
    ("SE_19_Blink", 0.3, 1397.0),
    ("SE_20_LaserBlast", 1.0, 123.0),
    ("SE_21_Erase", 1.2, 165.0),
    ("SE_22_Teleport", 0.5, 932.0),
    ("SE_23_AttackSign", 0.4, 1245.0),
    ("SE_24_EnemyLaser", 0.8, 277.0),
    ("SE_25_Dash", 0.25, 523.0),
    ("SE_26_LaserVanish", 0.5, 311.0),
    ("SE_27_SlothBoss", 1.0, 98.0),
    ("SE_28_ThrownWeapon", 0.5, 415.0),
    ("SE_29_TrapShot", 0.4, 622.0),
    ("SE_30_WaveBomb", 0.9, 139.0),
    ("SE_31_BossShot", 0.3, 740.0),
    ("SE_32_BossTeleport", 0.6, 831.0),
    ("SE_33_SquareBomb", 0.5, 185.0),
    ("SE_34_FinalBossFirstForm", 1.5, 117.0),
    ("SE_35_Alarm", 3.0, 1568.0),
    ("SE_36_TimeWarp", 2.5, 233.0),
    ("Charging", 1.5, 349.0),
]
SOUND_AMPLITUDE = 0.25


def frames(seconds, rate):
    return round(seconds * rate)


def music_entries():
    for name, intro_seconds, loop_seconds in MUSIC:
        parts = [("_Intro", intro_seconds), ("_MainLoop", loop_seconds)]
        for suffix, seconds in parts:
            if seconds is not None:
                yield {
                    "path": MUSIC_ADDRESS.format(name + suffix),
                    "frames": frames(seconds, MUSIC_RATE),
                    "channels": MUSIC_CHANNELS,
                    "rate": MUSIC_RATE,
                }


def sound_entries():
    for name, seconds, hertz in SOUNDS:
        yield {
            "path": SOUND_PATH.format(name),
            "frames": frames(seconds, SOUND_RATE),
            "channels": SOUND_CHANNELS,
            "rate": SOUND_RATE,
            "tone": {"hertz": hertz, "amplitude": SOUND_AMPLITUDE},
        }


def render_clip_list():
    entries = [*music_entries(), *sound_entries()]
    lines = ",\n".join("  " + json.dumps(entry, ensure_ascii=False) for entry in entries)
    return '{"placeholder": true,\n "clips": [\n' + lines + "\n ]}\n"


def render_player_template():
    def sources(holder):
        channels = [
            {"name": f"Channel{channel}", "components": [{"type": "AudioSource"}]}
            for channel in range(MUSIC_PLAYER_CHANNELS)
        ]
        return {"name": holder, "children": channels}

    template = {
        "components": [{"type": "BGMPool"}],
        "children": [sources("BGMIntroSources"), sources("BGMSources")],
    }
    return json.dumps(template, indent=1) + "\n"


def main():
    AUDIO.mkdir(parents=True, exist_ok=True)
    CLIP_LIST.write_bytes(render_clip_list().encode("utf-8"))
    PLAYER_TEMPLATE.write_bytes(render_player_template().encode("utf-8"))


if __name__ == "__main__":
    main()

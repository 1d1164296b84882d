"""The attack templates of the shared object pool's slots, in slot order, and the enemy bullet's."""

ATTACKS = "Templates/Attacks"
SLOT_COMPONENTS = ["AttackLineEffect", "CircleExplosion", "WaveBomb", "WaveBombBullet", "EnemyLaser", "TrapBullet",
                   "EXEffect", "EnemyHomingMissile", "ArtirayLaser", "NavMissile", "SquareBomb", "InvisibleDelayBomb"]
SLOT_TEMPLATES = [f"{ATTACKS}/{name}" for name in SLOT_COMPONENTS]
ENEMY_BULLET = f"{ATTACKS}/EnemyBullet"
ATTACK_POOLS = f"{ATTACKS}/AttackPools"  # the run scene's pool, bullet pool and factory
GROUND_LAYER, ENEMY_LAYER, PLAYER_HIT_BOX_LAYER = 8, 9, 11


def slot_template(name):
    return f"{ATTACKS}/{name}"

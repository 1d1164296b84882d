// The debuff slots of the enemy core as the damage intake and the collapse share them: a slot set
// always shows its icon, and a slot's lifetime depends on the heroine's charms at the moment it is set.
#pragma once

#include "game/combat/enemies/EnemyBase.h"

namespace game::enemy_debuffs {

// Seconds a hit's debuff lasts: 10, stretched by charm 136.
float ElementSeconds();
// Seconds the collapse lasts: 5, stretched by charm 137.
float CollapseSeconds();
// Sets the slot for the seconds and shows its icon; a slot past the four is refused with a log line.
void Set(EnemyBase& enemy, int slot, float seconds);

}  // namespace game::enemy_debuffs

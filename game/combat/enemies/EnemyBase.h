// The core of every enemy. So far it holds only the boss kinds that other systems tell apart (the
// music player starts a second, synchronised loop for one of them) and the two hand-overs with which
// a boss scene gives the fight back to the boss.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class EnemyBase : public engine::Behaviour {
public:
    enum class BossType { None = 0, Pride_B = 1, Rire_B = 2, Pride_A = 3, Rire_A = 4 };

    // Set once a scene has handed the fight or the destruction to the boss; the boss's own routines
    // key on them.
    bool isBossBattleStarted = false;
    bool isBossDestroyStarted = false;

    void BossBattleStart() { isBossBattleStarted = true; }
    void BossDestroy() { isBossDestroyStarted = true; }
};

}  // namespace game

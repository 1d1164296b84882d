// The core of every enemy. So far it holds only the boss kinds that other systems tell apart: the
// music player starts a second, synchronised loop for one of them.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class EnemyBase : public engine::Behaviour {
public:
    enum class BossType { None = 0, Pride_B = 1, Rire_B = 2, Pride_A = 3, Rire_A = 4 };
};

}  // namespace game

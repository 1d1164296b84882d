// One independent seeded random stream: its state is the engine generator's whole state, and it
// moves only when this stream draws, never touching the global generator.
#pragma once

#include <cstdint>

#include "engine/core/Random.h"

namespace game {

class RandomManager {
public:
    RandomManager() : RandomManager(0) {}
    explicit RandomManager(int32_t seed) { setSeed(seed); }

    // The state the generator has right after being seeded with seed.
    void setSeed(int32_t seed);
    // The next draw, uniform over [min, max).
    int Range(int min, int max);

    engine::Random::State state;
};

}  // namespace game

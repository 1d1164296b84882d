// The seeded generators whose states make up a run's determinism digest. The global generator is
// always part of it; game code adds its own streams (or the counters they are seeded from).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Random.h"

namespace engine {

class RandomRegistry {
public:
    using StateSource = std::function<Random::State()>;

    static int Add(std::string name, StateSource source);
    static void Remove(int id);
    // FNV-1a over the global generator's state and every registered state, in registration order.
    static uint64_t Digest();
};

}  // namespace engine

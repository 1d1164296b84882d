// Every draw runs on a generator of its own loaded with this stream's state, so no other stream
// (and not the global generator) can observe it.
#include "game/core/RandomManager.h"

namespace game {

void RandomManager::setSeed(int32_t seed) {
    state = engine::Random(seed).state();
}

int RandomManager::Range(int min, int max) {
    engine::Random generator;
    generator.SetState(state);
    int drawn = generator.Range(min, max);
    state = generator.state();
    return drawn;
}

}  // namespace game

// Seeded pseudo-random generator whose whole state is a copyable value, so seeded game rolls repeat
// on every machine; and one global unseeded generator that no seeded stream disturbs.
//
// Algorithm (fixed; changing it changes every seeded run):
// - State: four 32-bit words x, y, z, w. Seeding from a 32-bit integer s: x = s, then each next word is
//   the previous one times 1812433253 plus 1, in wrapping unsigned 32-bit arithmetic.
// - Step (Marsaglia's xorshift128): t = x ^ (x << 11); x = y; y = z; z = w;
//   w = w ^ (w >> 19) ^ t ^ (t >> 8); the step yields the new w.
// - Range(int min, int max): max excluded; when max > min, min + (step % (max - min)) computed in
//   unsigned arithmetic; when max < min the bounds swap roles (max + step % (min - max), excluding min);
//   equal bounds give min.
// - value: the low 23 bits of one step divided by 8388607, so both 0 and 1 can occur.
// - Range(float min, float max): includes both bounds, min + (max - min) * value, in float.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    struct State {
        uint32_t x = 0;
        uint32_t y = 0;
        uint32_t z = 0;
        uint32_t w = 0;
        bool operator==(const State&) const = default;
    };

    Random() : Random(0) {}
    explicit Random(int32_t seed) { InitState(seed); }

    void InitState(int32_t seed);
    const State& state() const { return current; }
    void SetState(const State& state) { current = state; }

    uint32_t NextUInt();
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float value();

    // The unseeded generator for every roll that need not repeat (criticals, shuffles of positions).
    // Headless runs seed it with a fixed value so that whole runs still repeat.
    static Random& Global();

private:
    State current;
};

}  // namespace engine

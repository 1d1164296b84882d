// The arithmetic of every step is unsigned 32-bit, where wrapping is defined.
#include "engine/core/Random.h"

namespace engine {

// Adding 1 at each step keeps the state from being all zero, from which NextUInt would yield only
// zeros. Seed 0 gives x = 0, y = 1, z = 1812433254.
void Random::InitState(int32_t seed) {
    constexpr uint32_t kMultiplier = 1812433253u;
    current.x = static_cast<uint32_t>(seed);
    current.y = current.x * kMultiplier + 1u;
    current.z = current.y * kMultiplier + 1u;
    current.w = current.z * kMultiplier + 1u;
}

uint32_t Random::NextUInt() {
    uint32_t t = current.x ^ (current.x << 11);
    current.x = current.y;
    current.y = current.z;
    current.z = current.w;
    current.w = current.w ^ (current.w >> 19) ^ t ^ (t >> 8);
    return current.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Equal bounds take no step, so such a call leaves the stream where it was.
    if (minInclusive == maxExclusive) {
        return minInclusive;
    }
    uint32_t step = NextUInt();
    if (maxExclusive > minInclusive) {
        // Subtracting as unsigned avoids signed overflow on wide ranges. For Range(-2, 3) the span
        // is 5, and a step of 7 gives -2 + 2 = 0.
        uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(minInclusive);
        return static_cast<int>(static_cast<uint32_t>(minInclusive) + step % span);
    }
    // Range(5, 2) has span 3 and yields 2, 3 or 4.
    uint32_t span = static_cast<uint32_t>(minInclusive) - static_cast<uint32_t>(maxExclusive);
    return static_cast<int>(static_cast<uint32_t>(maxExclusive) + step % span);
}

float Random::value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Random& Random::Global() {
    static Random global(0);
    return global;
}

}  // namespace engine

// The directions a shooter's patterns share between their warning lines and their bursts.
#pragma once

#include <array>

namespace game::shot_fan {

// The cross pattern ignores the aim.
inline constexpr std::array<float, 4> kCrossAngles{0.0f, 90.0f, 180.0f, 270.0f};

// The offsets of the nRad fan: from -WayRad in steps of WayRad / (BurstCount x 0.5) while within
// +WayRad, summed and tested in single precision, so a sum that lands a hair past +WayRad drops that
// direction. A step that cannot advance the sum (a fan of no width, no bursts, a step lost to
// rounding) leaves the first direction alone instead of never ending.
template <class Visit>
void ForEachFanOffset(float WayRad, int BurstCount, Visit visit) {
    const float divisor = static_cast<float>(BurstCount) * 0.5f;
    const float step = divisor > 0.0f ? WayRad / divisor : 0.0f;
    for (float offset = -WayRad; offset <= WayRad;) {
        visit(offset);
        const float next = offset + step;
        if (!(next > offset)) {
            return;
        }
        offset = next;
    }
}

}  // namespace game::shot_fan

// The clock's setters, which keep its values in range; the readers are inline in the header.
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

using detail::TimeClock;

void Time::SetTimeScale(float scale) {
    TimeClock().timeScale = std::max(0.0f, scale);
}
void Time::SetFixedDeltaTime(float seconds) {
    TimeClock().fixedDeltaTime = std::max(0.0001f, seconds);
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    TimeClock().targetFrameRate = framesPerSecond;
}

}  // namespace engine

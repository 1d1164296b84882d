// Accessors over the process's clock state.
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace detail {
TimeState& TimeClock() {
    static TimeState state;
    return state;
}
}  // namespace detail

using detail::TimeClock;

float Time::deltaTime() {
    const auto& clock = TimeClock();
    return static_cast<float>(clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(TimeClock().unscaledDeltaTime);
}
float Time::timeScale() {
    return static_cast<float>(TimeClock().timeScale);
}
void Time::SetTimeScale(float scale) {
    TimeClock().timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(TimeClock().fixedDeltaTime);
}
void Time::SetFixedDeltaTime(float seconds) {
    TimeClock().fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::time() {
    return static_cast<float>(TimeClock().time);
}
float Time::unscaledTime() {
    return static_cast<float>(TimeClock().unscaledTime);
}
double Time::timeAsDouble() {
    return TimeClock().time;
}
double Time::unscaledTimeAsDouble() {
    return TimeClock().unscaledTime;
}
double Time::unpausedTime() {
    return TimeClock().unpausedTime;
}
int Time::frameCount() {
    return TimeClock().frameCount;
}
int64_t Time::fixedStepCount() {
    return TimeClock().fixedStepCount;
}
int Time::targetFrameRate() {
    return TimeClock().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    TimeClock().targetFrameRate = framesPerSecond;
}
bool Time::inFixedTimeStep() {
    return TimeClock().inFixedStep;
}

}  // namespace engine

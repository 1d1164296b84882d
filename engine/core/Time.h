// The frame clocks. The frame loop advances them once per frame; every other reader only reads them.
// Clocks accumulate in double precision so that long runs do not drift; readers get float values.
#pragma once

#include <cstdint>

namespace engine {

namespace detail {

struct TimeState {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double timeScale = 1.0;
    double fixedDeltaTime = 0.02;
    double time = 0.0;
    double unscaledTime = 0.0;
    double unpausedTime = 0.0;
    double fixedAccumulator = 0.0;
    int frameCount = 0;
    int64_t fixedStepCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

// The one clock state of the process; a new Runtime resets it. Constant-initialised, so that reading
// it needs no guard: moving objects read the frame's time several times each per frame.
inline constinit TimeState timeClockState{};
inline TimeState& TimeClock() {
    return timeClockState;
}

}  // namespace detail

class Time {
public:
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    // Scaled and capped; the fixed step inside FixedUpdate.
    static float deltaTime() {
        const detail::TimeState& clock = detail::TimeClock();
        return static_cast<float>(clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime);
    }
    static float unscaledDeltaTime() { return static_cast<float>(detail::TimeClock().unscaledDeltaTime); }
    static float timeScale() { return static_cast<float>(detail::TimeClock().timeScale); }
    // A negative scale is clamped to 0: game time stops but never runs backwards.
    static void SetTimeScale(float scale);
    static float fixedDeltaTime() { return static_cast<float>(detail::TimeClock().fixedDeltaTime); }
    static void SetFixedDeltaTime(float seconds);
    // Scaled seconds since start.
    static float time() { return static_cast<float>(detail::TimeClock().time); }
    static float unscaledTime() { return static_cast<float>(detail::TimeClock().unscaledTime); }
    static double timeAsDouble() { return detail::TimeClock().time; }
    static double unscaledTimeAsDouble() { return detail::TimeClock().unscaledTime; }
    // Unscaled seconds counted only while the application is not paused.
    static double unpausedTime() { return detail::TimeClock().unpausedTime; }
    static int frameCount() { return detail::TimeClock().frameCount; }
    static int64_t fixedStepCount() { return detail::TimeClock().fixedStepCount; }
    static int targetFrameRate() { return detail::TimeClock().targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond);
    static bool inFixedTimeStep() { return detail::TimeClock().inFixedStep; }
};

}  // namespace engine

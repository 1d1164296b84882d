// The frame clocks. The frame loop advances them once per frame; every other reader only reads them.
// Clocks accumulate in double precision so that long runs do not drift; readers get float values.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    static float deltaTime();  // scaled and capped; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static float timeScale();
    // A negative scale is clamped to 0: game time stops but never runs backwards.
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float time();  // scaled seconds since start
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    // Unscaled seconds counted only while the application is not paused.
    static double unpausedTime();
    static int frameCount();
    static int64_t fixedStepCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool inFixedTimeStep();
};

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

// The one clock state of the process; a new Runtime resets it.
TimeState& TimeClock();

}  // namespace detail
}  // namespace engine

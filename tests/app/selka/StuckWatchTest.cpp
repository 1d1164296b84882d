// The stuck watch on its line (the limit of unchanged frames is stuck, one frame less is not), each
// change that starts the stretch again, the waits that never count (control off, a window open), and
// `selka run --fail-if-stuck` stopping a run that stands still.
#include "app/selka/StuckWatch.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/selka/HeadlessRunFixture.h"

namespace selka {
namespace {

constexpr int kLimit = 5;

WatchedFrame Free() {
    WatchedFrame state;
    state.isControlOn = true;
    state.scene = "MainScene";
    state.heroine = HeroineState{1.0f, 2.0f, false, 100, 1};
    return state;
}

// Shows the watch the same state for a number of frames from the first one; whether it was stuck at
// the last.
bool Hold(StuckWatch& watch, const WatchedFrame& state, int first, int frames) {
    bool stuck = false;
    for (int frame = first; frame < first + frames; ++frame) {
        stuck = watch.Observe(frame, state);
    }
    return stuck;
}

TEST(StuckWatch, TheLimitOfUnchangedFramesIsStuckAndOneFrameLessIsNot) {
    StuckWatch watch(kLimit);
    EXPECT_FALSE(Hold(watch, Free(), 1, kLimit - 1));
    EXPECT_FALSE(watch.IsStuck());
    EXPECT_TRUE(watch.Observe(kLimit, Free()));
    EXPECT_EQ(watch.Summary(),
              "stuck at frame 5: for 5 frames player control was on, no window was open, and neither the "
              "scene (MainScene), the windows nor the heroine changed");
}

TEST(StuckWatch, EachChangeStartsTheStretchAgain) {
    struct Case {
        const char* name;
        void (*change)(WatchedFrame&);
    };
    const Case cases[] = {
        {"scene", [](WatchedFrame& state) { state.scene = "TitleScene"; }},
        {"a window shown and gone", [](WatchedFrame& state) { state.windowChanges += 2; }},
        {"x", [](WatchedFrame& state) { state.heroine->x += 0.001f; }},
        {"y", [](WatchedFrame& state) { state.heroine->y -= 0.001f; }},
        {"facing", [](WatchedFrame& state) { state.heroine->isFlipped = true; }},
        {"life", [](WatchedFrame& state) { state.heroine->life = 99; }},
        {"shield", [](WatchedFrame& state) { state.heroine->shield = 0; }},
        {"heroine gone", [](WatchedFrame& state) { state.heroine.reset(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StuckWatch watch(kLimit);
        ASSERT_FALSE(Hold(watch, Free(), 1, kLimit - 1));
        WatchedFrame changed = Free();
        test.change(changed);
        EXPECT_FALSE(Hold(watch, changed, kLimit, kLimit - 1));
        EXPECT_TRUE(watch.Observe(2 * kLimit - 1, changed));
    }
}

TEST(StuckWatch, ControlOffOrAWindowOpenNeverCountsAndBreaksTheStretch) {
    WatchedFrame controlOff = Free();
    controlOff.isControlOn = false;
    WatchedFrame windowOpen = Free();
    windowOpen.openWindows = 1;
    for (const WatchedFrame& waiting : {controlOff, windowOpen}) {
        SCOPED_TRACE(waiting.isControlOn ? "a window open" : "control off");
        StuckWatch watch(kLimit);
        EXPECT_FALSE(Hold(watch, waiting, 1, 10 * kLimit));

        StuckWatch broken(kLimit);
        ASSERT_FALSE(Hold(broken, Free(), 1, kLimit - 1));
        EXPECT_FALSE(broken.Observe(kLimit, waiting));
        EXPECT_FALSE(Hold(broken, Free(), kLimit + 1, kLimit - 1));
        EXPECT_TRUE(broken.Observe(2 * kLimit, Free()));
    }
}

TEST(StuckWatch, StaysStuckOnceStuck) {
    StuckWatch watch(1);
    EXPECT_TRUE(watch.Observe(7, Free()));
    WatchedFrame controlOff = Free();
    controlOff.isControlOn = false;
    EXPECT_TRUE(watch.Observe(8, controlOff));
    EXPECT_EQ(watch.Summary().rfind("stuck at frame 7: for 1 frames", 0), 0u) << watch.Summary();
}

// The example closes the first story scene at frame 414 and then gives no input: control is on, no
// window is open and the heroine stands still from that frame on, so the 600th such frame is 1013.
using FailIfStuckTest = HeadlessRunTest;

TEST_F(FailIfStuckTest, ARunThatStandsStillStopsStuckAtTheLimit) {
    options.inputScript =
        std::filesystem::path(SELKA_SOURCE_DIR) / "examples/first-story-scene-closed-by-tap.jsonl";
    options.stuckFrames = 600;
    options.frames = 1012;
    EXPECT_EQ(RunCapturingErrors(), kDone) << errors;

    options.frames = 3000;
    std::filesystem::remove_all(*options.dataDir);
    EXPECT_EQ(RunCapturingErrors(), kRunFailure);
    EXPECT_EQ(errors.rfind("selka: stuck at frame 1013: for 600 frames", 0), 0u) << errors;
    EXPECT_EQ(nlohmann::json::parse(TraceLines().back())["frames"], 1013);
}

}  // namespace
}  // namespace selka

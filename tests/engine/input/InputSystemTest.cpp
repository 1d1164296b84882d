/*
 * Feeds raw pointer, key and application events to the input system and checks what game code sees
 * of them one frame at a time. Fed events wait in the system until Runtime::Step, which delivers
 * them and then runs the watcher's Update; the tests read either the watcher's record or the
 * static Input queries afterwards. The order feed, Step, check therefore matters: a check made
 * before the Step still sees the previous frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// What an Update sees of the pointer, so the tests prove the feed lands before Update.
struct PointerSeen {
    PointerPhase phase;
    bool down;
    bool held;
    bool up;
    Vector2 position;
    Vector2 delta;
    bool operator==(const PointerSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PointerSeen& seen) {
    return out << "phase " << static_cast<int>(seen.phase) << " down " << seen.down << " held " << seen.held
               << " up " << seen.up << " at (" << seen.position.x << ", " << seen.position.y << ") delta ("
               << seen.delta.x << ", " << seen.delta.y << ")";
}

// Copies the pointer state during Update, so a test compares what a behaviour saw in its frame
// rather than what Input answers after the Step. Key presses are counted instead, which shows a
// press reported in more than one frame.
class PointerWatcher : public Behaviour {
public:
    PointerSeen seen{};
    int escapePresses = 0;

protected:
    void Update() override {
        // Touch 0 is asked for only when there is one; otherwise a default Touch supplies the
        // phase and delta.
        Touch touch = Input::touchCount() > 0 ? Input::GetTouch(0) : Touch{};
        seen = {touch.phase,
                Input::GetMouseButtonDown(0),
                Input::GetMouseButton(0),
                Input::GetMouseButtonUp(0),
                Vector2(Input::mousePosition()),
                touch.deltaPosition};
        escapePresses += Input::GetKeyDown("escape") ? 1 : 0;
    }
};

class InputSystemTest : public ::testing::Test {
protected:
    Runtime runtime;
    InputSystem input;
    // Declared last, so the runtime and the input system already exist when the watcher is
    // created.
    PointerWatcher* watcher = GameObject::Create("Watcher")->AddComponent<PointerWatcher>();
};

TEST_F(InputSystemTest, PointerPhasesAcrossFrames) {
    struct Frame {
        std::function<void(InputSystem&)> feed;
        PointerSeen expected;
    };
    const Frame frames[] = {
        {[](InputSystem& in) {
             in.PointerDown({10, 20});
         },
         {PointerPhase::Began, true, true, false, {10, 20}, {0, 0}}},
        {[](InputSystem&) {}, {PointerPhase::Stationary, false, true, false, {10, 20}, {0, 0}}},
        {[](InputSystem& in) {
             // Moves within one frame fold into one: the delta runs from the last frame's (10, 20)
             // to the final (15, 30), giving (5, 10).
             in.PointerMove({12, 25});
             in.PointerMove({15, 30});
         },
         {PointerPhase::Moved, false, true, false, {15, 30}, {5, 10}}},
        {[](InputSystem& in) {
             // A move to the same place counts as no movement, so the phase is Stationary and not
             // Moved.
             in.PointerMove({15, 30});
         },
         {PointerPhase::Stationary, false, true, false, {15, 30}, {0, 0}}},
        {[](InputSystem& in) {
             in.PointerUp({18, 30});
         },
         {PointerPhase::Ended, false, false, true, {18, 30}, {3, 0}}},
        {[](InputSystem&) {}, {PointerPhase::None, false, false, false, {18, 30}, {0, 0}}},
        // A tap within one frame reads as a press and a release together.
        {[](InputSystem& in) {
             in.PointerDown({40, 40});
             // A release without a position happens where the pointer last was. The delta is zero
             // although the previous touch ended at (18, 30), since a new press does not measure
             // from the old one.
             in.PointerUp();
         },
         {PointerPhase::Ended, true, false, true, {40, 40}, {0, 0}}},
    };
    int index = 0;
    for (const Frame& frame : frames) {
        frame.feed(input);
        EXPECT_EQ(watcher->seen.phase, index == 0 ? PointerPhase::None : frames[index - 1].expected.phase)
            << "fed events wait for the next frame (frame " << index << ")";
        runtime.Step();
        EXPECT_EQ(watcher->seen, frame.expected) << "frame " << index;
        ++index;
    }
}

TEST_F(InputSystemTest, KeysByNameLastOneFrameAndUnknownNamesAreRefused) {
    LogCapture log;
    // Fed with a capital and queried without one: the case of a key name does not matter here.
    EXPECT_TRUE(input.KeyDown("Escape"));
    runtime.Step();
    EXPECT_TRUE(Input::GetKey("escape"));
    runtime.Step();
    EXPECT_EQ(watcher->escapePresses, 1) << "a held key is pressed only in its first frame";
    EXPECT_TRUE(Input::GetKey("escape"));
    input.KeyUp("escape");
    runtime.Step();
    EXPECT_TRUE(Input::GetKeyUp("escape"));
    EXPECT_FALSE(Input::GetKey("escape"));

    EXPECT_FALSE(input.KeyDown("hyperspace"));
    EXPECT_FALSE(Input::GetKeyDown("hyperspace"));
    EXPECT_TRUE(log.Contains("Input: no key is named \"hyperspace\""));
}

TEST_F(InputSystemTest, ApplicationPauseReachesTheRuntimeAndFocusIsRecorded) {
    input.ApplicationPause(true);
    input.ApplicationFocus(false);
    EXPECT_FALSE(runtime.isApplicationPaused());
    runtime.Step();
    EXPECT_TRUE(runtime.isApplicationPaused());
    EXPECT_EQ(Input::applicationPauseEvent(), std::optional<bool>(true));
    EXPECT_EQ(Input::applicationFocusEvent(), std::optional<bool>(false));
    EXPECT_FALSE(input.isFocused());
    // The pause event is gone after the second Step, but the paused state it set stays until
    // something changes it.
    runtime.Step();
    EXPECT_FALSE(Input::applicationPauseEvent().has_value()) << "an event lasts one frame";
    EXPECT_TRUE(runtime.isApplicationPaused());
}

TEST_F(InputSystemTest, InconsistentPointerFeedIsIgnoredWithAWarning) {
    LogCapture log;
    input.PointerUp({1, 1});
    runtime.Step();
    EXPECT_EQ(watcher->seen.phase, PointerPhase::None);
    input.PointerDown({5, 5});
    // The second press is dropped whole, so the position stays at (5, 5). With the stray release
    // above, that makes the two log lines counted below.
    input.PointerDown({9, 9});
    runtime.Step();
    EXPECT_EQ(watcher->seen.position, Vector2(5, 5));
    EXPECT_TRUE(log.Contains("Input: pointer up while not down, ignored"));
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace engine

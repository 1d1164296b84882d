/*
 * Runs coroutines on a Runtime stepped frame by frame and compares the frame numbers or log
 * entries they leave with exact expected lists. A test creates a Host, starts small routines on
 * it, steps the Runtime and reads the result. Starting a routine runs it at once up to its first
 * wait, and the rest runs in the frames in which its waits end. Routines started before the first
 * step begin in frame 0, those started through onFirstUpdate in frame 1. The RoutineBinding tests
 * cover member routines, which are tied to their own object whichever behaviour runs them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Runs an action in its first Update, so routines start inside a frame as game code starts them.
class Host : public Behaviour {
public:
    std::function<void(Host&)> onFirstUpdate;

protected:
    void Update() override {
        if (onFirstUpdate) {
            // The member is emptied before the call, so the action runs once although Update runs
            // every frame. A moved-from std::function may still hold something, hence the explicit
            // nullptr.
            auto action = std::move(onFirstUpdate);
            onFirstUpdate = nullptr;
            action(*this);
        }
    }
};

// Leaves two frame numbers if the wait ends and one if it does not, which is how the tests
// recognise a wait that stands still. The wait is taken by value, so the coroutine keeps its own
// copy across the suspension.
Routine Marker(std::vector<int>* frames, WaitRequest wait) {
    frames->push_back(Time::frameCount());
    co_await wait;
    frames->push_back(Time::frameCount());
}

Host* MakeHost() {
    return GameObject::Create("Host")->AddComponent<Host>();
}

struct WaitCase {
    const char* name;
    // A factory and not a stored wait: each case runs at two time scales, and its wait is made
    // inside frame 1 of the Runtime then in use.
    std::function<WaitRequest()> makeWait;
    int resumeFrame;  // started in frame 1's Update, at time scale 1
    bool endsAtScaleZero;
};

TEST(Routine, EveryWaitKindAtTimeScaleOneAndZero) {
    // Frames last 1/60 s and a fixed step 0.02 s. A wait of 0.09 s begun in frame 1 is due at 1/60
    // + 0.09 s, or 6.4 frames, so frame 7 is the first past it. Frame 1 is too short to complete a
    // fixed step; frames 2 and 3 complete one each.
    const WaitCase cases[] = {
        {"next frame", [] { return NextFrame(); }, 2, true},
        {"three frames", [] { return WaitFrames(3); }, 4, true},
        {"zero frames still waits for the next", [] { return WaitFrames(0); }, 2, true},
        {"scaled seconds", [] { return WaitForSeconds(0.09f); }, 7, false},
        {"unscaled seconds", [] { return WaitForSecondsRealtime(0.09f); }, 7, true},
        {"unpaused seconds", [] { return WaitForUnpausedSeconds(0.09f); }, 7, true},
        {"end of frame", [] { return WaitForEndOfFrame(); }, 1, true},
        {"fixed step", [] { return WaitForFixedUpdate(); }, 2, false},
        {"two fixed steps", [] { return WaitFixedSteps(2); }, 3, false},
        {"until", [] { return WaitUntil([] { return Time::frameCount() >= 5; }); }, 5, true},
        {"while", [] { return WaitWhile([] { return Time::frameCount() < 5; }); }, 5, true},
        {"zero seconds", [] { return WaitForSeconds(0.0f); }, 2, true},
    };
    for (float scale : {1.0f, 0.0f}) {
        for (const WaitCase& waitCase : cases) {
            SCOPED_TRACE(std::string(waitCase.name) + " at time scale " + std::to_string(scale));
            // A new Runtime for each case starts the frame count over, so the expected frame
            // numbers hold for all of them.
            Runtime runtime;
            Time::SetTimeScale(scale);
            std::vector<int> frames;
            MakeHost()->onFirstUpdate = [&](Host& host) {
                host.StartCoroutine(Marker(&frames, waitCase.makeWait()));
            };
            runtime.RunFrames(20);
            if (scale == 1.0f || waitCase.endsAtScaleZero) {
                EXPECT_EQ(frames, (std::vector<int>{1, waitCase.resumeFrame}));
            } else {
                // At scale 0 game time and fixed steps stand still, so only the start is recorded.
                // Zero scaled seconds are due without any time passing and end in frame 2 at both
                // scales.
                EXPECT_EQ(frames, (std::vector<int>{1}));
            }
        }
    }
}

TEST(Routine, UnpausedSecondsDoNotCountWhileTheApplicationIsPaused) {
    Runtime runtime;
    std::vector<int> frames;
    MakeHost()->onFirstUpdate = [&](Host& host) {
        host.StartCoroutine(Marker(&frames, WaitForUnpausedSeconds(0.09f)));
    };
    runtime.Step();
    runtime.SetApplicationPaused(true);
    // Frames 2 to 11 go by paused: the frame count rises but the wait does not get shorter. The
    // 0.09 s then need six running frames, 12 to 17, where the same wait without a pause ends in
    // frame 7.
    runtime.RunFrames(10);
    runtime.SetApplicationPaused(false);
    runtime.RunFrames(10);
    EXPECT_EQ(frames, (std::vector<int>{1, 17}));
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child begins");
    co_await NextFrame();
    log->push_back("child ends");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent begins");
    // Awaiting a routine that has not started runs its first step right here, so the child's first
    // entry is logged before StartCoroutine returns.
    co_await Child(log);
    log->push_back("parent resumes at frame " + std::to_string(Time::frameCount()));
}

// Nothing has been stepped when the parent starts, so both beginnings belong to frame 0. The
// child's wait ends in frame 1 and the parent goes on in that same frame, losing none to the
// return.
TEST(Routine, FirstStepRunsInsideStartAndNestedRoutineReturnsToParent) {
    Runtime runtime;
    Host* host = MakeHost();
    std::vector<std::string> log;
    host->StartCoroutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
    runtime.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins", "child ends",
                                             "parent resumes at frame 1"}));
}

Routine Counter(int* count) {
    while (true) {
        ++*count;
        co_await NextFrame();
    }
}

// Both counters stand at 3 after two frames: one from the start and one for each frame.
// Deactivation ends its routine before the next frame, while the destroyed host lives through
// frame 3 and counts once more.
TEST(Routine, OwnerDestroyedOrDeactivatedMidWaitEndsTheRoutine) {
    Runtime runtime;
    int destroyedCount = 0;
    int deactivatedCount = 0;
    Host* doomed = MakeHost();
    Host* hidden = MakeHost();
    doomed->StartCoroutine(Counter(&destroyedCount));
    hidden->StartCoroutine(Counter(&deactivatedCount));
    runtime.RunFrames(2);
    Destroy(&doomed->gameObject());
    hidden->gameObject().SetActive(false);
    runtime.RunFrames(5);
    EXPECT_EQ(destroyedCount, 4) << "the destroy takes effect at the end of the frame";
    EXPECT_EQ(deactivatedCount, 3);
    hidden->gameObject().SetActive(true);
    runtime.RunFrames(2);
    EXPECT_EQ(deactivatedCount, 3) << "reactivation does not restart a stopped routine";
    EXPECT_EQ(runtime.routines().RunningCount(), 0);
}

// Logs the name with a plus and the frame at its start, and with a minus and the frame at its end:
// "b+1" and "b-3" are a start in frame 1 and an end in frame 3.
Routine Step(std::vector<std::string>* log, std::string name, int frames) {
    log->push_back(name + "+" + std::to_string(Time::frameCount()));
    co_await WaitFrames(frames);
    log->push_back(name + "-" + std::to_string(Time::frameCount()));
}

// The loop's iterators and reference live across the waits, so the vector must stay in place and
// keep its size until this routine ends.
Routine RunBag(std::vector<Routine>* bag) {
    for (Routine& pattern : *bag) {
        co_await pattern;
    }
}

TEST(Routine, HeldRoutinesRunWhenAwaitedAndNeverStartTwice) {
    Runtime runtime;
    Host* host = MakeHost();
    std::vector<std::string> log;
    std::vector<Routine> bag;
    bag.push_back(Step(&log, "a", 1));
    bag.push_back(Step(&log, "b", 2));
    EXPECT_TRUE(log.empty()) << "a created routine does not run until started";
    // Awaiting starts the held routines one after the other: a runs from frame 0 to 1, then b
    // begins in frame 1, as soon as a is done, and waits two frames.
    host->StartCoroutine(RunBag(&bag));
    runtime.RunFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a+0", "a-1", "b+1", "b-3"}));
    EXPECT_TRUE(bag[0].isDone());
    LogCapture capture;
    // A finished routine still counts as started, so this second start is reported in the log.
    host->StartCoroutine(bag[1]);
    EXPECT_TRUE(capture.Contains("StartCoroutine on Host: the routine was already started"));
}

// Takes the handle that StartCoroutine returned, so the await waits for a run already under way
// and starts nothing.
Routine Joiner(std::vector<std::string>* log, Coroutine running) {
    co_await running;
    log->push_back("joined at " + std::to_string(Time::frameCount()));
}

TEST(Routine, AwaitingARunningRoutineJoinsIt) {
    Runtime runtime;
    Host* host = MakeHost();
    std::vector<std::string> log;
    Coroutine running = host->StartCoroutine(Step(&log, "x", 3));
    // The joiner goes on in the frame in which x ends, frame 3, and after x has logged its last
    // entry.
    host->StartCoroutine(Joiner(&log, running));
    runtime.RunFrames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"x+0", "x-3", "joined at 3"}));
}

Routine Thrower() {
    co_await NextFrame();
    throw std::runtime_error("broken pattern");
}

// The thrower resumes ahead of the counter in frame 1, so an escaping exception would cost the
// counter that frame. The count of 4 is one at the start and one for each of three frames.
TEST(Routine, ThrowingRoutineIsLoggedAndEndedAndTheFrameGoesOn) {
    Runtime runtime;
    Host* host = MakeHost();
    int count = 0;
    LogCapture capture(LogLevel::Error);
    host->StartCoroutine(Thrower());
    host->StartCoroutine(Counter(&count));
    runtime.RunFrames(3);
    EXPECT_EQ(count, 4);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "Routine on Host ended by an exception: broken pattern");
}

// Each counter counts once inside StartCoroutine, so the stopped one stays at 1 while the other
// reaches 1 + 2 = 3.
TEST(Routine, StopOneAndStopAll) {
    Runtime runtime;
    Host* host = MakeHost();
    int first = 0;
    int second = 0;
    Coroutine handle = host->StartCoroutine(Counter(&first));
    host->StartCoroutine(Counter(&second));
    host->StopCoroutine(handle);
    runtime.RunFrames(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    host->StopAllCoroutines();
    runtime.RunFrames(2);
    EXPECT_EQ(second, 3);
}

// The stop comes while the routine itself is running, so it takes effect when control leaves the
// routine at co_await, and the second increment is never reached.
Routine SelfStopper(Host* host, int* count) {
    ++*count;
    host->StopAllCoroutines();
    co_await NextFrame();
    ++*count;
}

TEST(Routine, StoppingItselfEndsAtTheNextWait) {
    Runtime runtime;
    Host* host = MakeHost();
    int count = 0;
    host->StartCoroutine(SelfStopper(host, &count));
    runtime.RunFrames(3);
    EXPECT_EQ(count, 1);
}

Routine FrameStamp(std::vector<std::string>* log, std::string name) {
    while (true) {
        co_await NextFrame();
        log->push_back(name);
    }
}

// Order follows the StartCoroutine calls across behaviours, not the creation of the hosts: second
// was created last but resumes first. FrameStamp waits before it logs, so the starts leave no
// entries and two frames give two rounds.
TEST(Routine, ResumeOrderIsStartOrder) {
    Runtime runtime;
    std::vector<std::string> log;
    Host* first = MakeHost();
    Host* second = MakeHost();
    second->StartCoroutine(FrameStamp(&log, "second"));
    first->StartCoroutine(FrameStamp(&log, "first"));
    second->StartCoroutine(FrameStamp(&log, "third"));
    runtime.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first", "third", "second", "first", "third"}));
}

// A boss whose attack patterns its driver runs: member routines of one behaviour started on another.
// A pattern that outlived its boss would write to the freed boss.
class Boss : public Behaviour {
public:
    int patternSteps = 0;

    // Logs one step at the start and one in each later frame. Started in frame 0 with 2 steps, it
    // logs in frames 0 and 1 and ends in frame 2, where the resume finds the loop done.
    Routine Pattern(std::vector<std::string>* log, int steps) {
        for (int step = 0; step < steps; ++step) {
            ++patternSteps;
            log->push_back("pattern");
            co_await NextFrame();
        }
    }
    static Routine Tally(std::vector<std::string>* log) {
        while (true) {
            log->push_back("tally");
            co_await NextFrame();
        }
    }
};

// A "driver" entry shows that this routine outlived its pattern. If the pattern is cut off with
// its object, this routine ends too and leaves no such entry.
Routine Drive(std::vector<std::string>* log, Routine pattern) {
    co_await pattern;
    while (true) {
        log->push_back("driver");
        co_await NextFrame();
    }
}

struct BindingFixture {
    // Declared first because members are initialized in declaration order and the initializers
    // below create objects for this Runtime. bossObject has to come before boss for the same
    // reason.
    Runtime runtime;
    Host* driver = MakeHost();
    GameObject* bossObject = GameObject::Create("Boss");
    Boss* boss = bossObject->AddComponent<Boss>();
    std::vector<std::string> log;
};

TEST(RoutineBinding, AMemberRoutineEndsWithItsOwnObjectWhicheverBehaviourRunsIt) {
    struct Case {
        const char* name;
        std::function<void(BindingFixture&)> end;  // done between frames 2 and 3
        int patternSteps;                          // one at the start, then one in each frame it lives
    };
    const Case cases[] = {
        {"its object is destroyed", [](BindingFixture& f) { Destroy(f.bossObject); }, 4},
        {"its object is deactivated", [](BindingFixture& f) { f.bossObject->SetActive(false); }, 3},
        {"its object moves under an inactive parent",
         [](BindingFixture& f) {
             GameObject* hidden = GameObject::Create("Hidden");
             hidden->SetActive(false);
             // The boss's own active flag is left alone; it turns inactive only through its
             // parent, and that ends the pattern as well.
             f.bossObject->transform().SetParent(&hidden->transform());
         },
         3},
        {"the behaviour running it is destroyed", [](BindingFixture& f) { Destroy(&f.driver->gameObject()); },
         4},
    };
    for (bool nested : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (nested ? ", run nested in a driver routine" : ""));
            BindingFixture f;
            // The test runs seven frames, so a pattern of 1000 steps cannot finish by itself and
            // has to be cut off.
            Routine pattern = f.boss->Pattern(&f.log, 1000);
            f.driver->StartCoroutine(nested ? Drive(&f.log, pattern) : pattern);
            f.runtime.RunFrames(2);
            c.end(f);
            f.runtime.RunFrames(5);
            // Three entries come from the start and frames 1 and 2. A destroyed object still lives
            // through frame 3, which makes four. Comparing the whole log also proves that a nested
            // run left no "driver" entry.
            EXPECT_EQ(f.log, std::vector<std::string>(c.patternSteps, "pattern"));
            EXPECT_EQ(f.runtime.routines().RunningCount(), 0);
        }
    }
}

TEST(RoutineBinding, ANestedMemberRoutineThatHasEndedNoLongerTiesTheDriverToItsObject) {
    BindingFixture f;
    f.driver->StartCoroutine(Drive(&f.log, f.boss->Pattern(&f.log, 2)));
    f.runtime.RunFrames(3);
    // The pattern ended in frame 2, where the driver took over. The boss goes after frame 3, yet
    // the driver still logs in frames 4 and 5, which makes four entries from frame 2 on.
    Destroy(f.bossObject);
    f.runtime.RunFrames(2);
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"pattern", "pattern", "driver", "driver", "driver", "driver"}));
}

TEST(RoutineBinding, StaticMembersAndFreeFunctionsAreBoundToNothing) {
    BindingFixture f;
    f.driver->StartCoroutine(Boss::Tally(&f.log));
    // The boss is gone by the end of frame 1, but Tally logs at the start and in both frames.
    Destroy(f.bossObject);
    f.runtime.RunFrames(2);
    EXPECT_EQ(f.log, (std::vector<std::string>{"tally", "tally", "tally"}));
}

TEST(RoutineBinding, AMemberRoutineOfAnObjectAlreadyGoneNeverStarts) {
    BindingFixture f;
    Routine pattern = f.boss->Pattern(&f.log, 3);
    Routine nested = f.boss->Pattern(&f.log, 3);
    f.bossObject->SetActive(false);
    LogCapture capture;
    f.driver->StartCoroutine(pattern);
    EXPECT_TRUE(
        capture.Contains("StartCoroutine on Host: the routine's own object is inactive or destroyed"));
    // The driver may start, but awaiting the nested pattern ends it, so neither of them logs
    // anything.
    f.driver->StartCoroutine(Drive(&f.log, nested));
    f.runtime.RunFrames(2);
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(f.runtime.routines().RunningCount(), 0);
}

// One wait object is awaited twice, so each await has to begin a count of its own. The two
// NextFrame waits put the first await in frame 3, apart from frame 1 where the wait was made.
Routine AwaitHeldWait(std::vector<int>* frames, WaitRequest wait) {
    frames->push_back(Time::frameCount());
    co_await NextFrame();
    co_await NextFrame();
    frames->push_back(Time::frameCount());
    co_await wait;
    frames->push_back(Time::frameCount());
    co_await wait;
    frames->push_back(Time::frameCount());
}

TEST(Routine, ATimedWaitCountsFromEachAwaitNotFromItsMaking) {
    struct Case {
        const char* name;
        std::function<WaitRequest()> makeWait;
        int firstResume;  // made in frame 1, awaited in frame 3
        int secondResume;
    };
    // The condition already holds when it is awaited again in frame 10, yet that await ends in
    // frame 20: a condition is not tested in the frame of its await.
    const Case cases[] = {
        // 3/60 + 0.51 s ends in frame 33.6, then 34/60 + 0.51 s in frame 64.6.
        {"scaled seconds", [] { return WaitForSeconds(0.51f); }, 34, 65},
        {"unscaled seconds", [] { return WaitForSecondsRealtime(0.51f); }, 34, 65},
        {"unpaused seconds", [] { return WaitForUnpausedSeconds(0.51f); }, 34, 65},
        {"frames", [] { return WaitFrames(3); }, 6, 9},
        // Frames 2 to 6 and 8 hold one fixed step each, frame 7 none.
        {"fixed steps", [] { return WaitFixedSteps(2); }, 5, 8},
        {"condition", [] { return WaitUntil([] { return Time::frameCount() % 10 == 0; }); }, 10, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime runtime;
        std::vector<int> frames;
        MakeHost()->onFirstUpdate = [&](Host& host) {
            host.StartCoroutine(AwaitHeldWait(&frames, c.makeWait()));
        };
        runtime.RunFrames(70);
        EXPECT_EQ(frames, (std::vector<int>{1, 3, c.firstResume, c.secondResume}));
    }
}

}  // namespace
}  // namespace engine

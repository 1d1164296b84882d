// What the frame loop allocates: nothing in a steady frame, and nothing per routine when a scene goes.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "tests/engine/core/AllocationCounter.h"
#include "tests/support/NoLogReaders.h"

namespace engine {
namespace {

class Busy : public Behaviour {
public:
    int calls = 0;

protected:
    void FixedUpdate() override { ++calls; }
    void Update() override { ++calls; }
    void LateUpdate() override { ++calls; }
};

// One of every common wait, over and over.
Routine EveryWait(int* laps) {
    while (true) {
        co_await WaitForSeconds(0.05f);
        co_await NextFrame();
        co_await WaitForFixedUpdate();
        co_await WaitForEndOfFrame();
        co_await WaitForSecondsRealtime(0.03f);
        const int lap = *laps;
        co_await WaitUntil([laps, lap] { return *laps > lap; });
    }
}

Routine Lapper(int* laps) {
    while (true) {
        co_await WaitFrames(7);
        ++*laps;
    }
}

TEST(FrameLoopAllocation, ASteadyFrameAllocatesNothing) {
    Runtime runtime;
    int laps = 0;
    int hookCalls = 0;
    for (FrameHook hook :
         {FrameHook::FixedStep, FrameHook::Input, FrameHook::AfterUpdate, FrameHook::EndOfFrame}) {
        runtime.AddFrameHook(hook, [&hookCalls] { ++hookCalls; });
    }
    Busy* last = nullptr;
    for (int i = 0; i < 50; ++i) {
        GameObject* parent = GameObject::Create("Parent");
        last = GameObject::Create("Child", parent)->AddComponent<Busy>();
        last->StartCoroutine(EveryWait(&laps));
    }
    last->StartCoroutine(Lapper(&laps));
    runtime.RunFrames(120);
    const int callsBefore = last->calls;
    AllocationCounter allocations;
    runtime.RunFrames(120);
    const int64_t made = allocations.count();
    EXPECT_EQ(made, 0);
    EXPECT_GT(last->calls, callsBefore);
    EXPECT_GT(laps, 20);
}

Routine Forever() {
    while (true) {
        co_await WaitForSeconds(100.0f);
    }
}

int64_t AllocationsToTearDown(Runtime& runtime, int behaviours) {
    for (int i = 0; i < behaviours; ++i) {
        GameObject::Create("Holder")->AddComponent<Busy>()->StartCoroutine(Forever());
    }
    runtime.Step();
    AllocationCounter allocations;
    runtime.DestroySceneObjects();
    return allocations.count();
}

TEST(FrameLoopAllocation, TearingASceneDownAllocatesNothingPerRoutine) {
    Runtime runtime;
    AllocationsToTearDown(runtime, 400);  // leaves the world's lists grown to this size
    EXPECT_EQ(AllocationsToTearDown(runtime, 100), AllocationsToTearDown(runtime, 400));
}

// A game may send a message nobody takes, or start a routine on a hidden object, every frame: with no
// reader for the warning, its text is never built.
TEST(FrameLoopAllocation, AWarningNobodyReadsIsNeverFormatted) {
    Runtime runtime;
    GameObject* object = GameObject::Create("Hidden");
    Busy* busy = object->AddComponent<Busy>();
    object->SetActive(false);
    Routine routine = Forever();
    testsupport::NoLogReaders noReaders;
    AllocationCounter allocations;
    object->SendMessage("NobodyTakesThisMessage");
    busy->StartCoroutine(std::move(routine));
    EXPECT_EQ(allocations.count(), 0);
}

}  // namespace
}  // namespace engine

/*
 * Pins the order of the stages within one frame. A behaviour, three endless routines and four
 * frame hooks each append a label to one shared list, which is compared whole after a single step.
 * Two earlier steps get Start out of the way and leave the routines waiting, and the list is
 * cleared before the measured frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

std::vector<std::string> order;

Routine UpdateWaiter() {
    while (true) {
        co_await NextFrame();
        order.push_back("routine");
    }
}

Routine FixedWaiter() {
    while (true) {
        co_await WaitForFixedUpdate();
        order.push_back("fixed wait");
    }
}

Routine EndWaiter() {
    while (true) {
        co_await WaitForEndOfFrame();
        order.push_back("end-of-frame wait");
    }
}

class Probe : public Behaviour {
protected:
    void Start() override {
        order.push_back("Start");
        // The routines start here so that each is already suspended at its wait when the measured
        // frame begins.
        StartCoroutine(UpdateWaiter());
        StartCoroutine(FixedWaiter());
        StartCoroutine(EndWaiter());
    }
    void FixedUpdate() override { order.push_back("FixedUpdate"); }
    void Update() override { order.push_back("Update"); }
    void LateUpdate() override { order.push_back("LateUpdate"); }
    void OnDestroy() override { order.push_back("OnDestroy"); }
};

TEST(FrameOrder, OneFrameRunsEveryStageInItsPlace) {
    Runtime runtime;
    for (auto [hook, name] :
         {std::pair{FrameHook::FixedStep, "physics hook"}, std::pair{FrameHook::Input, "input hook"},
          std::pair{FrameHook::AfterUpdate, "after-update hook"},
          std::pair{FrameHook::EndOfFrame, "end-of-frame hook"}}) {
        runtime.AddFrameHook(hook, [name = std::string(name)] { order.push_back(name); });
    }
    GameObject* object = GameObject::Create("Probe");
    object->AddComponent<Probe>();
    runtime.Step();  // frame 1: Start; routines begin waiting
    runtime.Step();  // frame 2: the fixed accumulator reaches one step
    order.clear();
    // Destroyed before the frame, the object still goes through every stage of it, and OnDestroy
    // comes last.
    Destroy(object);
    runtime.Step();  // frame 3: 0.05 s have passed, the second fixed step
    EXPECT_EQ(order, (std::vector<std::string>{"FixedUpdate", "physics hook", "fixed wait", "input hook",
                                               "Update", "routine", "after-update hook", "LateUpdate",
                                               "end-of-frame hook", "end-of-frame wait", "OnDestroy"}));
    order.clear();
}

}  // namespace
}  // namespace engine

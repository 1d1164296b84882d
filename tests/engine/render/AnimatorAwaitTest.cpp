// A routine waiting for an animation's end: the state current at the await reaching normalized time 1,
// that state being left or restarted, or the animator going away.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/AnimatorAwait.h"

namespace engine {
namespace {

class Watcher : public Behaviour {};

Routine AwaitAnimationEnd(Ref<Animator> animator, std::vector<int>* frames) {
    frames->push_back(Time::frameCount());
    co_await WaitForAnimationEnd(animator);
    frames->push_back(Time::frameCount());
}

// "Attack" lasts exactly two frames of the virtual clock, so its normalized time reads 1 after frame 2.
std::shared_ptr<AnimatorController> AttackController() {
    const float frame = static_cast<float>(Runtime::kVirtualFrameSeconds);
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {
        {"Attack", 2 * frame, false, 60.0f, {}},
        {"Spin", 2 * frame, true, 60.0f, {}},
        {"Idle", 100 * frame, false, 60.0f, {}},
    };
    return controller;
}

TEST(AnimatorAwait, ResumesTheFrameAfterTheAwaitedStateEndsOrGives) {
    struct Case {
        const char* name;
        const char* state;                          // played before the await, at frame 0
        std::function<void(Animator&)> afterFrame;  // done after frame 1
        int resumeFrame;
    };
    const Case cases[] = {
        {"a state that reaches its end", "Attack", nullptr, 3},
        {"a looping state that completes a pass", "Spin", nullptr, 3},
        {"a state left for another", "Idle", [](Animator& a) { a.Play("Attack"); }, 2},
        {"a state restarted", "Idle", [](Animator& a) { a.Play("Idle", 0.0f); }, 2},
        {"an animator destroyed", "Idle", [](Animator& a) { Destroy(&a.gameObject()); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime runtime;
        auto* animator = GameObject::Create("Animated")->AddComponent<Animator>();
        animator->SetController(AttackController());
        animator->Play(c.state);
        std::vector<int> frames;
        GameObject::Create("Watcher")->AddComponent<Watcher>()->StartCoroutine(
            AwaitAnimationEnd(animator, &frames));
        runtime.Step();
        if (c.afterFrame) {
            c.afterFrame(*animator);
        }
        runtime.RunFrames(10);
        EXPECT_EQ(frames, (std::vector<int>{0, c.resumeFrame}));
    }
}

TEST(AnimatorAwait, AStateAlreadyOverResumesTheNextFrame) {
    Runtime runtime;
    auto* animator = GameObject::Create("Animated")->AddComponent<Animator>();
    animator->SetController(AttackController());
    runtime.RunFrames(5);
    ASSERT_GE(animator->normalizedTime(), 1.0f);
    std::vector<int> frames;
    GameObject::Create("Watcher")->AddComponent<Watcher>()->StartCoroutine(
        AwaitAnimationEnd(animator, &frames));
    runtime.RunFrames(2);
    EXPECT_EQ(frames, (std::vector<int>{5, 6}));
}

}  // namespace
}  // namespace engine

// A routine waits for the animation its animator plays now with `co_await WaitForAnimationEnd(animator);`:
// it resumes in the first frame after the await in which the state that was current at the await has
// reached its end (normalized time 1), has been left or restarted, or the animator is gone. The wait
// keeps a Ref to the animator, never a pointer.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"

namespace engine {

class AnimationEnd {
public:
    explicit AnimationEnd(Ref<Animator> watched) : animator(watched) {}
    bool await_ready() const noexcept { return false; }
    // The state to wait for is the one current now, when the routine suspends.
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}

private:
    Ref<Animator> animator;
};

AnimationEnd WaitForAnimationEnd(Ref<Animator> animator);

}  // namespace engine

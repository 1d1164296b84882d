// Animators advance after the routines in each frame, so a state that ends in one frame resumes its
// waiter in the next.
#include "engine/render/AnimatorAwait.h"

namespace engine {

void AnimationEnd::await_suspend(Routine::Handle awaiting) {
    const Animator* playing = animator.get();
    const uint64_t entry = playing != nullptr ? playing->stateEntryCount() : 0;
    WaitRequest wait = detail::MakePredicateWait(false, [watched = animator, entry] {
        const Animator* current = watched.get();
        return current == nullptr || !current->hasCurrentState() || current->stateEntryCount() != entry ||
               current->normalizedTime() >= 1.0f;
    });
    wait.await_suspend(awaiting);
}

AnimationEnd WaitForAnimationEnd(Ref<Animator> animator) {
    return AnimationEnd(animator);
}

}  // namespace engine

// The live components of one kind, in creation order, advanced together by a single after-update frame
// hook that exists exactly while the list has members. Members leave in their destructors, so the list
// never holds a dead pointer, also when one is destroyed while the list is being advanced.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::detail {

class AfterUpdateList {
public:
    // One frame's advance of the whole list, which walks it with AdvanceEach.
    using Pass = void (*)(AfterUpdateList& list);

    explicit AfterUpdateList(Pass framePass) : pass(framePass) {}
    AfterUpdateList(const AfterUpdateList&) = delete;
    AfterUpdateList& operator=(const AfterUpdateList&) = delete;

    void Add(Behaviour& member);
    void Remove(Behaviour& member);

    // Calls advance on every member that is active and enabled, as the kind it is. The call is made
    // directly, with whatever the pass read once for all of them, so that a light advance is not
    // outweighed by reaching it.
    template <class Member, class Advance>
    void AdvanceEach(Advance advance);

private:
    // Members that join during a pass wait for the next frame; members that leave are skipped.
    void RunPass();
    void ReleaseHookWhenEmpty();

    Pass pass;
    std::vector<Behaviour*> members;
    int hookId = 0;
    bool running = false;
};

template <class Member, class Advance>
void AfterUpdateList::AdvanceEach(Advance advance) {
    const size_t count = members.size();
    for (size_t i = 0; i < count; ++i) {
        if (Behaviour* member = members[i]; member != nullptr && member->isActiveAndEnabled()) {
            advance(static_cast<Member&>(*member));
        }
    }
}

}  // namespace engine::detail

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
    void AdvanceEach(Advance advance) {
        const auto fetchNothing = [](const auto&) {};
        AdvanceEach<Member>(advance, fetchNothing, fetchNothing);
    }
    // The same walk, for an advance that waits on memory rather than works: fetchOwn is handed the
    // member kMembersAheadOwn places on (null where one left) to prefetch the member's own lines, and
    // fetchReached the one kMembersAheadReached places on, whose own lines have arrived by then, to
    // prefetch what its advance reaches through them. Neither may change anything.
    template <class Member, class Advance, class FetchOwn, class FetchReached>
    void AdvanceEach(Advance advance, FetchOwn fetchOwn, FetchReached fetchReached);

private:
    // Members that join during a pass wait for the next frame; members that leave are skipped.
    void RunPass();
    void ReleaseHookWhenEmpty();

    Pass pass;
    std::vector<Behaviour*> members;
    int hookId = 0;
    bool running = false;
};

// Far enough ahead to cover a miss to the shared cache while the members between are advanced.
inline constexpr size_t kMembersAheadOwn = 8;
inline constexpr size_t kMembersAheadReached = 4;

template <class Member, class Advance, class FetchOwn, class FetchReached>
void AfterUpdateList::AdvanceEach(Advance advance, FetchOwn fetchOwn, FetchReached fetchReached) {
    const size_t count = members.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kMembersAheadOwn < count) {
            fetchOwn(static_cast<const Member*>(members[i + kMembersAheadOwn]));
        }
        if (i + kMembersAheadReached < count) {
            if (const Behaviour* ahead = members[i + kMembersAheadReached]) {
                fetchReached(static_cast<const Member&>(*ahead));
            }
        }
        if (Behaviour* member = members[i]; member != nullptr && member->isActiveAndEnabled()) {
            advance(static_cast<Member&>(*member));
        }
    }
}

}  // namespace engine::detail

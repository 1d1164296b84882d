// The live components of one kind, in creation order, advanced together by a single after-update frame
// hook that exists exactly while the list has members. Members leave in their destructors, so the list
// never holds a dead pointer, also when one is destroyed while the list is being advanced.
#pragma once

#include <vector>

namespace engine {

class Behaviour;

namespace detail {

class AfterUpdateList {
public:
    using Advance = void (*)(Behaviour& member);

    explicit AfterUpdateList(Advance advanceMember) : advance(advanceMember) {}
    AfterUpdateList(const AfterUpdateList&) = delete;
    AfterUpdateList& operator=(const AfterUpdateList&) = delete;

    void Add(Behaviour& member);
    void Remove(Behaviour& member);

private:
    // Members that join during a pass wait for the next frame; members that leave are skipped.
    void RunPass();
    void ReleaseHookWhenEmpty();

    Advance advance;
    std::vector<Behaviour*> members;
    int hookId = 0;
    bool running = false;
};

}  // namespace detail
}  // namespace engine

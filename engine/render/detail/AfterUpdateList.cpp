// One frame hook per kind of animated component: the runtime calls it after Update and the routines.
#include "engine/render/detail/AfterUpdateList.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine::detail {

void AfterUpdateList::Add(Behaviour& member) {
    members.push_back(&member);
    if (hookId == 0 && Runtime::Exists()) {
        hookId = Runtime::Current().AddFrameHook(FrameHook::AfterUpdate, [this] { RunPass(); });
    }
}

void AfterUpdateList::Remove(Behaviour& member) {
    auto found = std::find(members.begin(), members.end(), &member);
    if (found == members.end()) {
        return;
    }
    if (running) {
        *found = nullptr;
        return;
    }
    members.erase(found);
    ReleaseHookWhenEmpty();
}

void AfterUpdateList::RunPass() {
    running = true;
    pass(*this);
    running = false;
    std::erase(members, nullptr);
    ReleaseHookWhenEmpty();
}

void AfterUpdateList::ReleaseHookWhenEmpty() {
    if (!members.empty() || hookId == 0) {
        return;
    }
    // While the runtime itself is being torn down its hooks are already gone.
    if (Runtime::Exists()) {
        Runtime::Current().RemoveFrameHook(hookId);
    }
    hookId = 0;
}

}  // namespace engine::detail

// Advances started routines. Chains resume in start order within a pass, and a wait that began during
// a pass is never ended by that same pass, so a routine steps at most once per frame phase.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

namespace detail {

struct RoutineChain {
    uint64_t id = 0;
    Ref<Behaviour> owner;
    std::shared_ptr<RoutineCore> root;
    RoutineCore* leaf = nullptr;  // the innermost routine of the chain, the one that waits
    Wait wait;
    bool running = false;
    bool stopRequested = false;
    bool dead = false;
};

}  // namespace detail

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine's first step at once; refuses (with a log line) a routine already started.
    Coroutine Start(Behaviour& owner, Routine routine);
    void Stop(const Coroutine& coroutine);
    void Stop(const Routine& routine);
    void StopAll(const Behaviour& owner);
    void StopEverything();

    void RunPass(RoutinePhase phase);
    int RunningCount() const;

    // The scheduler that owns the running world; waits record themselves in it.
    uint64_t currentPass() const { return pass; }

private:
    void Resume(detail::RoutineChain& chain);
    void AfterResume(detail::RoutineChain& chain);
    void Kill(detail::RoutineChain& chain);
    bool IsReady(const detail::Wait& wait) const;
    void RemoveDeadChains();

    std::vector<std::unique_ptr<detail::RoutineChain>> chains;
    uint64_t nextId = 1;
    uint64_t pass = 0;
    int passDepth = 0;
};

}  // namespace engine

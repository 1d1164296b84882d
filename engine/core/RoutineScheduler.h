// Advances started routines. Chains resume in start order within a pass, and a wait that began during
// a pass is never ended by that same pass, so a routine steps at most once per frame phase. A waiting
// chain is parked in the queue of its wait's clock, so a pass touches only the chains that are due and
// the ones that poll a condition; the chains of a behaviour are ended through its links when it is
// destroyed or deactivated, never found by a search.
#pragma once

#include <coroutine>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineLink.h"
#include "engine/core/WakeQueue.h"

namespace engine {

namespace detail {

// What a pass reads of every due chain comes first and fills one cache line: the chain's line and its
// frame are all a steady resumption touches.
struct alignas(64) RoutineChain {
    uint64_t ticket = 0;  // grows whenever the chain stops waiting, which makes its queue entry stale
    uint64_t id = 0;      // grows with every start: the resumption order
    std::coroutine_handle<> resumePoint;  // the leaf's frame, where the chain goes on
    bool waiting = false;                 // parked in the queue of its wait's kind
    bool running = false;
    bool stopRequested = false;
    bool finished = false;        // the root routine has returned
    bool dead = true;             // also while the chain sits unused in the pool
    bool holdsCondition = false;  // the condition below is in use or still holds something
    Wait wait;
    WaitCondition condition;
    RoutineCore* leaf = nullptr;  // the innermost routine of the chain, the one that waits
    std::shared_ptr<RoutineCore> root;
    Ref<Behaviour> owner;
    RoutineLink ownerLink;              // in the owner's list of the chains started on it
    RoutineChain* nextEnded = nullptr;  // the list of dead chains waiting to be released
};

}  // namespace detail

class RoutineScheduler {
public:
    RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine's first step at once; refuses (with a log line) a routine already started, and
    // a member routine whose own behaviour is destroyed or inactive.
    Coroutine Start(Behaviour& owner, Routine routine);
    void Stop(const Coroutine& coroutine);
    void Stop(const Routine& routine);
    // The chains started on the owner.
    void StopAll(Behaviour& owner);
    // The chains started on the behaviour and those running one of its member routines: it is being
    // destroyed or its object deactivated.
    void EndRoutinesOf(Behaviour& behaviour);
    void StopEverything();

    void RunPass(RoutinePhase phase);
    int RunningCount() const;

    // The scheduler that owns the running world; waits record themselves in it.
    uint64_t currentPass() const { return pass; }

    // Whether a routine may begin in a chain: a member routine needs its behaviour alive and active.
    static bool MayRun(const detail::RoutineCore& core);
    // Puts a routine that begins in a running chain in its behaviour's list, so that it ends with it.
    static void Bind(detail::RoutineCore& core);

private:
    detail::RoutineChain& TakeChain();
    void Resume(detail::RoutineChain& chain);
    void AfterResume(detail::RoutineChain& chain);
    detail::WakeQueue& QueueFor(detail::Wait::Kind kind);
    void Park(detail::RoutineChain& chain);
    void StopWaiting(detail::RoutineChain& chain);
    void Finish(detail::RoutineChain& chain);
    void Kill(detail::RoutineChain& chain);
    void StopChainOf(const std::shared_ptr<detail::RoutineCore>& root);
    void KillAll(detail::RoutineLinkList& list);
    void MarkEnded(detail::RoutineChain& chain);
    bool IsReady(const detail::RoutineChain& chain) const;
    void TakeDue(RoutinePhase phase);
    void ReleaseEnded();

    // Every chain ever made; a chain's memory is reused, never freed, while the scheduler lives, so a
    // queue entry or a pass may always read the chain it names.
    std::vector<std::unique_ptr<detail::RoutineChain>> pool;
    std::vector<detail::RoutineChain*> freeChains;
    detail::RoutineChain* firstEnded = nullptr;  // dead chains, returned to the pool once no pass runs
    size_t endedCount = 0;
    std::vector<detail::WakeEntry> due;  // what the running passes may resume
    detail::WakeQueue fixedSteps;
    detail::WakeQueue frames;
    detail::WakeQueue scaledSeconds;
    detail::WakeQueue unscaledSeconds;
    detail::WakeQueue unpausedSeconds;
    detail::WakeQueue polled;  // conditions and joins, checked in every update pass
    detail::WakeQueue endOfFrame;
    uint64_t nextId = 1;
    uint64_t pass = 0;
    int passDepth = 0;
};

}  // namespace engine

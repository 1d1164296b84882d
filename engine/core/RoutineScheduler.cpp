// The scheduler keeps every waiting chain in exactly one queue, by the clock its wait counts on. A pass
// takes the due entries of its phase's queues, puts them in start order and resumes their chains; an
// entry whose chain stopped waiting meanwhile is skipped, one whose wait is not over yet goes back, and
// dead chains return to the pool only once no pass is running.
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

using detail::RoutineChain;
using detail::RoutineCore;
using detail::Wait;
using State = RoutineCore::State;

namespace {

double FrameClock() {
    return Time::frameCount();
}
double FixedStepClock() {
    return static_cast<double>(Time::fixedStepCount());
}
constexpr auto StartedEarlier = [](const detail::WakeEntry& a, const detail::WakeEntry& b) {
    return a.id < b.id;
};

std::string DescribeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
    }
    return "unknown exception";
}

}  // namespace

RoutineScheduler::RoutineScheduler()
    : fixedSteps(&FixedStepClock),
      frames(&FrameClock),
      scaledSeconds(&Time::timeAsDouble),
      unscaledSeconds(&Time::unscaledTimeAsDouble),
      unpausedSeconds(&Time::unpausedTime) {}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

bool RoutineScheduler::MayRun(const RoutineCore& core) {
    if (!core.isBound) {
        return true;
    }
    const Behaviour* self = core.boundTo.get();
    return self != nullptr && self->canRunRoutines();
}

void RoutineScheduler::Bind(RoutineCore& core) {
    if (Behaviour* self = core.boundTo.get()) {
        self->boundRoutines.Add(core.boundLink, *core.chain);
    }
}

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.isValid()) {
        return {};
    }
    if (routine.isStarted()) {
        Log::Warning(
            [&] { return "StartCoroutine on " + owner.name() + ": the routine was already started"; });
        return {};
    }
    if (!MayRun(*routine.core)) {
        Log::Warning([&] {
            return "StartCoroutine on " + owner.name() +
                   ": the routine's own object is inactive or destroyed";
        });
        return {};
    }
    RoutineChain& chain = TakeChain();
    chain.id = nextId++;
    chain.owner = &owner;
    chain.root = routine.core;
    owner.startedRoutines.Add(chain.ownerLink, chain);
    detail::PlaceInChain(*routine.core, chain);
    Bind(*routine.core);
    Coroutine handle(routine.core);
    Resume(chain);
    return handle;
}

RoutineChain& RoutineScheduler::TakeChain() {
    if (freeChains.empty()) {
        pool.push_back(std::make_unique<RoutineChain>());
        freeChains.push_back(pool.back().get());
    }
    RoutineChain& chain = *freeChains.back();
    freeChains.pop_back();
    chain.dead = false;
    chain.running = false;
    chain.stopRequested = false;
    chain.finished = false;
    return chain;
}

// The wait's condition and what it holds stay until the next wait replaces them or the chain ends; a
// suspension that sets no wait of its own (a foreign awaitable) reads as one that is over at once.
void RoutineScheduler::Resume(RoutineChain& chain) {
    chain.running = true;
    chain.wait.kind = Wait::Kind::None;
    chain.resumePoint.resume();
    chain.running = false;
    AfterResume(chain);
}

void RoutineScheduler::AfterResume(RoutineChain& chain) {
    if (chain.finished) {
        Finish(chain);
    } else if (chain.stopRequested) {
        Kill(chain);
    } else {
        Park(chain);
    }
}

detail::WakeQueue& RoutineScheduler::QueueFor(Wait::Kind kind) {
    switch (kind) {
        case Wait::Kind::Frames:
            return frames;
        case Wait::Kind::ScaledSeconds:
            return scaledSeconds;
        case Wait::Kind::UnscaledSeconds:
            return unscaledSeconds;
        case Wait::Kind::UnpausedSeconds:
            return unpausedSeconds;
        case Wait::Kind::FixedSteps:
            return fixedSteps;
        case Wait::Kind::EndOfFrame:
            return endOfFrame;
        case Wait::Kind::None:
        case Wait::Kind::Until:
        case Wait::Kind::While:
        case Wait::Kind::Join:
            break;
    }
    return polled;
}

void RoutineScheduler::Park(RoutineChain& chain) {
    chain.waiting = true;
    QueueFor(chain.wait.kind).Push(chain);
}

// The chain's queue entry, wherever it is, no longer names it.
void RoutineScheduler::StopWaiting(RoutineChain& chain) {
    ++chain.ticket;
    chain.waiting = false;
}

void RoutineScheduler::Finish(RoutineChain& chain) {
    if (chain.root->error) {
        Behaviour* owner = chain.owner.get();
        Log::Error([&] {
            return "Routine on " + (owner != nullptr ? owner->name() : std::string("a destroyed object")) +
                   " ended by an exception: " + DescribeError(chain.root->error);
        });
    }
    chain.ownerLink.Unlink();
    MarkEnded(chain);
    chain.root->ReleaseFrame();
}

void RoutineScheduler::Kill(RoutineChain& chain) {
    if (chain.dead) {
        return;
    }
    // Unlinked at once even while it runs, so that ending a behaviour's list always empties it.
    chain.ownerLink.Unlink();
    for (RoutineCore* core = chain.leaf; core != nullptr; core = core->parent) {
        core->boundLink.Unlink();
    }
    if (chain.running) {
        chain.stopRequested = true;
        return;
    }
    MarkEnded(chain);
    if (chain.waiting) {
        StopWaiting(chain);
        QueueFor(chain.wait.kind).Abandon();
    }
    // From the leaf up to the root, which has no parent.
    for (RoutineCore* core = chain.leaf; core != nullptr;) {
        RoutineCore* parent = core->parent;
        core->state = State::Done;
        core->parent = nullptr;
        core->ReleaseFrame();
        core = parent;
    }
}

void RoutineScheduler::MarkEnded(RoutineChain& chain) {
    chain.dead = true;
    chain.nextEnded = firstEnded;
    firstEnded = &chain;
    ++endedCount;
}

void RoutineScheduler::KillAll(detail::RoutineLinkList& list) {
    while (list.first != nullptr) {
        Kill(*list.first->chain);
    }
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
    StopChainOf(coroutine.core);
}

void RoutineScheduler::Stop(const Routine& routine) {
    StopChainOf(routine.core);
}

// Only the routine a chain was started with stops it; one that runs nested inside a chain does not.
void RoutineScheduler::StopChainOf(const std::shared_ptr<RoutineCore>& root) {
    if (root && root->state == State::Running && root->chain->root == root) {
        Kill(*root->chain);
    }
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    KillAll(owner.startedRoutines);
}

void RoutineScheduler::EndRoutinesOf(Behaviour& behaviour) {
    KillAll(behaviour.startedRoutines);
    KillAll(behaviour.boundRoutines);
}

void RoutineScheduler::StopEverything() {
    // Releasing a frame runs destructors that may start chains; those are stopped too.
    for (size_t i = 0; i < pool.size(); ++i) {
        Kill(*pool[i]);
    }
    if (passDepth == 0) {
        ReleaseEnded();
    }
}

bool RoutineScheduler::IsReady(const RoutineChain& chain) const {
    const Wait& wait = chain.wait;
    const bool laterFrame = Time::frameCount() > wait.setFrame;
    switch (wait.kind) {
        case Wait::Kind::None:
        case Wait::Kind::EndOfFrame:
            return true;
        case Wait::Kind::Frames:
            return Time::frameCount() >= wait.wakeAt;
        case Wait::Kind::FixedSteps:
            return static_cast<double>(Time::fixedStepCount()) >= wait.wakeAt;
        case Wait::Kind::ScaledSeconds:
            return laterFrame && Time::timeAsDouble() >= wait.wakeAt;
        case Wait::Kind::UnscaledSeconds:
            return laterFrame && Time::unscaledTimeAsDouble() >= wait.wakeAt;
        case Wait::Kind::UnpausedSeconds:
            return laterFrame && Time::unpausedTime() >= wait.wakeAt;
        case Wait::Kind::Until:
            return laterFrame && chain.condition.predicate();
        case Wait::Kind::While:
            return laterFrame && !chain.condition.predicate();
        case Wait::Kind::Join: {
            const RoutineCore* joined = chain.condition.joined.get();
            return laterFrame && (joined == nullptr || joined->state == State::Done);
        }
    }
    return true;
}

void RoutineScheduler::TakeDue(RoutinePhase phase) {
    switch (phase) {
        case RoutinePhase::FixedStep:
            fixedSteps.TakeDue(due);
            return;
        case RoutinePhase::Update:
            frames.TakeDue(due);
            scaledSeconds.TakeDue(due);
            unscaledSeconds.TakeDue(due);
            unpausedSeconds.TakeDue(due);
            polled.TakeDue(due);
            return;
        case RoutinePhase::EndOfFrame:
            endOfFrame.TakeDue(due);
            return;
    }
}

void RoutineScheduler::RunPass(RoutinePhase phase) {
    const uint64_t thisPass = ++pass;
    ++passDepth;
    // A pass inside a routine's step (a nested frame) uses the part of `due` after this one's.
    const size_t first = due.size();
    TakeDue(phase);
    const size_t last = due.size();
    if (!std::is_sorted(due.begin() + first, due.end(), StartedEarlier)) {
        std::sort(due.begin() + first, due.end(), StartedEarlier);
    }
    for (size_t i = first; i < last; ++i) {
        const detail::WakeEntry entry = due[i];
        RoutineChain& chain = *entry.chain;
        if (entry.ticket != chain.ticket) {
            continue;
        }
        const bool ready = chain.wait.setPass < thisPass && IsReady(chain);
        if (entry.ticket != chain.ticket) {
            continue;  // the condition itself stopped the chain
        }
        if (!ready) {
            QueueFor(chain.wait.kind).Push(chain);
            continue;
        }
        StopWaiting(chain);
        Resume(chain);
    }
    due.resize(first);
    --passDepth;
    if (passDepth == 0) {
        ReleaseEnded();
    }
}

// A released chain keeps its ticket, still growing, so that no old entry can name it again. What its
// last wait held is let go here, of a stopped chain as of a finished one.
void RoutineScheduler::ReleaseEnded() {
    while (firstEnded != nullptr) {
        RoutineChain* chain = firstEnded;
        firstEnded = chain->nextEnded;
        --endedCount;
        chain->nextEnded = nullptr;
        chain->owner.Reset();
        chain->root.reset();
        chain->leaf = nullptr;
        chain->wait = Wait{};
        chain->condition = detail::WaitCondition{};
        chain->holdsCondition = false;
        freeChains.push_back(chain);
    }
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(pool.size() - freeChains.size() - endedCount);
}

}  // namespace engine

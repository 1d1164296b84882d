// The coroutine machinery: promise, inline awaiting with symmetric transfer, waits, and the scheduler.
// A routine awaited inline becomes its chain's leaf; when it finishes, its parent resumes at once.
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

using detail::RoutineChain;
using detail::RoutineCore;
using detail::Wait;
using State = RoutineCore::State;

Routine Routine::promise_type::get_return_object() {
    auto routineCore = std::make_shared<RoutineCore>();
    routineCore->handle = Handle::from_promise(*this);
    core = routineCore.get();
    return Routine(std::move(routineCore));
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    RoutineCore* core = finished.promise().core;
    core->state = State::Done;
    if (core->parent == nullptr) {
        return std::noop_coroutine();
    }
    RoutineCore* parent = core->parent;
    core->parent = nullptr;
    core->chain->leaf = parent;
    return parent->handle;
}

bool Routine::Awaiter::await_ready() const noexcept {
    return !target || target->state == State::Done;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle awaiting) {
    RoutineCore* self = awaiting.promise().core;
    RoutineChain* chain = self->chain;
    if (target->state == State::Created) {
        ranInline = true;
        target->state = State::Running;
        target->parent = self;
        target->chain = chain;
        chain->leaf = target.get();
        return target->handle;
    }
    chain->wait = Wait{};
    chain->wait.kind = Wait::Kind::Join;
    chain->wait.joined = target;
    chain->wait.setFrame = Time::frameCount();
    chain->wait.setPass = Runtime::Current().routines().currentPass();
    return std::noop_coroutine();
}

void Routine::Awaiter::await_resume() {
    if (!ranInline) {
        return;
    }
    std::exception_ptr error = target->error;
    target->ReleaseFrame();
    if (error) {
        std::rethrow_exception(error);
    }
}

RoutinePhase Wait::Phase() const {
    switch (kind) {
        case Kind::EndOfFrame:
            return RoutinePhase::EndOfFrame;
        case Kind::FixedSteps:
            return RoutinePhase::FixedStep;
        default:
            return RoutinePhase::Update;
    }
}

void WaitRequest::await_suspend(Routine::Handle awaiting) {
    RoutineChain* chain = awaiting.promise().core->chain;
    pending.setFrame = Time::frameCount();
    pending.setPass = Runtime::Current().routines().currentPass();
    chain->wait = std::move(pending);
}

namespace {

WaitRequest MakeWait(Wait::Kind kind, double until, int64_t target, std::function<bool()> predicate = {}) {
    Wait wait;
    wait.kind = kind;
    wait.until = until;
    wait.target = target;
    wait.predicate = std::move(predicate);
    return WaitRequest(std::move(wait));
}

}  // namespace

WaitRequest NextFrame() {
    return WaitFrames(1);
}
WaitRequest WaitFrames(int frames) {
    return MakeWait(Wait::Kind::Frames, 0.0, Time::frameCount() + std::max(frames, 1));
}
WaitRequest WaitForSeconds(float seconds) {
    return MakeWait(Wait::Kind::ScaledSeconds, Time::timeAsDouble() + seconds, 0);
}
WaitRequest WaitForSecondsRealtime(float seconds) {
    return MakeWait(Wait::Kind::UnscaledSeconds, Time::unscaledTimeAsDouble() + seconds, 0);
}
WaitRequest WaitForUnpausedSeconds(float seconds) {
    return MakeWait(Wait::Kind::UnpausedSeconds, Time::unpausedTime() + seconds, 0);
}
WaitRequest WaitForEndOfFrame() {
    return MakeWait(Wait::Kind::EndOfFrame, 0.0, 0);
}
WaitRequest WaitForFixedUpdate() {
    return WaitFixedSteps(1);
}
WaitRequest WaitFixedSteps(int steps) {
    return MakeWait(Wait::Kind::FixedSteps, 0.0, Time::fixedStepCount() + std::max(steps, 1));
}
WaitRequest detail::MakePredicateWait(bool waitWhileTrue, std::function<bool()> predicate) {
    return MakeWait(waitWhileTrue ? Wait::Kind::While : Wait::Kind::Until, 0.0, 0, std::move(predicate));
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.isValid()) {
        return {};
    }
    if (routine.isStarted()) {
        Log::Warning("StartCoroutine on " + owner.name() + ": the routine was already started");
        return {};
    }
    auto chain = std::make_unique<RoutineChain>();
    chain->id = nextId++;
    chain->owner = &owner;
    chain->root = routine.core;
    chain->leaf = routine.core.get();
    routine.core->state = State::Running;
    routine.core->chain = chain.get();
    RoutineChain& started = *chain;
    chains.push_back(std::move(chain));
    Coroutine handle(started.id, routine.core);
    Resume(started);
    return handle;
}

void RoutineScheduler::Resume(RoutineChain& chain) {
    chain.running = true;
    chain.wait = Wait{};
    chain.leaf->handle.resume();
    chain.running = false;
    AfterResume(chain);
}

void RoutineScheduler::AfterResume(RoutineChain& chain) {
    if (chain.root->state == State::Done) {
        if (chain.root->error) {
            std::string what = "unknown exception";
            try {
                std::rethrow_exception(chain.root->error);
            } catch (const std::exception& exception) {
                what = exception.what();
            } catch (...) {
            }
            Behaviour* owner = chain.owner.get();
            Log::Error("Routine on " +
                       (owner != nullptr ? owner->name() : std::string("a destroyed object")) +
                       " ended by an exception: " + what);
        }
        chain.dead = true;
        chain.root->ReleaseFrame();
        return;
    }
    if (chain.stopRequested) {
        Kill(chain);
    }
}

void RoutineScheduler::Kill(RoutineChain& chain) {
    if (chain.dead) {
        return;
    }
    if (chain.running) {
        chain.stopRequested = true;
        return;
    }
    chain.dead = true;
    for (RoutineCore* core = chain.leaf; core != nullptr;) {
        RoutineCore* parent = core->parent;
        core->state = State::Done;
        core->parent = nullptr;
        core->ReleaseFrame();
        core = parent;
    }
    chain.root->state = State::Done;
    chain.root->ReleaseFrame();
    chain.wait = Wait{};
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
    for (auto& chain : chains) {
        if (chain->id == coroutine.id) {
            Kill(*chain);
        }
    }
}

void RoutineScheduler::Stop(const Routine& routine) {
    for (auto& chain : chains) {
        if (chain->root == routine.core) {
            Kill(*chain);
        }
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& chain : chains) {
        if (!chain->dead && chain->owner == &owner) {
            Kill(*chain);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (auto& chain : chains) {
        Kill(*chain);
    }
    if (passDepth == 0) {
        RemoveDeadChains();
    }
}

bool RoutineScheduler::IsReady(const Wait& wait) const {
    const bool laterFrame = Time::frameCount() > wait.setFrame;
    switch (wait.kind) {
        case Wait::Kind::None:
            return true;
        case Wait::Kind::Frames:
            return Time::frameCount() >= wait.target;
        case Wait::Kind::ScaledSeconds:
            return laterFrame && Time::timeAsDouble() >= wait.until;
        case Wait::Kind::UnscaledSeconds:
            return laterFrame && Time::unscaledTimeAsDouble() >= wait.until;
        case Wait::Kind::UnpausedSeconds:
            return laterFrame && Time::unpausedTime() >= wait.until;
        case Wait::Kind::EndOfFrame:
            return true;
        case Wait::Kind::FixedSteps:
            return Time::fixedStepCount() >= wait.target;
        case Wait::Kind::Until:
            return laterFrame && wait.predicate();
        case Wait::Kind::While:
            return laterFrame && !wait.predicate();
        case Wait::Kind::Join:
            return laterFrame && (!wait.joined || wait.joined->state == State::Done);
    }
    return true;
}

void RoutineScheduler::RunPass(RoutinePhase phase) {
    const uint64_t thisPass = ++pass;
    ++passDepth;
    const size_t count = chains.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineChain& chain = *chains[i];
        if (chain.dead || chain.running) {
            continue;
        }
        Behaviour* owner = chain.owner.get();
        if (owner == nullptr || !owner->gameObject().activeInHierarchy()) {
            Kill(chain);
            continue;
        }
        if (chain.wait.Phase() != phase || chain.wait.setPass >= thisPass || !IsReady(chain.wait)) {
            continue;
        }
        Resume(chain);
    }
    --passDepth;
    if (passDepth == 0) {
        RemoveDeadChains();
    }
}

void RoutineScheduler::RemoveDeadChains() {
    std::erase_if(chains,
                  [](const std::unique_ptr<RoutineChain>& chain) { return chain->dead && !chain->running; });
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(
        std::count_if(chains.begin(), chains.end(),
                      [](const std::unique_ptr<RoutineChain>& chain) { return !chain->dead; }));
}

}  // namespace engine

// The coroutine machinery: promise, inline awaiting with symmetric transfer, and the waits.
// A routine awaited inline becomes its chain's leaf; when it finishes, its parent resumes at once.
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/RoutineScheduler.h"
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
    routineCore->isBound = self != nullptr;
    routineCore->boundTo = self;
    core = routineCore.get();
    return Routine(std::move(routineCore));
}

void detail::PlaceInChain(RoutineCore& core, RoutineChain& chain) {
    core.state = State::Running;
    core.chain = &chain;
    Routine::Handle::from_address(core.handle.address()).promise().chain = &chain;
    chain.leaf = &core;
    chain.resumePoint = core.handle;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    RoutineCore* core = finished.promise().core;
    RoutineChain* chain = finished.promise().chain;
    core->state = State::Done;
    core->boundLink.Unlink();
    if (core->parent == nullptr) {
        chain->finished = true;
        return std::noop_coroutine();
    }
    RoutineCore* parent = core->parent;
    core->parent = nullptr;
    chain->leaf = parent;
    chain->resumePoint = parent->handle;
    return parent->handle;
}

bool Routine::Awaiter::await_ready() const noexcept {
    return !target || target->state == State::Done;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle awaiting) {
    RoutineChain* chain = awaiting.promise().chain;
    if (target->state == State::Created) {
        ranInline = true;
        target->parent = awaiting.promise().core;
        detail::PlaceInChain(*target, *chain);
        if (!RoutineScheduler::MayRun(*target)) {
            // A member routine of a behaviour that is gone ends the chain, as that behaviour's end would.
            chain->stopRequested = true;
            return std::noop_coroutine();
        }
        RoutineScheduler::Bind(*target);
        return target->handle;
    }
    Wait join;
    join.kind = Wait::Kind::Join;
    WaitRequest(join, {{}, {}, target}).await_suspend(awaiting);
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

namespace {

// The clock a timed or counted wait counts on; nothing for the others.
double ClockOf(Wait::Kind kind) {
    switch (kind) {
        case Wait::Kind::Frames:
            return Time::frameCount();
        case Wait::Kind::ScaledSeconds:
            return Time::timeAsDouble();
        case Wait::Kind::UnscaledSeconds:
            return Time::unscaledTimeAsDouble();
        case Wait::Kind::UnpausedSeconds:
            return Time::unpausedTime();
        case Wait::Kind::FixedSteps:
            return static_cast<double>(Time::fixedStepCount());
        default:
            return 0.0;
    }
}

WaitRequest MakeWait(Wait::Kind kind, double length, detail::WaitCondition condition = {}) {
    Wait wait;
    wait.kind = kind;
    wait.length = length;
    return WaitRequest(wait, std::move(condition));
}

}  // namespace

// A chain's condition is replaced only when the new wait has one or the old one must be let go, so a
// timed wait touches nothing but the small part. The request keeps its own, so it can be awaited again.
void WaitRequest::await_suspend(Routine::Handle awaiting) {
    RoutineChain* chain = awaiting.promise().chain;
    chain->wait = pending;
    chain->wait.wakeAt = ClockOf(pending.kind) + pending.length;
    chain->wait.setFrame = Time::frameCount();
    chain->wait.setPass = Runtime::Current().routines().currentPass();
    const bool hasCondition = pendingCondition.predicate || pendingCondition.joined;
    if (hasCondition || chain->holdsCondition) {
        chain->condition = pendingCondition;
        chain->holdsCondition = hasCondition;
    }
}

WaitRequest NextFrame() {
    return WaitFrames(1);
}
WaitRequest WaitFrames(int frames) {
    return MakeWait(Wait::Kind::Frames, std::max(frames, 1));
}
WaitRequest WaitForSeconds(float seconds) {
    return MakeWait(Wait::Kind::ScaledSeconds, seconds);
}
WaitRequest WaitForSecondsRealtime(float seconds) {
    return MakeWait(Wait::Kind::UnscaledSeconds, seconds);
}
WaitRequest WaitForUnpausedSeconds(float seconds) {
    return MakeWait(Wait::Kind::UnpausedSeconds, seconds);
}
WaitRequest WaitForEndOfFrame() {
    return MakeWait(Wait::Kind::EndOfFrame, 0.0);
}
WaitRequest WaitForFixedUpdate() {
    return WaitFixedSteps(1);
}
WaitRequest WaitFixedSteps(int steps) {
    return MakeWait(Wait::Kind::FixedSteps, std::max(steps, 1));
}
WaitRequest detail::MakePredicateWait(bool waitWhileTrue, std::function<bool()> predicate) {
    return MakeWait(waitWhileTrue ? Wait::Kind::While : Wait::Kind::Until, 0.0,
                    {std::move(predicate), {}, {}});
}
WaitRequest detail::MakeHeldWait(std::shared_ptr<const void> held, std::function<bool()> isOver) {
    return MakeWait(Wait::Kind::Until, 0.0, {std::move(isOver), std::move(held), {}});
}

}  // namespace engine

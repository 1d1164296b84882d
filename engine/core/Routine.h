// Routines: resumable sequences on C++20 coroutines, started on a Behaviour and advanced by the frame
// loop. A Routine is a shared handle to one coroutine frame; it can be created without being started,
// held in a list, and started at most once: awaiting it runs it inline when it has not started, joins
// it while it runs, and continues at once when it has ended.
//
// A member routine of a behaviour is bound to that behaviour, whichever behaviour runs it: the chain it
// runs in ends when either the behaviour it was started on or the one whose member it is is destroyed
// or has its object deactivated. Free functions and static members are bound to nothing.
//
// Safe use on g++ 12 (it has known faults outside these rules):
// - a routine takes its parameters by value (never references or views to the caller's locals);
// - `co_await` stands alone as a whole statement: `co_await WaitForSeconds(2);`, never inside a larger
//   expression, a condition or a braced initialiser;
// - a capturing lambda is never itself a coroutine;
// - a lambda written inside a `co_await` statement is destroyed twice by this compiler, so its captures
//   must need no clean-up (raw pointers, Refs, numbers). WaitUntil and WaitWhile refuse, at compile
//   time, a temporary predicate that does. To wait on something shared (a web request, a load), use its
//   own awaitable, which holds it for the wait: `co_await WaitForRequest(request);`.
//   docs/CONVENTIONS.md gives the rules with an example.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/RoutineLink.h"

namespace engine {

class Behaviour;
class RoutineScheduler;

enum class RoutinePhase { FixedStep, Update, EndOfFrame };

namespace detail {

struct RoutineCore {
    enum class State { Created, Running, Done };

    std::coroutine_handle<> handle;
    State state = State::Created;
    RoutineCore* parent = nullptr;  // the routine that runs this one inline, while it does
    RoutineChain* chain = nullptr;  // the started chain this routine runs in
    std::exception_ptr error;
    bool isBound = false;    // a member routine of a behaviour
    Ref<Behaviour> boundTo;  // that behaviour
    RoutineLink boundLink;   // in boundTo's list while this routine runs in a chain

    RoutineCore() = default;
    RoutineCore(const RoutineCore&) = delete;
    RoutineCore& operator=(const RoutineCore&) = delete;
    ~RoutineCore() { ReleaseFrame(); }
    void ReleaseFrame() {
        boundLink.Unlink();
        if (handle) {
            std::coroutine_handle<> frame = handle;
            handle = {};
            frame.destroy();
        }
    }
};

// What a suspended chain waits for; checked by the frame loop in the wait's phase. It is small and plain:
// the pass reads it for each due chain, and a wait is made and stored on every suspension.
struct Wait {
    enum class Kind : uint8_t {
        None,
        Frames,
        ScaledSeconds,
        UnscaledSeconds,
        UnpausedSeconds,
        EndOfFrame,
        FixedSteps,
        Until,
        While,
        Join
    };
    Kind kind = Kind::None;
    int setFrame = 0;      // frame in which the wait began
    uint64_t setPass = 0;  // scheduler pass during which the wait began
    double length = 0.0;   // seconds, frames or fixed steps, counted from the moment the wait is awaited
    double wakeAt = 0.0;   // the value of the wait's clock at which it ends; set when it is awaited
};

// What a polled wait reads besides the clocks: a condition, or the routine it joins.
struct WaitCondition {
    std::function<bool()> predicate;
    std::shared_ptr<const void> held;  // what the predicate reads, kept alive while the routine waits
    std::shared_ptr<RoutineCore> joined;
};

// Makes the routine part of the chain, as its root or as a routine the chain runs inline.
void PlaceInChain(RoutineCore& core, RoutineChain& chain);

}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;

    bool isValid() const { return core != nullptr; }
    bool isStarted() const { return core && core->state != detail::RoutineCore::State::Created; }
    bool isDone() const { return core && core->state == detail::RoutineCore::State::Done; }

    struct Awaiter {
        std::shared_ptr<detail::RoutineCore> target;
        bool ranInline = false;
        bool await_ready() const noexcept;
        std::coroutine_handle<> await_suspend(Handle awaiting);
        void await_resume();
    };
    Awaiter operator co_await() const { return Awaiter{core}; }

private:
    friend class RoutineScheduler;
    friend struct promise_type;
    explicit Routine(std::shared_ptr<detail::RoutineCore> routineCore) : core(std::move(routineCore)) {}
    std::shared_ptr<detail::RoutineCore> core;
};

struct Routine::promise_type {
    detail::RoutineCore* core = nullptr;
    detail::RoutineChain* chain = nullptr;  // core->chain, kept in the frame, which a wait reads anyway
    Behaviour* self = nullptr;              // the behaviour whose member routine this is

    promise_type() = default;
    // The compiler hands a member routine its object first, as the implicit object parameter; a routine
    // of a behaviour is bound to it this way without its author doing anything. (g++ 12 deduces Self
    // as a reference there, hence the test by conversion rather than by base class.)
    template <class Self, class... Parameters>
    requires std::is_convertible_v<Self&, const Behaviour&>
    explicit promise_type(Self& object, Parameters&...)
        : self(&const_cast<Behaviour&>(static_cast<const Behaviour&>(object))) {}

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { core->error = std::current_exception(); }
};

// The handle StartCoroutine returns: it stops the routine, and awaiting it joins it.
class Coroutine {
public:
    Coroutine() = default;
    bool isRunning() const { return core && core->state == detail::RoutineCore::State::Running; }
    Routine::Awaiter operator co_await() const { return Routine::Awaiter{core}; }

private:
    friend class RoutineScheduler;
    explicit Coroutine(std::shared_ptr<detail::RoutineCore> routineCore) : core(std::move(routineCore)) {}
    std::shared_ptr<detail::RoutineCore> core;
};

// Every wait below is awaited as a whole statement: `co_await WaitForSeconds(1.5f);`. A wait may be made
// ahead and awaited later, and more than once: a timed or counted one starts counting when it is
// awaited, not when it is made, and from the start again each time.
class WaitRequest {
public:
    explicit WaitRequest(detail::Wait wait, detail::WaitCondition condition = {})
        : pending(wait), pendingCondition(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}

private:
    detail::Wait pending;
    detail::WaitCondition pendingCondition;
};

WaitRequest NextFrame();
WaitRequest WaitFrames(int frames);
// Scaled game seconds: never ends while the time scale is 0.
WaitRequest WaitForSeconds(float seconds);
WaitRequest WaitForSecondsRealtime(float seconds);
// Unscaled seconds that do not count while the application is paused.
WaitRequest WaitForUnpausedSeconds(float seconds);
WaitRequest WaitForEndOfFrame();
WaitRequest WaitForFixedUpdate();
WaitRequest WaitFixedSteps(int steps);
namespace detail {
WaitRequest MakePredicateWait(bool waitWhileTrue, std::function<bool()> predicate);
WaitRequest MakeHeldWait(std::shared_ptr<const void> held, std::function<bool()> isOver);
// The awaitables of shared operations (web requests, loads) are built on this: polled like WaitUntil
// until `isOver(*held)`, holding `held` for as long as the wait lasts. A null one ends at the first poll.
template <class T, class IsOver>
WaitRequest WaitOnHeld(std::shared_ptr<T> held, IsOver isOver) {
    const T* target = held.get();
    return MakeHeldWait(std::move(held), [target, isOver] { return target == nullptr || isOver(*target); });
}
template <class Predicate>
constexpr bool kSafeInCoAwait =
    std::is_lvalue_reference_v<Predicate> || std::is_trivially_destructible_v<std::remove_cvref_t<Predicate>>;
}  // namespace detail

// Polled once per frame, from the next frame on.
template <class Predicate>
WaitRequest WaitUntil(Predicate&& predicate) {
    static_assert(detail::kSafeInCoAwait<Predicate>,
                  "a temporary predicate inside co_await must capture nothing that needs destruction");
    return detail::MakePredicateWait(false, std::forward<Predicate>(predicate));
}
template <class Predicate>
WaitRequest WaitWhile(Predicate&& predicate) {
    static_assert(detail::kSafeInCoAwait<Predicate>,
                  "a temporary predicate inside co_await must capture nothing that needs destruction");
    return detail::MakePredicateWait(true, std::forward<Predicate>(predicate));
}

}  // namespace engine

// Routines: resumable sequences on C++20 coroutines, started on a Behaviour and advanced by the frame
// loop. A Routine is a shared handle to one coroutine frame; it can be created without being started,
// held in a list, and started at most once: awaiting it runs it inline when it has not started, joins
// it while it runs, and continues at once when it has ended.
//
// Safe use on g++ 12 (it has known faults outside these rules):
// - a routine takes its parameters by value (never references or views to the caller's locals);
// - `co_await` stands alone as a whole statement: `co_await WaitForSeconds(2);`, never inside a larger
//   expression, a condition or a braced initialiser;
// - a capturing lambda is never itself a coroutine;
// - a lambda written inside a `co_await` statement is destroyed twice by this compiler, so its captures
//   must need no clean-up (raw pointers, Refs, numbers). WaitUntil and WaitWhile refuse, at compile
//   time, a temporary predicate that does; capture `request.get()` rather than a shared_ptr, or build
//   the predicate as a named local first. docs/CONVENTIONS.md gives the rules with an example.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Behaviour;
class RoutineScheduler;

enum class RoutinePhase { FixedStep, Update, EndOfFrame };

namespace detail {

struct RoutineChain;

struct RoutineCore {
    enum class State { Created, Running, Done };

    std::coroutine_handle<> handle;
    State state = State::Created;
    RoutineCore* parent = nullptr;  // the routine that runs this one inline, while it does
    RoutineChain* chain = nullptr;  // the started chain this routine runs in
    std::exception_ptr error;

    RoutineCore() = default;
    RoutineCore(const RoutineCore&) = delete;
    RoutineCore& operator=(const RoutineCore&) = delete;
    ~RoutineCore() { ReleaseFrame(); }
    void ReleaseFrame() {
        if (handle) {
            std::coroutine_handle<> frame = handle;
            handle = {};
            frame.destroy();
        }
    }
};

// What a suspended chain waits for; checked by the frame loop in the wait's phase.
struct Wait {
    enum class Kind {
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
    double until = 0.0;  // clock value at which a timed wait ends
    int64_t target = 0;  // frame or fixed-step count at which a counted wait ends
    std::function<bool()> predicate;
    std::shared_ptr<RoutineCore> joined;
    int64_t setFrame = 0;  // frame in which the wait began
    uint64_t setPass = 0;  // scheduler pass during which the wait began
    RoutinePhase Phase() const;
};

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
    Coroutine(uint64_t chainId, std::shared_ptr<detail::RoutineCore> routineCore)
        : id(chainId), core(std::move(routineCore)) {}
    uint64_t id = 0;
    std::shared_ptr<detail::RoutineCore> core;
};

// Every wait below is awaited as a whole statement: `co_await WaitForSeconds(1.5f);`.
class WaitRequest {
public:
    explicit WaitRequest(detail::Wait wait) : pending(std::move(wait)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}

private:
    detail::Wait pending;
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

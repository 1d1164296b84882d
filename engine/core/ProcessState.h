// State that outlives a runtime: caches, registries, clocks and settings held in statics. Each such
// static is a ProcessLocal, which registers itself here on first use, so that a new runtime starts
// from one known state and a test can put the whole process back as it was at start, instead of
// every test resetting the statics it happens to know about.
#pragma once

#include <functional>
#include <utility>

namespace engine {

class ProcessState {
public:
    enum class Lifetime {
        // Returned to its initial value by every new runtime: clocks, caches, what a game run left.
        Runtime,
        // Chosen by the program before its runtime starts (data folder, content root, password) and
        // kept across runtimes; only ResetAll puts it back.
        Setting,
    };

    static void Register(Lifetime lifetime, std::function<void()> reset);
    // Resets the Runtime state, in the order it was first used.
    static void ResetRuntimeState();
    // Resets everything: the process as it was at start, as far as registered state goes.
    static void ResetAll();
};

// A process-wide value that ProcessState resets to what its initializer makes. Use it as a
// function-local static, so that it registers on first use and never depends on static order.
template <class T>
class ProcessLocal {
public:
    explicit ProcessLocal(
        ProcessState::Lifetime lifetime, std::function<T()> initial = [] { return T(); })
        : makeInitial(std::move(initial)), value(makeInitial()) {
        ProcessState::Register(lifetime, [this] { value = makeInitial(); });
    }
    ProcessLocal(const ProcessLocal&) = delete;
    ProcessLocal& operator=(const ProcessLocal&) = delete;

    T& Get() { return value; }

private:
    std::function<T()> makeInitial;
    T value;
};

// For a static that cannot be a ProcessLocal (a class's public member, such as a singleton's
// instance): registers, on the first call for that variable, a runtime reset that empties it.
template <auto& Variable>
void ClearWithEachRuntime() {
    static const bool registered = [] {
        ProcessState::Register(ProcessState::Lifetime::Runtime, [] { Variable = {}; });
        return true;
    }();
    static_cast<void>(registered);
}

}  // namespace engine

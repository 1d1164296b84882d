// Assertions that hold in every build type: a broken invariant must stop the game where it is found,
// not run on into a wrong result. Plain `assert` compiles out of the builds players run.
#pragma once

#include <functional>

namespace engine {

struct AssertionFailure {
    const char* condition;
    const char* message;
    const char* file;
    int line;
};

// The handler sees every failed assertion. The default one logs it as an error and aborts; a handler
// may throw to unwind instead (tests do), and if it returns, the process aborts all the same, since
// the code after an assertion relies on it.
using AssertionHandler = std::function<void(const AssertionFailure&)>;
// An empty handler restores the default.
void SetAssertionHandler(AssertionHandler handler);

[[noreturn]] void FailAssertion(const AssertionFailure& failure);

}  // namespace engine

#define SELKA_ASSERT(condition, message) \
    ((condition)                         \
         ? static_cast<void>(0)          \
         : ::engine::FailAssertion(::engine::AssertionFailure{#condition, message, __FILE__, __LINE__}))

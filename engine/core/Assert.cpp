/*
 * Routes a failed assertion to one process-wide handler, or to the error log when none is set, and
 * then ends the process unless the handler throws.
 */
#include "engine/core/Assert.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

AssertionHandler& CurrentHandler() {
    static ProcessLocal<AssertionHandler> handler(ProcessState::Lifetime::Setting);
    return handler.Get();
}

void LogFailure(const AssertionFailure& failure) {
    Log::Error(std::string("assertion failed: ") + failure.message + " (" + failure.condition + ") at " +
               failure.file + ":" + std::to_string(failure.line));
}

}  // namespace

void SetAssertionHandler(AssertionHandler handler) {
    CurrentHandler() = std::move(handler);
}

void FailAssertion(const AssertionFailure& failure) {
    // An empty std::function tests false, so setting an empty handler brings the log back.
    if (CurrentHandler()) {
        CurrentHandler()(failure);
    } else {
        LogFailure(failure);
    }
    std::abort();
}

}  // namespace engine

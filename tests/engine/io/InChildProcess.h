// Runs a test body that could block forever in a child process that an alarm ends should it block,
// so that such a fault fails the test instead of hanging the suite. The guard is no timing goal: it
// only has to be far longer than any run of the body that does not block.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

namespace engine {

// The child reports its own failed expectations; the result says whether it ended by itself with none.
inline ::testing::AssertionResult EndsWithoutFailureInChild(const std::function<void()>& body) {
    constexpr unsigned kGuardSeconds = 60;
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) {
        return ::testing::AssertionFailure() << "cannot start a child process";
    }
    if (child == 0) {
        alarm(kGuardSeconds);
        body();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return ::testing::AssertionFailure() << "lost the child process";
    }
    if (WIFSIGNALED(status)) {
        return ::testing::AssertionFailure() << "the child was ended by signal " << WTERMSIG(status)
                                             << (WTERMSIG(status) == SIGALRM ? " (it blocked)" : "");
    }
    if (WEXITSTATUS(status) != 0) {
        return ::testing::AssertionFailure() << "the child's expectations failed";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine

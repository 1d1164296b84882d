// Counts the saves that fail while it lives: the game goes on after a failed save, but the run that
// saw one must not be reported as a success.
#pragma once

#include <string>

namespace selka {

class SaveFailureWatch {
public:
    SaveFailureWatch();
    ~SaveFailureWatch();
    SaveFailureWatch(const SaveFailureWatch&) = delete;
    SaveFailureWatch& operator=(const SaveFailureWatch&) = delete;

    bool HasSeenFailure() const { return failures > 0; }
    // One line: how many saves failed, and which file and key failed first and why.
    std::string Summary() const;

private:
    int listener;
    int failures = 0;
    std::string firstFailure;
};

}  // namespace selka

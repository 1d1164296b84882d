// Every test starts from the process state of a fresh start: whatever settings, caches and recorded
// events an earlier test left in the engine's and the game's statics are put back first.
#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"

namespace {

class FreshProcessState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::ProcessState::ResetAll(); }
};

// gtest_main runs the tests, so the listener registers itself before main starts.
[[maybe_unused]] const bool freshProcessState = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return true;
}();

}  // namespace

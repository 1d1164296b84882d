/*
 * Checks that a runtime reset empties runtime state but keeps settings, while a full reset also
 * returns settings to their initializer. Values are reached through functions holding a static
 * ProcessLocal, or registered as class statics.
 */
#include "engine/core/ProcessState.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

using Lifetime = ProcessState::Lifetime;

// The static is built on the first call; tests call again after a reset instead of keeping the
// reference.
std::vector<int>& Visits() {
    static ProcessLocal<std::vector<int>> visits(Lifetime::Runtime);
    return visits.Get();
}

std::string& ChosenFolder() {
    static ProcessLocal<std::string> folder(Lifetime::Setting, [] { return std::string("default"); });
    return folder.Get();
}

TEST(ProcessStateTest, ARuntimeResetClearsRuntimeStateAndKeepsSettings) {
    Visits().push_back(3);
    ChosenFolder() = "/chosen";
    ProcessState::ResetRuntimeState();
    EXPECT_TRUE(Visits().empty());
    EXPECT_EQ(ChosenFolder(), "/chosen");
}

TEST(ProcessStateTest, ResetAllReturnsSettingsToTheirInitializer) {
    Visits().push_back(3);
    ChosenFolder() = "/chosen";
    ProcessState::ResetAll();
    EXPECT_TRUE(Visits().empty());
    EXPECT_EQ(ChosenFolder(), "default");
}

struct HeldByAClass {
    static inline int instance = 0;
};

TEST(ProcessStateTest, AClassStaticRegisteredOnceIsEmptiedByEveryRuntimeReset) {
    ClearWithEachRuntime<HeldByAClass::instance>();
    // A repeated registration must be harmless, and the two rounds below show that it outlasts a
    // reset.
    ClearWithEachRuntime<HeldByAClass::instance>();
    HeldByAClass::instance = 5;
    ProcessState::ResetRuntimeState();
    EXPECT_EQ(HeldByAClass::instance, 0);
    HeldByAClass::instance = 6;
    ProcessState::ResetRuntimeState();
    EXPECT_EQ(HeldByAClass::instance, 0);
}

}  // namespace
}  // namespace engine

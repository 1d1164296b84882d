// Application facts, the device id kept in the data folder, and focus and pause reaching listeners.
#include "engine/platform/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Reachability.h"
#include "engine/platform/DeviceIdentifier.h"
#include "tests/engine/io/TempDataFolder.h"

namespace engine {
namespace {

// Drives Application's static interface and reads the outcome back through its getters, a log
// capture or listeners. The fixture holds nothing, since the state lies behind the static calls
// and can outlast a test. A test that needs both a Runtime and listeners has to build the Runtime
// first, because building one drops the listeners added before it, while the version stays.
class ApplicationTest : public ::testing::Test {};

TEST_F(ApplicationTest, FactsOfTheHeadlessDesktop) {
    EXPECT_EQ(Application::platformName(), "Linux");
    EXPECT_EQ(Application::screenWidth(), 1080);
    EXPECT_EQ(Application::screenHeight(), 1920);

    LogCapture log;
    Application::SetScreenSize(1920, 1080);
    // A zero width refuses the size, so the width stays at the 1920 of the call before.
    Application::SetScreenSize(0, 1080);
    EXPECT_EQ(Application::screenWidth(), 1920);
    EXPECT_EQ(Application::screenHeight(), 1080);
    EXPECT_TRUE(log.Contains("Application: refused screen size 0x1080"));

    Application::SetVersion("2.3.1");
    EXPECT_EQ(Application::version(), "2.3.1");
}

TEST_F(ApplicationTest, TargetFrameRateIsTheEngineClocks) {
    Runtime runtime;
    Application::SetTargetFrameRate(30);
    // Set through Application and read through Time as well, so the two can't keep separate
    // values.
    EXPECT_EQ(Time::targetFrameRate(), 30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
}

TEST_F(ApplicationTest, QuitOnlyRaisesTheFlagTheDriverReads) {
    EXPECT_FALSE(Application::isQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
    // Quit returns like a plain setter and the flag stays up until Reset lowers it.
    Application::Reset();
    EXPECT_FALSE(Application::isQuitRequested());
}

TEST_F(ApplicationTest, OpenUrlIsLoggedAndReachabilityFollowsTheNetworkCheck) {
    LogCapture log(LogLevel::Info);
    Application::OpenURL("https://example.invalid/page");
    EXPECT_TRUE(log.Contains("Application: open URL https://example.invalid/page"));

    // The override decides the answer, so the test doesn't depend on the machine's network: false
    // gives NotReachable, true gives ReachableViaLocalArea.
    Reachability::SetOverride(false);
    EXPECT_EQ(Application::internetReachability(), InternetReachability::NotReachable);
    Reachability::SetOverride(true);
    EXPECT_EQ(Application::internetReachability(), InternetReachability::ReachableViaLocalArea);
}

TEST_F(ApplicationTest, DeviceIdIsDrawnOnceAndKeptInTheDataFolder) {
    TempDataFolder folder;
    IoResult<std::string> first = Application::deviceUniqueIdentifier();
    ASSERT_TRUE(first) << first.Error();
    EXPECT_THAT(first.Value(), testing::MatchesRegex("[0-9a-f]{32}"));
    // The raw bytes must equal the id, so the file holds its 32 hex digits and nothing else, not
    // even a line end.
    EXPECT_EQ(ReadFileBytes(folder.Path() / DeviceIdentifier::kFileName), first.Value());

    IoResult<std::string> again = Application::deviceUniqueIdentifier();
    ASSERT_TRUE(again);
    EXPECT_EQ(again.Value(), first.Value());
}

TEST_F(ApplicationTest, MalformedDeviceIdIsSetAsideAndReplaced) {
    TempDataFolder folder;
    // Written before the first request, and not 32 hex digits, so the id can't be taken from it.
    WriteFileBytes(folder.Path() / DeviceIdentifier::kFileName, "not an id\n");
    LogCapture log;
    IoResult<std::string> id = Application::deviceUniqueIdentifier();
    ASSERT_TRUE(id) << id.Error();
    EXPECT_THAT(id.Value(), testing::MatchesRegex("[0-9a-f]{32}"));
    // The rejected bytes are kept unchanged under the file's name plus ".corrupt-1", while the new
    // id is returned.
    EXPECT_EQ(ReadFileBytes(folder.Path() / (std::string(DeviceIdentifier::kFileName) + ".corrupt-1")),
              "not an id\n");
}

TEST_F(ApplicationTest, PauseReachesTheRuntimeAndListenersOncePerChange) {
    Runtime runtime;
    std::vector<std::string> events;
    Application::AddFocusListener([&events](bool focused) { events.push_back(focused ? "focus" : "blur"); });
    Application::AddPauseListener([&events](bool paused) {
        // Reads the runtime's flag from inside the listener, so the recorded text proves that the
        // runtime changed state before its listeners were told.
        events.push_back(std::string(paused ? "pause" : "resume") +
                         (Runtime::Current().isApplicationPaused() ? "/runtime paused" : "/runtime running"));
    });

    Application::ReportFocus(false);
    Application::ReportPause(true);
    // Repeats the present state and must add no event: five reports, four entries.
    Application::ReportPause(true);
    EXPECT_TRUE(Application::isPaused());
    EXPECT_TRUE(runtime.isApplicationPaused());
    Application::ReportPause(false);
    Application::ReportFocus(true);

    EXPECT_EQ(events,
              (std::vector<std::string>{"blur", "pause/runtime paused", "resume/runtime running", "focus"}));
}

TEST_F(ApplicationTest, ANewRuntimeStartsWithoutTheListenersOfTheLastOne) {
    int heard = 0;
    // Added before the Runtime is built, so neither listener may be called by the reports below.
    Application::AddFocusListener([&heard](bool) { ++heard; });
    Application::AddPauseListener([&heard](bool) { ++heard; });
    Application::SetVersion("2.0.0");
    Runtime runtime;
    Application::ReportFocus(false);
    Application::ReportPause(true);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Application::version(), "2.0.0");  // what the program set before the runtime stays
}

TEST_F(ApplicationTest, ListenerRemovedDuringAnEventIsNotCalledAfterwards) {
    std::vector<std::string> events;
    // Captured by reference, because the first listener is added before the second one's id
    // exists.
    int second = 0;
    Application::AddPauseListener([&](bool) {
        events.push_back("first");
        Application::RemoveListener(second);
    });
    second = Application::AddPauseListener([&](bool) { events.push_back("second"); });

    // The first listener removes the second before its turn, so the second misses even this event.
    // On the next report the removal runs again with an id already gone and must change nothing.
    Application::ReportPause(true);
    Application::ReportPause(false);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "first"}));
}

}  // namespace
}  // namespace engine

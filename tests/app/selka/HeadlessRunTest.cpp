/*
 * Calls RunHeadless in the test's own process and checks its exit code, its output, the trace and
 * the files it leaves in the data folder. The fixture gives each test a fresh folder and ready
 * options, so a test sets only what it is about. Options and data folder last for the whole test:
 * a second run starts from what the first one saved unless the test removes it, and a bad option
 * has to be put right before the next one is tried.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "app/selka/HeadlessRun.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/DataPath.h"
#include "tests/app/selka/HeadlessRunFixture.h"

namespace selka {
namespace {

TEST_F(HeadlessRunTest, RunsTheFramesAndEndsTheTraceWithTheDigest) {
    options.frames = 5;
    EXPECT_EQ(RunHeadless(options), kDone);
    std::vector<std::string> lines = TraceLines();
    // Stops the test on a short trace, since front and back of an empty list are undefined and the
    // first and last entries are meant to be different lines.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines.front().find("\"type\":\"scene\""), std::string::npos);
    EXPECT_NE(lines.back().find("\"frames\":5"), std::string::npos);
    EXPECT_NE(lines.back().find("\"randomDigest\""), std::string::npos);
}

TEST_F(HeadlessRunTest, SameInputsGiveTheSameTrace) {
    options.frames = 30;
    options.inputScript = folder / "input.jsonl";
    // A tap held from frame 3 to frame 4 and a back key at frame 9, all well inside the 30 frames,
    // so the input is used up before the run ends.
    std::ofstream(*options.inputScript) << "{\"frame\": 3, \"pointer\": \"down\", \"x\": 540, \"y\": 900}\n"
                                           "{\"frame\": 4, \"pointer\": \"up\", \"x\": 540, \"y\": 900}\n"
                                           "{\"frame\": 9, \"key\": \"back\"}\n";
    ASSERT_EQ(RunHeadless(options), kDone);
    // Read into memory now, because the second run writes its trace to the same path.
    std::vector<std::string> first = TraceLines();
    // Without this the second run would find the first one's save and start from a different
    // state.
    std::filesystem::remove_all(folder / "data");
    ASSERT_EQ(RunHeadless(options), kDone);
    EXPECT_EQ(TraceLines(), first);
}

TEST_F(HeadlessRunTest, UntilSceneStopsOnceTheSceneIsActive) {
    options.frames = 10;
    options.untilScene = "Boot";
    EXPECT_EQ(RunHeadless(options), kDone);
    // Ten frames were allowed, but the scene is checked before the first one is played, so the
    // count stays at 0.
    EXPECT_NE(TraceLines().back().find("\"frames\":0"), std::string::npos)
        << "the boot scene is active at once";
}

TEST_F(HeadlessRunTest, ArgumentsThatCannotWorkAreRefusedBeforeAnythingRuns) {
    options.untilScene = "NoSuchScene";
    EXPECT_EQ(RunCapturingErrors(), kBadArguments);
    EXPECT_EQ(errors, "selka: --until-scene NoSuchScene: the game has no scene of that name\n");
    // Cleared so that the next refusal can only come from the next option.
    options.untilScene.reset();

    options.dataDir = "";
    EXPECT_EQ(RunCapturingErrors(), kBadArguments);
    EXPECT_EQ(errors, "selka: --data-dir must name a folder, not be empty\n");
    options.dataDir = folder / "data";

    options.inputScript = folder / "input.jsonl";
    std::ofstream(*options.inputScript) << "{\"frame\": 1, \"key\": \"back\"}\n{\"frame\": \"soon\"}\n";
    EXPECT_EQ(RunCapturingErrors(), kBadArguments);
    EXPECT_EQ(errors.rfind("selka: input script line 2: ", 0), 0u) << errors;

    // The fixture set both paths, so their absence shows that all three refusals came before the
    // data folder or the trace was created.
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
    EXPECT_FALSE(std::filesystem::exists(*options.tracePath));
}

TEST_F(HeadlessRunTest, TheSummaryFollowsARunThatRanAndNotOneRefused) {
    options.frames = 2;
    options.printSummary = true;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunHeadless(options), kDone);
    const std::string summary = ::testing::internal::GetCapturedStdout();
    // Two frames are too short to show in a time with one decimal, hence 0.0 s. The compared text
    // stops before the number of saves, which this test leaves open.
    EXPECT_EQ(summary.rfind("Frames run: 2 (0.0 s of game time)\nScenes reached: Boot\nRooms entered: none\n"
                            "Windows opened: none\nSaves written: ",
                            0),
              0u)
        << summary;
    EXPECT_NE(TraceLines().back().find("\"type\":\"end\""), std::string::npos) << "the trace still ends last";

    options.untilScene = "NoSuchScene";
    ::testing::internal::CaptureStdout();
    // The summary is still switched on here. Standard error is captured inside the capture of
    // standard output, which works because they are separate streams.
    EXPECT_EQ(RunCapturingErrors(), kBadArguments);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST_F(HeadlessRunTest, AnInputScriptThatCannotBeReadIsRefusedNamingTheLine) {
    // This device gives zero bytes without end and never a line break, so the reader has to stop
    // at its limit of 1048576 bytes, which is 1024 * 1024, instead of waiting for the line to end.
    options.inputScript = "/dev/zero";
    EXPECT_EQ(RunCapturingErrors(), kBadArguments);
    EXPECT_EQ(errors, "selka: input script line 1: longer than 1048576 bytes\n");

    // A folder exists as a path but has no bytes to read, so this reaches the read error and not
    // the length limit.
    options.inputScript = folder;
    EXPECT_EQ(RunCapturingErrors(), kBadArguments);
    EXPECT_EQ(errors, "selka: input script line 1: cannot be read\n");
}

TEST_F(HeadlessRunTest, ATraceThatCannotBeWrittenFailsTheRun) {
    ASSERT_TRUE(std::filesystem::exists("/dev/full"));
    options.frames = 3;
    // The device can be opened, but every write to it fails as if the disk were full, so the error
    // shows up only once the trace is written.
    options.tracePath = "/dev/full";
    EXPECT_EQ(RunCapturingErrors(), kRunFailure);
    EXPECT_EQ(errors, "selka: the trace could not be written to /dev/full\n");
}

TEST_F(HeadlessRunTest, AFailedSaveFailsTheRunThatGoesOn) {
    // Installs the fault for one scope. The destructor takes it out even if an assertion leaves
    // the test early, so later runs in this process write normally.
    struct FaultGuard {
        FaultGuard() {
            engine::SetAtomicWriteFaultHook([](engine::AtomicWriteStep step) {
                // Only the Write step fails; the other steps of an atomic write go ahead.
                return step == engine::AtomicWriteStep::Write ? engine::InjectedFault::Fail
                                                              : engine::InjectedFault::None;
            });
        }
        ~FaultGuard() { engine::SetAtomicWriteFaultHook({}); }
    };
    options.frames = 5;
    {
        FaultGuard faults;
        EXPECT_EQ(RunCapturingErrors(), kRunFailure);
    }
    std::vector<std::string> driverLines;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
        // Keeps the lines with the program's own prefix, because standard error may hold other
        // output about the failed write as well.
        if (line.rfind("selka: ", 0) == 0) {
            driverLines.push_back(line);
        }
    }
    // Exactly one line is wanted, however many writes failed during the five frames.
    ASSERT_EQ(driverLines.size(), 1u) << errors;
    EXPECT_EQ(driverLines[0].rfind("selka: a save failed (OL_Data.es3, key GameSettingData: ", 0), 0u)
        << errors;
    EXPECT_NE(TraceLines().back().find("\"frames\":5"), std::string::npos) << "the run goes on to its end";

    // With the fault gone, the same options on the same data folder succeed, so the failed run
    // left nothing behind that blocks the next.
    EXPECT_EQ(RunCapturingErrors(), kDone) << errors;
}

TEST_F(HeadlessRunTest, ASecondRunOnADataFolderInUseIsRefused) {
    // Acquire takes no path and uses the folder set here, so this has to come first.
    engine::DataPath::SetFolder(*options.dataDir);
    // The optional lets the test release the lock halfway through by resetting it.
    std::optional<engine::IoResult<engine::DataFolderLock>> held(engine::DataFolderLock::Acquire());
    ASSERT_TRUE(*held) << held->Error();
    EXPECT_EQ(RunCapturingErrors(), kRunFailure);
    const std::string folderName = options.dataDir->string();
    // The lock is held by the test itself, so the pid in the message is this process's own.
    EXPECT_EQ(errors, "selka: the data folder " + folderName + " is in use by another selka process (pid " +
                          std::to_string(::getpid()) + "); lock file " + folderName + "/selka.lock\n");
    EXPECT_FALSE(std::filesystem::exists(*options.dataDir / "OL_Data.es3"))
        << "the refused run saved nothing";

    held.reset();
    EXPECT_EQ(RunHeadless(options), kDone);
    EXPECT_TRUE(std::filesystem::exists(*options.dataDir / "OL_Data.es3"));
}

// Compares raw text without parsing the JSON, so the wanted text must have the quotes, spacing and
// key order in which the trace is written.
bool TraceHas(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST_F(HeadlessRunTest, AFirstRunLeavesASealedSaveThatTheNextRunLoadsAndADamagedOneIsSetAside) {
    options.frames = 5;
    // The load message looked for below is an information entry, so the trace has to take in that
    // level.
    options.traceLevel = engine::LogLevel::Info;
    ASSERT_EQ(RunHeadless(options), kDone);
    const std::filesystem::path save = *options.dataDir / "OL_Data.es3";
    ASSERT_TRUE(std::filesystem::exists(save));
    std::ifstream sealed(save, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(sealed)), std::istreambuf_iterator<char>());
    // The key's name would stand in the file as readable text if the save were written
    // unencrypted.
    EXPECT_EQ(bytes.find("GameSettingData"), std::string::npos) << "the file is encrypted";

    ASSERT_EQ(RunHeadless(options), kDone);
    EXPECT_TRUE(TraceHas(TraceLines(), "\"text\":\"GameSettingData_Load\""));

    std::ofstream(save, std::ios::trunc) << "damaged";
    ASSERT_EQ(RunHeadless(options), kDone);
    // The damaged file is kept under a new name, not deleted. The run then starts without a save,
    // which is why no load is traced and the settings are written anew.
    EXPECT_TRUE(std::filesystem::exists(*options.dataDir / "OL_Data.es3.corrupt-1"));
    EXPECT_FALSE(TraceHas(TraceLines(), "GameSettingData_Load"));
    EXPECT_TRUE(TraceHas(TraceLines(), "\"key\":\"GameSettingData\",\"type\":\"save\""));
}

// A fresh data folder boots into the prologue's first room, whose story scene opens some 60 frames
// after the scene is entered; on the way a player is shown nothing to worry about.
TEST_F(HeadlessRunTest, ANewPlayersRunToTheFirstRoomIsSummedUpAndWarnsOfNothing) {
    options.frames = 600;
    options.printSummary = true;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunCapturingErrors(), kDone) << errors;
    const std::string summary = ::testing::internal::GetCapturedStdout();
    // The text starts and ends with a line break, so these lines must match whole: one more scene,
    // room or window would fail the test.
    EXPECT_NE(summary.find("\nScenes reached: Boot, MainScene\nRooms entered: Map_Tutorial_0\n"
                           "Windows opened: ScenarioWindow\n"),
              std::string::npos)
        << summary;
    EXPECT_EQ(errors, "");
    EXPECT_FALSE(TraceHas(TraceLines(), "\"type\":\"log\"")) << "warnings and errors go to the trace";
}

}  // namespace
}  // namespace selka

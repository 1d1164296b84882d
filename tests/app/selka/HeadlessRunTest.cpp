#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/selka/HeadlessRun.h"
#include "engine/io/DataPath.h"

namespace selka {
namespace {

class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("selka-run-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        options.dataDir = folder / "data";
        options.tracePath = (folder / "trace.jsonl").string();
        options.contentDir = SELKA_DEFAULT_CONTENT_DIR;
    }
    void TearDown() override {
        engine::DataPath::SetFolder({});
        std::filesystem::remove_all(folder);
    }
    std::vector<std::string> TraceLines() const {
        std::ifstream trace(*options.tracePath);
        std::vector<std::string> lines;
        for (std::string line; std::getline(trace, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    std::filesystem::path folder;
    RunOptions options;
};

TEST_F(HeadlessRunTest, RunsTheFramesAndEndsTheTraceWithTheDigest) {
    options.frames = 5;
    EXPECT_EQ(RunHeadless(options), kDone);
    std::vector<std::string> lines = TraceLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines.front().find("\"type\":\"scene\""), std::string::npos);
    EXPECT_NE(lines.back().find("\"frames\":5"), std::string::npos);
    EXPECT_NE(lines.back().find("\"randomDigest\""), std::string::npos);
}

TEST_F(HeadlessRunTest, SameInputsGiveTheSameTrace) {
    options.frames = 30;
    ASSERT_EQ(RunHeadless(options), kDone);
    std::vector<std::string> first = TraceLines();
    std::filesystem::remove_all(folder / "data");
    ASSERT_EQ(RunHeadless(options), kDone);
    EXPECT_EQ(TraceLines(), first);
}

TEST_F(HeadlessRunTest, UnreachedSceneIsARunFailureAndABadScriptIsABadArgument) {
    options.frames = 10;
    options.untilScene = "NoSuchScene";
    EXPECT_EQ(RunHeadless(options), kRunFailure);
    options.untilScene.reset();
    options.inputScript = folder / "input.jsonl";
    std::ofstream(*options.inputScript) << "{\"frame\": 1, \"key\": \"back\"}\n{\"frame\": \"soon\"}\n";
    EXPECT_EQ(RunHeadless(options), kBadArguments);
}

bool TraceHas(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST_F(HeadlessRunTest, AFirstRunLeavesASealedSaveThatTheNextRunLoadsAndADamagedOneIsSetAside) {
    options.frames = 5;
    options.traceLevel = engine::LogLevel::Info;
    ASSERT_EQ(RunHeadless(options), kDone);
    const std::filesystem::path save = *options.dataDir / "OL_Data.es3";
    ASSERT_TRUE(std::filesystem::exists(save));
    std::ifstream sealed(save, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(sealed)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("GameSettingData"), std::string::npos) << "the file is encrypted";

    ASSERT_EQ(RunHeadless(options), kDone);
    EXPECT_TRUE(TraceHas(TraceLines(), "\"text\":\"GameSettingData_Load\""));

    std::ofstream(save, std::ios::trunc) << "damaged";
    ASSERT_EQ(RunHeadless(options), kDone);
    EXPECT_TRUE(std::filesystem::exists(*options.dataDir / "OL_Data.es3.corrupt-1"));
    EXPECT_FALSE(TraceHas(TraceLines(), "GameSettingData_Load"));
    EXPECT_TRUE(TraceHas(TraceLines(), "\"key\":\"GameSettingData\",\"type\":\"save\""));
}

}  // namespace
}  // namespace selka

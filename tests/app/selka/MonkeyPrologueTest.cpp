// Random play on a fresh data folder gets through the prologue: a kept seed plays every tutorial step
// and the time warp, and is back at the title with the prologue done, neither stuck nor failing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "app/selka/SaveCommands.h"
#include "tests/app/selka/HeadlessRunFixture.h"

namespace selka {
namespace {

struct TitleCase {
    uint64_t seed;
    int frames;  // the frames the seed needs to reach the title, with a few to spare
};

constexpr TitleCase kCases[] = {{380, 36600}, {62, 35800}};

constexpr int kStuckFrames = 1800;  // as the soak's
constexpr int kPrologueDone = 999;

using MonkeyPrologueTest = HeadlessRunTest;

TEST_F(MonkeyPrologueTest, AKeptSeedPlaysAFreshFolderThroughThePrologueToTheTitle) {
    for (const TitleCase& monkey : kCases) {
        SCOPED_TRACE("seed " + std::to_string(monkey.seed));
        options.dataDir = folder / ("seed-" + std::to_string(monkey.seed));
        options.monkeySeed = monkey.seed;
        options.frames = monkey.frames;
        options.untilScene = "TitleScene";
        options.stuckFrames = kStuckFrames;
        EXPECT_EQ(RunCapturingErrors(), kDone) << errors;

        ::testing::internal::CaptureStdout();
        ASSERT_EQ(ShowSave(SaveOptions{options.dataDir, {}}), kDone);
        const nlohmann::json save = nlohmann::json::parse(::testing::internal::GetCapturedStdout());
        EXPECT_EQ(save["GameSettingData"].value("PrologueFrag", 0), kPrologueDone);
    }
}

}  // namespace
}  // namespace selka

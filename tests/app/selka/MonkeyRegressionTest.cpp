// Seeds of the monkey soak kept as cases of the ordinary tests: each plays its frames twice on one data
// folder, fresh and then on the first run's save, as the soak does, and must end cleanly both times:
// exit 0, not stuck, no error logged, and a save that still loads. A seed the soak finds at fault joins
// the table, with its frame count, once the game is fixed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/selka/SaveCommands.h"
#include "tests/app/selka/HeadlessRunFixture.h"

namespace selka {
namespace {

struct SoakCase {
    uint64_t seed;
    int frames;
};

// Seeds that played past the boot into the run of the prologue, through its story scene, the pause
// window and the windows reached from it.
constexpr SoakCase kCases[] = {{2, 3000}, {21, 3000}, {38, 3000}};

constexpr int kStuckFrames = 1800;  // as scripts/soak

std::vector<std::string> ErrorLines(const std::vector<std::string>& trace) {
    std::vector<std::string> errors;
    for (const std::string& text : trace) {
        if (nlohmann::json::parse(text).value("level", "") == "error") {
            errors.push_back(text);
        }
    }
    return errors;
}

using MonkeyRegressionTest = HeadlessRunTest;

TEST_F(MonkeyRegressionTest, KeptSeedsPlayCleanlyFreshAndOnTheirOwnSave) {
    for (const SoakCase& soak : kCases) {
        for (const char* run : {"fresh", "carried over"}) {
            SCOPED_TRACE("seed " + std::to_string(soak.seed) + ", " + run);
            options.dataDir = folder / ("seed-" + std::to_string(soak.seed));
            options.monkeySeed = soak.seed;
            options.frames = soak.frames;
            options.stuckFrames = kStuckFrames;
            EXPECT_EQ(RunCapturingErrors(), kDone) << errors;
            EXPECT_EQ(ErrorLines(TraceLines()), std::vector<std::string>());
            ::testing::internal::CaptureStdout();
            EXPECT_EQ(ShowSave(SaveOptions{options.dataDir, {}}), kDone);
            ::testing::internal::GetCapturedStdout();
        }
    }
}

}  // namespace
}  // namespace selka

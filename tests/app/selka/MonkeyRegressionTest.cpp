// Seeds of the monkey soak kept as cases of the ordinary tests: each plays its frames twice on one data
// folder, fresh (or given an example's save) and then on the first run's save, as the soak does, and
// must end cleanly both times: exit 0, not stuck, no error logged, and a save that still loads. A seed
// the soak finds at fault joins a table, with its frame count, once the game is fixed.
#include <gtest/gtest.h>

#include <filesystem>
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

struct SavedSoakCase {
    const char* save;  // in examples/
    uint64_t seed;
    int frames;
};

// Seeds that play from the example saves through the title into the item rooms of a new run.
constexpr SavedSoakCase kSavedCases[] = {
    {"first-item-room-dash-and-access.save.json", 18, 3000},
    {"new-run-abandoned-from-pause.save.json", 18, 3000},
    {"run-map-battle-room.save.json", 18, 3000},
    {"run-shop-and-workbench.save.json", 18, 3000},
    {"run-shop-and-workbench.save.json", 6, 3000},
};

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

class MonkeyRegressionTest : public HeadlessRunTest {
protected:
    // Both runs of the seed on options.dataDir, as the soak plays them.
    void PlayTwice(uint64_t seed, int frames) {
        for (const char* run : {"first", "carried over"}) {
            SCOPED_TRACE(run);
            options.monkeySeed = seed;
            options.frames = frames;
            options.stuckFrames = kStuckFrames;
            EXPECT_EQ(RunCapturingErrors(), kDone) << errors;
            EXPECT_EQ(ErrorLines(TraceLines()), std::vector<std::string>());
            ::testing::internal::CaptureStdout();
            EXPECT_EQ(ShowSave(SaveOptions{options.dataDir, {}}), kDone);
            ::testing::internal::GetCapturedStdout();
        }
    }
};

TEST_F(MonkeyRegressionTest, KeptSeedsPlayCleanlyFreshAndOnTheirOwnSave) {
    for (const SoakCase& soak : kCases) {
        SCOPED_TRACE("seed " + std::to_string(soak.seed));
        options.dataDir = folder / ("seed-" + std::to_string(soak.seed));
        PlayTwice(soak.seed, soak.frames);
    }
}

TEST_F(MonkeyRegressionTest, KeptSeedsPlayCleanlyFromTheExampleSavesAndOnTheirOwnSave) {
    const std::filesystem::path examples = std::filesystem::path(SELKA_SOURCE_DIR) / "examples";
    for (const SavedSoakCase& soak : kSavedCases) {
        SCOPED_TRACE(std::string(soak.save) + ", seed " + std::to_string(soak.seed));
        options.dataDir = folder / (std::string(soak.save) + "-" + std::to_string(soak.seed));
        ::testing::internal::CaptureStderr();
        const int imported = ImportSave(SaveOptions{options.dataDir, examples / soak.save});
        const std::string importErrors = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(imported, kDone) << importErrors;
        PlayTwice(soak.seed, soak.frames);
    }
}

}  // namespace
}  // namespace selka

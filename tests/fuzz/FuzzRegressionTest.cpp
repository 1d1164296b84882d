// The kept inputs of every fuzz target, replayed through its entry point: the seeds of its corpus
// (fuzz/corpus/<target>/) and each input it once failed on (fuzz/regressions/<target>/), so that a
// fault that comes back fails the ordinary test run, sanitizers or not.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/BootedGame.h"
#include "fuzz/FuzzTargets.h"
#include "tests/engine/io/TempDataFolder.h"

namespace fuzz {

// Names the target in test listings, found by argument lookup in the target's own namespace.
void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.name;
}

namespace {

const std::filesystem::path kFuzzFolder = std::filesystem::path(SELKA_SOURCE_DIR) / "fuzz";
const char* const kKeptInputFolders[] = {"corpus", "regressions"};

// In name order, so that a failure names the same file on every run; none for a missing folder.
std::vector<std::filesystem::path> EntriesOf(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> entries;
    if (std::filesystem::is_directory(folder)) {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
            entries.push_back(entry.path());
        }
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

class FuzzRegressionTest : public ::testing::TestWithParam<FuzzTarget> {
protected:
    void TearDown() override { BootedGame::EndKept(); }
};

TEST_P(FuzzRegressionTest, EveryKeptInputPasses) {
    const FuzzTarget& target = GetParam();
    int replayed = 0;
    for (const char* kept : kKeptInputFolders) {
        for (const std::filesystem::path& input : EntriesOf(kFuzzFolder / kept / target.name)) {
            EXPECT_TRUE(target.entry(engine::ReadFileBytes(input))) << input;
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0) << "every target keeps seeds";
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionTest,
                         ::testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) {
                             return std::string(info.param.name);
                         });

// A folder under a misspelt target name would never be replayed.
TEST(FuzzKeptInputs, EveryFolderNamesATarget) {
    for (const char* kept : kKeptInputFolders) {
        for (const std::filesystem::path& folder : EntriesOf(kFuzzFolder / kept)) {
            EXPECT_NE(FindFuzzTarget(folder.filename().string()), nullptr) << folder;
        }
    }
}

// The limits scripts/fuzz hands to libFuzzer, by target.
std::map<std::string, std::uintmax_t> MaxLengths() {
    std::map<std::string, std::uintmax_t> limits;
    std::istringstream lines(engine::ReadFileBytes(kFuzzFolder / "max-len.txt"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string target;
        std::uintmax_t bytes = 0;
        if (!line.empty() && line[0] != '#' && fields >> target >> bytes) {
            limits[target] = bytes;
        }
    }
    return limits;
}

// libFuzzer cuts a longer seed short, and a cut-short seed is no longer the input it was kept for.
TEST(FuzzKeptInputs, EveryKeptInputFitsItsTargetsLengthLimit) {
    const std::map<std::string, std::uintmax_t> limits = MaxLengths();
    for (const FuzzTarget& target : FuzzTargets()) {
        auto limit = limits.find(std::string(target.name));
        ASSERT_NE(limit, limits.end()) << target.name << " has no length limit";
        for (const char* kept : kKeptInputFolders) {
            for (const std::filesystem::path& input : EntriesOf(kFuzzFolder / kept / target.name)) {
                EXPECT_LE(std::filesystem::file_size(input), limit->second) << input;
            }
        }
    }
    EXPECT_EQ(limits.size(), FuzzTargets().size()) << "a limit names no target";
}

}  // namespace
}  // namespace fuzz

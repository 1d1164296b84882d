// The next time axis: the first story step whose opening flag is set and whose closing flag is still
// 0 names its hidden seed and level; steps are never skipped.
#include "game/ui/progression/GameSettingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/GameSetting.h"
#include "game/core/UnlockManager.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

using Type = GameSettingWindow::GetNextType;

class GameSettingWindowTest : public RecordsFixture {
protected:
    // Boot runs before each test body, since the tests fetch the game's settings and unlock
    // records through Required().
    void SetUp() override { Boot(); }
};

// Each case sets flags by index and asks for both seed and level, which must name the same step.
// With 3, 4 and 6 set, flag 4 closes the step opened by 3, so the one opened by 6 answers with
// 2222 and level 2.
TEST_F(GameSettingWindowTest, TheFirstOpenStepNamesItsSeedAndLevel) {
    struct Case {
        const char* name;
        std::vector<int> setFlags;
        std::vector<int> otherFlags;  // flags at 2: set, but not to 0
        int seed;
        int level;
    };
    const Case cases[] = {
        {"nothing open", {}, {}, GameSettingWindow::kNoTimeAxis, GameSettingWindow::kNoTimeAxis},
        {"first step, later ones open too", {3, 6, 20}, {}, 111, 1},
        {"first step closed", {3, 4, 6}, {}, 2222, 2},
        {"closing flag not 0 counts as closed",
         {3},
         {4},
         GameSettingWindow::kNoTimeAxis,
         GameSettingWindow::kNoTimeAxis},
        {"fifth step skips level 5", {17}, {}, 54321, 6},
        {"last step", {20}, {}, 6666666, 7},
        {"last step closed", {20, 21}, {}, GameSettingWindow::kNoTimeAxis, GameSettingWindow::kNoTimeAxis},
    };
    // One distinct seed per step, so a wrong step shows at once. Level is not simply the position
    // plus one: the fifth seed goes with level 6 and the sixth with 7.
    GameSetting::Required().EventSeedList = {111, 2222, 33333, 444444, 54321, 6666666};
    std::vector<int>& flags = UnlockManager::Required().StoryFragList;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Flags left over from the case before could open or close a step, so all are cleared
        // first.
        std::fill(flags.begin(), flags.end(), 0);
        for (int flag : c.setFlags) {
            flags[static_cast<size_t>(flag)] = 1;
        }
        for (int flag : c.otherFlags) {
            flags[static_cast<size_t>(flag)] = 2;
        }
        EXPECT_EQ(GameSettingWindow::GetNextTimeAxis(Type::Seed), c.seed);
        EXPECT_EQ(GameSettingWindow::GetNextTimeAxis(Type::Causality), c.level);
    }
    // The last case left 20 and 21 set. Clearing 21 reopens the last step, so the next result
    // comes from the unknown type and not from a lack of open steps.
    flags[21] = 0;
    ASSERT_EQ(GameSettingWindow::GetNextTimeAxis(Type::Causality), 7);
    EXPECT_EQ(GameSettingWindow::GetNextTimeAxis(static_cast<Type>(2)), GameSettingWindow::kNoTimeAxis);
}

}  // namespace
}  // namespace game

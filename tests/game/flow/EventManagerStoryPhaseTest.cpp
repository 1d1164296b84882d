// The story phase of a new run from the stored tube count, the difficulty, the story flags and the
// hidden seeds; each expected phase is worked out by hand from the rules of its tube count.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/UnlockManager.h"
#include "game/flow/EventManager.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

// Each row of these tables is written into three shared records: the tube count, the story flags,
// and the difficulty with its seeds. EventManager::GetMainStoryPhaseID() is then called once, and
// both the phase it returns and the difficulty it leaves behind are compared. The records outlive
// a row, so a row sets all of these inputs again. An expected phase of 0 stands for no story
// phase.
constexpr int kNoSeed = -1;

class EventManagerStoryPhaseTest : public RecordsFixture {
protected:
    EventManagerStoryPhaseTest() { Boot(); }

    struct Case {
        int tubes;
        int difficulty;
        std::vector<int> flags;
        int seedEntry;  // the manual seed equals this entry of the seed list; kNoSeed: no manual seed
        int phase;
        // Differs from difficulty where the call itself rewrites CausalityLv, as when five tubes
        // with flag 10 turn 2 into 4.
        int difficultyAfter;
    };

    static void Arrange(const Case& c) {
        InGameDataManager::Required().StartTubeCount = c.tubes;
        std::vector<int>& flags = UnlockManager::Required().StoryFragList;
        // The fill keeps the list's length, so the list must already reach index 22, the highest
        // flag used in the tables.
        std::fill(flags.begin(), flags.end(), 0);
        for (int flag : c.flags) {
            flags[static_cast<size_t>(flag)] = 1;
        }
        GameSetting& progress = GameSetting::Required();
        progress.CausalityLv = c.difficulty;
        progress.EventSeedList = kSeeds;
        progress.isManualSeed = c.seedEntry != kNoSeed;
        // Entry 1 gives the manual seed 4567. Without a manual seed the value is 0, which matches
        // no entry of kSeeds.
        progress.ManualSeed = c.seedEntry != kNoSeed ? kSeeds[static_cast<size_t>(c.seedEntry)] : 0;
    }

    static void ExpectPhases(std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "T " << c.tubes << ", L " << c.difficulty << ", seed entry " << c.seedEntry
                         << ", flags " << ::testing::PrintToString(c.flags));
            Arrange(c);
            // The phase must be asked for before the difficulty is read, because this call is what
            // may change CausalityLv.
            EXPECT_EQ(EventManager::GetMainStoryPhaseID(), c.phase);
            EXPECT_EQ(GameSetting::Required().CausalityLv, c.difficultyAfter);
        }
    }

    static inline const std::vector<int> kSeeds = {123, 4567, 12345, 234567, 3456789, 45678901};
};

// Phase 4 needs flags 1 to 3 and seed entry 0; with only {1, 2} the same seed still yields 3. Flag
// 4 alone is enough for phase 5.
TEST_F(EventManagerStoryPhaseTest, ThreeTubes) {
    ExpectPhases({
        {3, 1, {}, kNoSeed, 1, 1},
        {3, 1, {1}, kNoSeed, 2, 1},
        {3, 1, {1, 2}, kNoSeed, 3, 1},
        {3, 1, {1, 2, 3}, kNoSeed, 0, 1},
        {3, 1, {1, 2, 3}, 0, 4, 1},
        {3, 1, {1, 2, 3}, 1, 0, 1},
        {3, 1, {1, 2}, 0, 3, 1},
        {3, 1, {1, 2, 3, 4}, kNoSeed, 5, 1},
        {3, 5, {4}, kNoSeed, 5, 5},
        {3, 1, {1, 2, 3, 4, 5}, 0, 0, 1},
    });
}

TEST_F(EventManagerStoryPhaseTest, FourTubes) {
    ExpectPhases({
        {4, 2, {5}, kNoSeed, 6, 2},
        {4, 2, {5, 6}, 1, 7, 2},
        {4, 2, {5, 6}, 0, 0, 2},
        {4, 2, {5, 6}, kNoSeed, 0, 2},
        {4, 2, {5, 6, 7}, 1, 8, 2},
        {4, 2, {5, 6, 7, 8}, 1, 0, 2},
        {4, 2, {}, kNoSeed, 0, 2},
    });
}

// Flag 10 without flag 11 forces difficulty 4 from below (2) and from above (8), and yields phase
// 11.
TEST_F(EventManagerStoryPhaseTest, FiveTubesWithTheDifficultyOverride) {
    ExpectPhases({
        {5, 2, {9, 10}, kNoSeed, 11, 4},
        {5, 8, {10}, kNoSeed, 11, 4},
        {5, 4, {9}, kNoSeed, 11, 4},
        {5, 4, {9, 10, 11}, kNoSeed, 12, 4},
        {5, 4, {9, 10, 11, 12}, kNoSeed, 0, 4},
        {5, 4, {9, 11, 12}, 2, 10, 4},
        {5, 3, {9}, 2, 10, 3},
        {5, 3, {9}, 3, 0, 3},
        {5, 3, {}, kNoSeed, 9, 3},
        {5, 3, {9}, kNoSeed, 0, 3},
    });
}

// Here flag 14 without flag 15 forces difficulty 5, from 8 as well as from 1.
TEST_F(EventManagerStoryPhaseTest, SixTubesWithTheDifficultyOverride) {
    ExpectPhases({
        {6, 8, {14}, kNoSeed, 15, 5},
        {6, 1, {13, 14}, kNoSeed, 15, 5},
        {6, 6, {15}, kNoSeed, 16, 6},
        {6, 6, {15, 16}, kNoSeed, 0, 6},
        {6, 6, {}, kNoSeed, 0, 6},
        {6, 5, {}, kNoSeed, 15, 5},
        {6, 5, {14, 15}, kNoSeed, 0, 5},
        {6, 4, {}, kNoSeed, 13, 4},
        {6, 4, {13}, 3, 14, 4},
        {6, 4, {13}, 2, 0, 4},
        {6, 3, {}, kNoSeed, 0, 3},
        {6, 7, {}, kNoSeed, 0, 7},
    });
}

// No override here: flag 18 at difficulty 8 yields 0 and leaves the 8 alone.
TEST_F(EventManagerStoryPhaseTest, SevenTubes) {
    ExpectPhases({
        {7, 7, {18}, kNoSeed, 19, 7},
        {7, 7, {18, 19}, kNoSeed, 0, 7},
        {7, 7, {}, kNoSeed, 0, 7},
        {7, 6, {}, kNoSeed, 17, 6},
        {7, 6, {17}, 4, 18, 6},
        {7, 6, {17}, kNoSeed, 0, 6},
        {7, 6, {17, 18}, 4, 0, 6},
        {7, 8, {18}, kNoSeed, 0, 8},
    });
}

// Flag 22 does not end the story: phase 22 comes back with it set, while flag 21 at difficulty 7
// yields 0.
TEST_F(EventManagerStoryPhaseTest, EightTubesRepeatTheLastPhase) {
    ExpectPhases({
        {8, 8, {21}, kNoSeed, 22, 8},
        {8, 8, {20, 21, 22}, kNoSeed, 22, 8},
        {8, 8, {}, kNoSeed, 0, 8},
        {8, 7, {}, kNoSeed, 20, 7},
        {8, 7, {20}, 5, 21, 7},
        {8, 7, {20}, 4, 0, 7},
        {8, 7, {20, 21}, 5, 0, 7},
        {8, 6, {}, kNoSeed, 0, 6},
    });
}

// Flag 10 with difficulty 2 would force 4 at five tubes; at nine the difficulty must stay 2.
TEST_F(EventManagerStoryPhaseTest, TubeCountsOutsideThreeToEightHaveNoStory) {
    ExpectPhases({
        {2, 1, {}, kNoSeed, 0, 1},
        {9, 8, {21}, kNoSeed, 0, 8},
        {9, 2, {10}, kNoSeed, 0, 2},
    });
}

}  // namespace
}  // namespace game

// The game manager's run-record side: cursed scrap and crystals, and the soul-pod event choice with
// its story events, cursed-charm events and once-each ordinary events.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

// Checks the run-record functions of MainManager by writing fields of the booted
// InGameDataManager, calling the static function under test and reading the same fields back. The
// event tests depend on StoryFragID, AreaCount and StageEventList together, so each sets the ones
// that would change its result. The shared `run` pointer is null until Boot has run, so every test
// calls Boot first.
class MainManagerRunTest : public RecordsFixture {
protected:
    // Hides the fixture's own Boot and calls it first. A failed ASSERT_TRUE returns from this
    // function alone, so `run` then stays null while the calling test goes on.
    void Boot() {
        RecordsFixture::Boot();
        ASSERT_TRUE(InGameDataManager::Instance && UnlockManager::Instance && GameSetting::Instance);
        run = InGameDataManager::Instance.get();
    }
    InGameDataManager* run = nullptr;
};

TEST_F(MainManagerRunTest, CursedScrapGrantsItsAchievementOnceAtOneThousand) {
    Boot();
    // 990 + 9 = 999 is one short of the line, and the next 1 lands on it exactly, so the
    // achievement must come at 1000 itself and not just above it.
    run->Scrap_Cursed = 990;
    MainManager::Scrap_Cursed_Add(9);
    EXPECT_EQ(GameSetting::Instance->AchieveStatus[35], 0);
    MainManager::Scrap_Cursed_Add(1);
    EXPECT_EQ(run->Scrap_Cursed, 1000);
    EXPECT_EQ(GameSetting::Instance->AchieveStatus[35], 1);

    // Opened after the grant, so the settings save that came with it cannot be mistaken for one
    // made by the later adds.
    engine::LogCapture log;
    MainManager::Scrap_Cursed_Add(50);
    EXPECT_EQ(run->Scrap_Cursed, 1050);
    EXPECT_FALSE(log.Contains("GameSettingData_Save"));  // held already: nothing granted again

    MainManager::Scrap_Cursed_Add(-2000);
    EXPECT_EQ(run->Scrap_Cursed, 0);
    EXPECT_TRUE(log.Contains("Scrap_Cursed: spending 2000 of 1050 would go below 0; the balance stays at 0"));
    // The adds change the run record in memory; none of them may write it to the save file.
    EXPECT_FALSE(engine::SaveFile().HasKey("InGameData"));
}

TEST_F(MainManagerRunTest, CrystalsStayWithinTheirRange) {
    struct Case {
        int element;
        int stock;
        int count;
        int expected;
    };
    Boot();
    // The first two rows pass the limits: 20 - 50 = -30 is held at 0, and 99990 + 20 = 100010 is
    // held at 99999.
    for (Case c : {Case{0, 20, -50, 0}, Case{1, 99990, 20, 99999}, Case{0, 5, 0, 5}, Case{1, 7, 3, 10}}) {
        run->ElementCrystal = {};
        run->ElementCrystal[static_cast<size_t>(c.element)] = c.stock;
        MainManager::ElementCrystalAdd(c.element, c.count);
        EXPECT_EQ(run->ElementCrystal[static_cast<size_t>(c.element)], c.expected)
            << c.stock << " + " << c.count;
        // With elements 0 and 1 only, 1 - element is the other one, which must keep its 0.
        EXPECT_EQ(run->ElementCrystal[static_cast<size_t>(1 - c.element)], 0);
    }
    engine::LogCapture log;
    MainManager::ElementCrystalAdd(2, 10);
    EXPECT_TRUE(log.Contains("ElementCrystalAdd: element 2 has no crystals"));
}

TEST_F(MainManagerRunTest, DueStoryEventIsOfferedUntilItsFlagIsSet) {
    Boot();
    run->StoryFragID = 3;
    run->AreaCount = 2;
    // Repeated calls show that offering the event does not use it up; the full StageEventList
    // checked below shows that no ordinary event was spent either.
    for (int call = 0; call < 5; ++call) {
        EXPECT_EQ(MainManager::GetStageEventID(), 72);
    }
    EXPECT_EQ(run->StageEventList.size(), MainManager::CommonEvent.size());

    // The flag's index is the story phase itself, so setting entry 3 ends the offer for
    // StoryFragID 3.
    UnlockManager::Instance->StoryFragList[3] = 1;
    EXPECT_NE(MainManager::GetStageEventID(), 72);

    run->StoryFragID = 9;  // phase 9 and later need a third area
    EXPECT_NE(MainManager::GetStageEventID(), 80);
    run->AreaCount = 3;
    EXPECT_EQ(MainManager::GetStageEventID(), 80);
    run->StoryFragID = 4;  // a phase without a story event
    int event = MainManager::GetStageEventID();
    EXPECT_TRUE(event == MainManager::kRareStageEvent ||
                std::find(MainManager::CommonEvent.begin(), MainManager::CommonEvent.end(), event) !=
                    MainManager::CommonEvent.end())
        << event;
}

TEST_F(MainManagerRunTest, OrdinaryEventsAreEachUsedOnceBeforeTheListRefills) {
    Boot();
    run->StoryFragID = 0;
    run->AreaCount = 5;
    // Starting from an empty list makes the first ordinary draw refill it, so the count begins
    // with a whole set.
    run->StageEventList.clear();
    std::vector<int> drawn;
    // A rare event takes a call without adding to `drawn`, so the loop needs more calls than there
    // are ordinary events; 500 keeps it finite.
    for (int call = 0; call < 500 && drawn.size() < MainManager::CommonEvent.size(); ++call) {
        int event = MainManager::GetStageEventID();
        if (event != MainManager::kRareStageEvent) {
            drawn.push_back(event);
        }
    }
    EXPECT_TRUE(run->StageEventList.empty());
    // The draw order is random, so both sides are sorted. Equal lists then rule out a repeated
    // event as well as a left-out one.
    std::sort(drawn.begin(), drawn.end());
    std::vector<int> expected(MainManager::CommonEvent.begin(), MainManager::CommonEvent.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(drawn, expected);

    // The list is refilled by the draw that finds it empty, not by the one that empties it, so
    // this call leaves one fewer than a full set.
    MainManager::GetStageEventID();
    EXPECT_EQ(run->StageEventList.size(), MainManager::CommonEvent.size() - 1);
}

TEST_F(MainManagerRunTest, ACursedCharmBringsItsEventsOnLowDraws) {
    Boot();
    run->AreaCount = 1;  // no rare event
    PlayerBase* heroine = engine::GameObject::Create("Player")->AddComponent<PlayerBase>();
    heroine->CharmList.assign(162, 0);
    heroine->CharmList[100] = 1;
    int cursed = 0;
    for (int call = 0; call < 400; ++call) {
        int event = MainManager::GetStageEventID();
        bool isCursed = event == 395 || event == 403 || event == 411 || event == 420;
        bool isOrdinary = std::find(MainManager::CommonEvent.begin(), MainManager::CommonEvent.end(),
                                    event) != MainManager::CommonEvent.end();
        EXPECT_TRUE(isCursed || isOrdinary) << event;
        cursed += isCursed ? 1 : 0;
    }
    // At that rate 400 calls give about 20 cursed events. The bounds are wide because the test
    // fixes the rough share, not the sequence.
    EXPECT_GT(cursed, 0);  // 5 in 100 draws
    EXPECT_LT(cursed, 60);
}

}  // namespace
}  // namespace game

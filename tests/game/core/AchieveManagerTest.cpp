// Achievements on the boot scene: granted once, the notification marks, the pop-up queue shown one at
// a time, and the analytics event with the English title.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Reachability.h"
#include "game/core/AchieveManager.h"
#include "game/core/ConfigHolder.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/shell/AnalyticsClient.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

// Holds the booted manager and the helpers that read its pop-up. Boot has to come first in a test,
// since SetTitles and PopShown both work on services that it creates.
class AchieveManagerTest : public RecordsFixture {
protected:
    // Pretends to be online, so that whether events are sent does not depend on the machine
    // running the tests. The offline test switches this off after Boot.
    AchieveManagerTest() { engine::Reachability::SetOverride(true); }

    void Boot() {
        RecordsFixture::Boot();
        // No run starts to send events of its own.
        RemoveBootLoader();
        ASSERT_TRUE(AchieveManager::Instance && GameSetting::Instance && ExcelSheetManager::Instance);
        manager = AchieveManager::Instance.get();
        ASSERT_TRUE(manager->AchievePop_Root && manager->AchievePop_Text && manager->AchievePop_ID_Text);
    }

    // Rows of the achievement table with known titles: achievement a is row a + 1.
    void SetTitles(int achievementCount) {
        // Row 0 is a filler titled "EN -1", so achievement 5 reads "EN 5" from row 6. A lookup
        // that forgot the offset would show "EN 4".
        AchieveSheet::Sheet sheet;
        for (int row = 0; row < achievementCount + 1; ++row) {
            AchieveSheetParam param;
            param.Text_EN_Title = "EN " + std::to_string(row - 1);
            param.Text_KR_Title = "KR " + std::to_string(row - 1);
            sheet.list.push_back(param);
        }
        ExcelSheetManager::Instance->achievesheet.sheets = {sheet};
    }

    bool PopShown() const { return manager->AchievePop_Root->activeSelf(); }

    AchieveManager* manager = nullptr;
};

// Counts entries equal to the whole text, because these tests need to know how often a line was
// logged and not merely that it was.
int CountLines(const engine::LogCapture& log, const std::string& text) {
    const std::vector<std::string> texts = log.Texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

TEST_F(AchieveManagerTest, AnAchievementGrantedTwicePaysOnce) {
    Boot();
    engine::LogCapture log;
    AchieveManager::Achieve_Get(5);
    AchieveManager::Achieve_Get(5);
    EXPECT_EQ(GameSetting::Instance->AchieveStatus[5], 1);
    EXPECT_EQ(manager->AchieveStockList, std::vector<int>{5});
    EXPECT_EQ(CountLines(log, "GameSettingData_Save"), 1);
    // Reads the saved record, to show that the grant reached storage as well as memory.
    EXPECT_EQ(Stored("GameSettingData")["AchieveStatus"][5], 1);

    // Drops the save line of the valid grant, so that the count of 0 below speaks only for the two
    // refused ids. Valid ids run from 0 to 65, so 66 and -1 lie just outside on either side.
    log.Clear();
    AchieveManager::Achieve_Get(66);
    AchieveManager::Achieve_Get(-1);
    EXPECT_EQ(CountLines(log, "GameSettingData_Save"), 0);
    EXPECT_TRUE(log.Contains("Achieve_Get: achievement 66 does not exist"));
    EXPECT_EQ(manager->AchieveStockList, std::vector<int>{5});
}

TEST_F(AchieveManagerTest, UnlockingAchievementsRaiseTheirNotificationMarks) {
    struct Case {
        int achievement;
        bool typeMark;
        bool musicMark;
    };
    Boot();
    // The rows cover the four combinations of the two marks: 8 raises both, 12 and 60 neither, 29
    // and 42 only the first, 55 and 1 only the second.
    for (Case c : {Case{8, true, true}, Case{12, false, false}, Case{29, true, false}, Case{55, false, true},
                   Case{1, false, true}, Case{42, true, false}, Case{60, false, false}}) {
        SCOPED_TRACE(c.achievement);
        std::array<bool, 10>& marks = GameSetting::Instance->NotificationFrag;
        // The array is the live one, held by reference. Clearing it keeps a mark raised by the
        // previous row from passing for this one's.
        marks = {};
        AchieveManager::Achieve_Get(c.achievement);
        EXPECT_EQ(marks[0], c.typeMark);
        EXPECT_EQ(marks[1], c.musicMark);
    }
}

TEST_F(AchieveManagerTest, QueuedPopUpsShowOneAtATimeInTheOrderGranted) {
    Boot();
    SetTitles(66);
    // Granted out of numeric order, so a queue sorted by id would be told apart from one that
    // keeps the order of granting.
    for (int id : {3, 40, 7}) {
        AchieveManager::Achieve_Get(id);
    }
    std::vector<std::string> shown;
    bool wasShown = false;
    int framesHidden = 0;
    // Runs until three pop-ups have been seen and the last has hidden again. The limit of 1000
    // frames ends the loop if one never shows or never hides.
    for (int frame = 0; frame < 1000 && (shown.size() < 3 || PopShown()); ++frame) {
        runtime->Step();
        // Only the change from hidden to shown counts, so a pop-up that stays up for many frames
        // is recorded once.
        if (PopShown() && !wasShown) {
            EXPECT_LE(framesHidden, 1) << "the next pop-up shows in the first frame after the last hid";
            shown.push_back(manager->AchievePop_ID_Text->text());
        }
        framesHidden = PopShown() ? 0 : framesHidden + 1;
        wasShown = PopShown();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"003:", "040:", "007:"}));
    EXPECT_TRUE(manager->AchieveStockList.empty());
    // One event per pop-up, in the same order.
    EXPECT_EQ(AnalyticsClient::RecordedEvents(),
              (std::vector<std::string>{"Achieve_EN 3", "Achieve_EN 40", "Achieve_EN 7"}));
}

TEST_F(AchieveManagerTest, PopUpShowsNumberAndTitleInThePlayersLanguageAndSendsTheEnglishTitle) {
    Boot();
    SetTitles(66);
    // Language 4 selects the Korean title for the pop-up, while the event below must still carry
    // the English one.
    ConfigHolder::Instance->SetLanguageID = 4;
    engine::LogCapture log;
    AchieveManager::Achieve_Get(5);
    runtime->Step();
    ASSERT_TRUE(PopShown());
    EXPECT_EQ(manager->AchievePop_ID_Text->text(), "005:");
    EXPECT_EQ(manager->AchievePop_Text->text(), "KR 5");
    EXPECT_EQ(AnalyticsClient::RecordedEvents(), std::vector<std::string>{"Achieve_EN 5"});
    EXPECT_TRUE(log.Contains("Analytics event: Achieve_EN 5"));
    EXPECT_TRUE(log.Contains("Achieve_Pop:5"));
}

TEST_F(AchieveManagerTest, OfflineThePopUpShowsWithoutAnEvent) {
    Boot();
    SetTitles(66);
    engine::Reachability::SetOverride(false);
    AchieveManager::Achieve_Get(9);
    runtime->Step();
    EXPECT_TRUE(PopShown());
    EXPECT_EQ(manager->AchievePop_ID_Text->text(), "009:");
    EXPECT_TRUE(AnalyticsClient::RecordedEvents().empty());
}

TEST_F(AchieveManagerTest, AfterResetAnAchievementIsGrantedAndPopsUpAgain) {
    Boot();
    AchieveManager::Achieve_Get(12);
    runtime->Step();
    // Hides the first pop-up by hand instead of waiting it out, so that the one seen at the end
    // can only come from the second grant.
    manager->AchievePop_Root->SetActive(false);
    // Achievement 12 raises no mark itself, so one is set here to show that the reset leaves the
    // marks alone.
    GameSetting::Instance->NotificationFrag[1] = true;
    AchieveManager::AchieveReset();
    EXPECT_EQ(GameSetting::Instance->AchieveStatus, std::vector<int>(66, 0));
    EXPECT_EQ(Stored("GameSettingData")["AchieveStatus"][12], 0);
    EXPECT_TRUE(GameSetting::Instance->NotificationFrag[1]);

    AchieveManager::Achieve_Get(12);
    EXPECT_EQ(manager->AchieveStockList, std::vector<int>{12});
    runtime->Step();
    EXPECT_TRUE(PopShown());
}

TEST_F(AchieveManagerTest, AQueuedIdWithoutAnIconShowsWithTheIconItHad) {
    Boot();
    manager->AchievePop_Image->sprite = "previous";
    for (int id : {-1, 66}) {
        SCOPED_TRACE(id);
        // Achieve_Get refuses these ids, so they are put straight into the queue to reach the
        // pop-up code.
        manager->PopListAdd(id);
        runtime->Step();
        ASSERT_TRUE(PopShown());
        EXPECT_EQ(manager->AchievePop_Image->sprite, "previous");
        manager->AchievePop_Root->SetActive(false);
    }
}

}  // namespace
}  // namespace game

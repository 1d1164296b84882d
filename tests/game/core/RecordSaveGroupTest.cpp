// Record saves made while a save group is open reach the file together, in one replacement, or not at
// all; a group inside another joins it, and a record saved twice is stored with its last value.
#include "game/core/RecordSaveGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "game/core/DataSaveRoot.h"
#include "game/core/GameSetting.h"
#include "game/core/TokenStatus.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

class RecordSaveGroupTest : public RecordsFixture {
protected:
    // Both records stored with nothing paid and no result pending.
    RecordSaveGroupTest() {
        Boot();
        tokens().DataSave();
        progress().DataSave();
        DataSaveRoot::Instance->SaveIcon->SetActive(false);
        engine::SetAtomicWriteFaultHook([this](engine::AtomicWriteStep step) {
            renames += step == engine::AtomicWriteStep::Rename ? 1 : 0;
            return isFailing ? engine::InjectedFault::Fail : engine::InjectedFault::None;
        });
    }
    ~RecordSaveGroupTest() override { engine::SetAtomicWriteFaultHook({}); }

    static TokenStatus& tokens() { return TokenStatus::Required(); }
    static GameSetting& progress() { return GameSetting::Required(); }
    static nlohmann::json StoredScrap() { return Stored("TokenStatusData")["Scrap_Pure"]; }
    static nlohmann::json StoredResultWaiting() { return Stored("GameSettingData")["isResultWaiting"]; }
    static bool Logged(const engine::LogCapture& log, const std::string& start) {
        for (const std::string& text : log.Texts()) {
            if (text.rfind(start, 0) == 0) {
                return true;
            }
        }
        return false;
    }

    int renames = 0;
    bool isFailing = false;
};

TEST_F(RecordSaveGroupTest, RecordsSavedInAGroupAreWrittenTogetherWhenItEnds) {
    tokens().Scrap_Pure = 10;
    progress().isResultWaiting = true;
    {
        RecordSaveGroup outer;
        ASSERT_TRUE(tokens().DataSave());
        {
            RecordSaveGroup inner;
            ASSERT_TRUE(progress().DataSave());
            EXPECT_TRUE(inner.Commit()) << "the outer group decides";
        }
        tokens().Scrap_Pure = 20;
        ASSERT_TRUE(tokens().DataSave());
        EXPECT_EQ(renames, 0);
        EXPECT_EQ(StoredScrap(), 0);
        EXPECT_EQ(StoredResultWaiting(), false);
        EXPECT_FALSE(DataSaveRoot::Instance->SaveIcon->activeSelf());
    }
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(StoredScrap(), 20);
    EXPECT_EQ(StoredResultWaiting(), true);
    EXPECT_TRUE(DataSaveRoot::Instance->SaveIcon->activeSelf());

    // Once the group has ended, a save is written on its own again.
    ASSERT_TRUE(tokens().DataSave());
    EXPECT_EQ(renames, 2);
}

TEST_F(RecordSaveGroupTest, AGroupThatCannotBeWrittenStoresNoneOfItsRecords) {
    tokens().Scrap_Pure = 10;
    progress().isResultWaiting = true;
    engine::LogCapture log;
    isFailing = true;
    RecordSaveGroup group;
    tokens().DataSave();
    progress().DataSave();
    EXPECT_FALSE(group.Commit());
    isFailing = false;

    EXPECT_EQ(StoredScrap(), 0);
    EXPECT_EQ(StoredResultWaiting(), false);
    EXPECT_FALSE(DataSaveRoot::Instance->SaveIcon->activeSelf());
    EXPECT_TRUE(Logged(log, "TokenStatusData_Save failed: "));
    EXPECT_TRUE(Logged(log, "GameSettingData_Save failed: "));
    EXPECT_FALSE(log.Contains("TokenStatusData_Save"));
}

}  // namespace
}  // namespace game

// The online client is a data-template component: the object built from a file naming it becomes the
// client, with the ranking off while there is no backend to say otherwise. Offline, the ranking
// follows whatever title data it holds, and every upload fails, kept waiting only while it is on.
#include "game/services/online/PlayFab_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/ComponentTypes.h"
#include "game/core/GameSetting.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

// The second object built from the same template must give way to the first. The test holds it in
// a Ref, which reads false once the Step has removed the duplicate; a raw pointer would dangle
// there.
TEST(PlayFab_ManagerTest, AFileNamingTheClientBuildsTheOneClientWithTheRankingOff) {
    engine::Runtime runtime;
    RegisterComponentTypes();
    // The braces nest into a components list with one entry, whose type is the name that
    // RegisterComponentTypes has to know. It is registered as text, so LoadTemplate parses it the
    // way it would a data file.
    nlohmann::json file = {{"components", {{{"type", "PlayFab_Manager"}}}}};
    engine::Resources::Register<engine::TextAsset>(
        "Test/OnlineClient",
        std::make_shared<const engine::TextAsset>(engine::TextAsset{"OnlineClient", file.dump()}));
    std::shared_ptr<const engine::Template> client = engine::LoadTemplate("Test/OnlineClient");
    ASSERT_NE(client, nullptr);

    engine::GameObject* first = engine::Instantiate(*client);
    // Checked before any Step, so the client has to claim Instance while it is being instantiated.
    // ASSERT stops the test here because the next lines dereference it.
    ASSERT_TRUE(PlayFab_Manager::Instance);
    EXPECT_EQ(&PlayFab_Manager::Instance->gameObject(), first);
    EXPECT_FALSE(PlayFab_Manager::Instance->isRankingActive);

    engine::Ref<engine::GameObject> second = engine::Instantiate(*client);
    runtime.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&PlayFab_Manager::Instance->gameObject(), first);
}

class PlayFab_ManagerOfflineTest : public RecordsFixture {
protected:
    void SetUp() override { Boot(); }
    static PlayFab_Manager& online() { return PlayFab_Manager::Required(); }
    static GameSetting& progress() { return GameSetting::Required(); }
};

// Calls RankingActiveCheck from a chosen starting flag and title data. The rows show that missing
// title data switches the ranking off, version "1" switches it on, and anything else leaves the
// flag as it was.
TEST_F(PlayFab_ManagerOfflineTest, TheRankingGoesOffWithoutTitleDataAndOnOnlyForItsOwnVersion) {
    struct Case {
        const char* name;
        bool hasTitleData;
        const char* version;  // nullptr: the key is missing
        bool wasActive;
        bool isActive;
    };
    // The two rows with version "2" differ only in the starting flag and end as they began, which
    // tells a flag left alone from one written as false. "one" checks that text that is no number
    // is taken as no match instead of stopping the check.
    const Case cases[] = {
        {"no title data", false, nullptr, true, false},
        {"its version", true, "1", false, true},
        {"another version", true, "2", false, false},
        {"another version keeps it on", true, "2", true, true},
        {"no version key", true, nullptr, true, true},
        {"not a number", true, "one", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The client is shared by all rows, so the old data goes first; otherwise the row without
        // a version key would still find the "2" of the row before it.
        online().TitleData.reset();
        if (c.hasTitleData) {
            // The DayCount entry keeps the data from being empty, so the row without a version
            // tests a missing key and not an empty table.
            online().TitleData.emplace();
            (*online().TitleData)["DayCount"] = "120";
            if (c.version) {
                (*online().TitleData)["RankingVersion"] = c.version;
            }
        }
        online().isRankingActive = c.wasActive;
        online().RankingActiveCheck();
        EXPECT_EQ(online().isRankingActive, c.isActive);
    }
}

// Both uploads are made in one go, first with the ranking off and then with it on. The log, the
// flags in memory and the saved record must agree on whether a retry is waiting.
TEST_F(PlayFab_ManagerOfflineTest, AFailedUploadWaitsForARetryOnlyWhileTheRankingIsOn) {
    for (const bool isRankingActive : {false, true}) {
        SCOPED_TRACE(isRankingActive ? "ranking on" : "ranking off");
        progress().isBossRushScoreUpdateWaiting = false;
        progress().isBossRushRecordUpdateWaiting = false;
        // Saving the cleared flags gives the stored record a known start. In the round with the
        // ranking off no later save happens, so this is the record read back below.
        ASSERT_TRUE(progress().DataSave());
        online().isRankingActive = isRankingActive;
        // Opened after the save above, so that anything that save logs stays out of the exact
        // comparison below.
        engine::LogCapture log(engine::LogLevel::Info);
        online().BossRushRanking_Update(1234);
        online().SendBossRushItemData();
        // Each failure saves the record only when it leaves its post waiting.
        const std::vector<std::string> expected =
            isRankingActive
                ? std::vector<std::string>{"ScoreUpload -> Failure", "GameSettingData_Save",
                                           "BossRushItemData_Upload_Failure", "GameSettingData_Save"}
                : std::vector<std::string>{"ScoreUpload -> Failure", "BossRushItemData_Upload_Failure"};
        // Comparing the whole list pins order and number: four lines with the ranking on, two with
        // it off. A save too many or a missing one fails here even if the flags come out right.
        EXPECT_EQ(log.Texts(), expected);
        EXPECT_EQ(progress().isBossRushScoreUpdateWaiting, isRankingActive);
        EXPECT_EQ(progress().isBossRushRecordUpdateWaiting, isRankingActive);
        const nlohmann::json stored = Stored("GameSettingData");
        // A missing key reads as false, so it is the round with the ranking on that proves the
        // flag was written.
        EXPECT_EQ(stored.value("isBossRushScoreUpdateWaiting", false), isRankingActive);
        EXPECT_EQ(stored.value("isBossRushRecordUpdateWaiting", false), isRankingActive);
    }
}

// No login ever succeeds here, so the first fetch waits for good and later title starts add none.
TEST_F(PlayFab_ManagerOfflineTest, TheDataFetchWaitsForALoginAndIsStartedOnce) {
    engine::LogCapture log(engine::LogLevel::Info);
    online().GetDataStart();
    runtime->Step();
    // The first fetch is still waiting when this second request arrives, so it must be dropped
    // without a log line of its own.
    online().GetDataStart();
    runtime->Step();
    EXPECT_TRUE(online().isUserDataGetting);
    const std::vector<std::string> lines = log.Texts();
    // Matches the start of the line, so the test does not depend on what follows the prefix.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& text) { return text.starts_with("PlayFab -> GetData"); }),
              1);
    // Setting the flag by hand lets the waiting fetch go on, and a single Step is enough for it to
    // finish and clear isUserDataGetting.
    online().isPlayFabLogin = true;
    runtime->Step();
    EXPECT_FALSE(online().isUserDataGetting);
}

}  // namespace
}  // namespace game

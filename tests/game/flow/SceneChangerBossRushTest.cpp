// The boss rush from the title: which boss and room each content fights, the difficulty it sets and
// the player's level it keeps aside, which contents the title may resume; and a resumed story run:
// where the map takes it by the saved room and the music it leaves alone after a boss room.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/SaveFile.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/flow/RunStartSteps.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "tests/engine/io/WriteSteps.h"
#include "tests/game/flow/RunSceneFixture.h"

namespace game {
namespace {

using run_start::BossRushStage;
using Type = MapMaker::MakerType;

struct ContentCase {
    int content;
    BossRushStage stage;
};

// The stage a content fights, from a record that stands at area 2 in form 1.
TEST(BossRushContentTest, EachContentFightsItsBossOrGoesOnWithTheRecord) {
    // Differs from the stages of contents 3 to 12 in the table, so a case that falls back to the
    // record cannot be mistaken for one with a stage of its own.
    const BossRushStage saved{2, 1};
    const ContentCase cases[] = {
        {0, saved},   {2, saved},   {3, {0, 0}},  {4, {1, 0}}, {9, {6, 0}},
        {10, {6, 1}}, {11, {7, 0}}, {12, {7, 2}}, {13, saved}, {-1, saved},
    };
    for (const ContentCase& entry : cases) {
        // Contents 3, 4 and 9 fight area content - 3 in form 0, so 9 gives area 6. Content 10 is
        // area 6 again in form 1, 11 and 12 are area 7 in forms 0 and 2, and 0, 2, 13 and -1 keep
        // the record.
        EXPECT_EQ(run_start::StageOfContent(entry.content, saved), entry.stage)
            << "content " << entry.content;
    }
}

class SceneChangerBossRushTest : public testing::RunSceneFixture {
protected:
    void SetUp() override {
        // Has to come first: it boots the game and then empties the content folder, and the rooms
        // and bosses below are registered on top of that.
        RunSceneFixture::SetUp();
        // Every area's two boss rooms and two boss forms; a boss is a plain named object.
        for (int area = 0; area < 8; ++area) {
            const std::string folder = "Map/Area_" + std::to_string(area) + "/Boss/";
            // The two markers stand apart on purpose: a boss found at (4, 3) was placed by the
            // enemy marker and not by the teleport point.
            const std::vector<testing::Mark> marks = {{Type::TeleportPoint, 1.0f, 1.0f},
                                                      {Type::EnemySpawn_S, 4.0f, 3.0f}};
            testing::RegisterMarked(folder + "Map_Boss_0", marks);
            testing::RegisterMarked(folder + "Map_Boss_0B", marks);
            for (const char* form : {"", "_B"}) {
                // Area 6 gives "Boss_Area6" and "Boss_Area6_B". The instance carries the same
                // name, which is what Enemies() reports.
                const std::string boss = "Boss_Area" + std::to_string(area) + form;
                engine::Resources::RegisterTemplate("Enemy/Boss/" + boss, {boss, [](engine::GameObject&) {}});
            }
        }
    }
    void StartBossRush(int content, bool isResume) {
        // The sequence has to start within this call, because RunSequence returns true at once
        // when none is running.
        SceneChanger::Required().BossRushStart(content, isResume);
        ASSERT_TRUE(RunSequence());
    }
    static std::vector<std::string> Enemies() {
        std::vector<std::string> names;
        for (engine::GameObject* enemy : MapManager::Required().EnemyObjRoot->children()) {
            names.push_back(enemy->name());
        }
        return names;
    }
};

struct RoomCase {
    int content;
    std::string room;
    std::string boss;
};

TEST_F(SceneChangerBossRushTest, ASingleBossContentBuildsItsRoomAndBossAtTheEnemyMarker) {
    // The form picks both boss and room: form 0 (content 11) is the plain boss in the plain room,
    // form 1 (content 10) the _B boss in the plain room, form 2 (content 12) the _B boss in the 0B
    // room.
    const RoomCase cases[] = {
        {10, "Map_Boss_0", "Boss_Area6_B"},
        {11, "Map_Boss_0", "Boss_Area7"},
        {12, "Map_Boss_0B", "Boss_Area7_B"},
    };
    for (const RoomCase& expected : cases) {
        // The rounds run in one game without a return to the title, so each start must also clear
        // the room and boss of the round before.
        StartBossRush(expected.content, false);
        ASSERT_NE(CurrentRoom(), nullptr);
        EXPECT_EQ(CurrentRoom()->name(), expected.room) << "content " << expected.content;
        EXPECT_EQ(Enemies(), std::vector<std::string>{expected.boss}) << "content " << expected.content;
        const engine::Vector3 at =
            MapManager::Required().EnemyObjRoot->children().front()->transform().position();
        EXPECT_EQ(at.x, 4.0f);
        EXPECT_EQ(at.y, 3.0f);
        EXPECT_TRUE(GameSetting::Required().isContinueWaiting);
        EXPECT_EQ(InGameDataManager::Required().gamemode, InGameDataManager::GameMode::BossRush);
        // A single-boss content leaves nothing to resume, unlike the full boss rush in the next
        // test.
        EXPECT_FALSE(InGameDataManager::Required().isResumeDataActive) << "content " << expected.content;
    }
}

TEST_F(SceneChangerBossRushTest, TheFullBossRushStartsAtAreaZeroAndMayBeResumed) {
    StartBossRush(0, false);
    EXPECT_EQ(InGameDataManager::Required().BossRushStageID, 0);
    EXPECT_EQ(CurrentRoom()->name(), "Map_Boss_0");
    EXPECT_EQ(Enemies(), std::vector<std::string>{"Boss_Area0"});
    EXPECT_TRUE(InGameDataManager::Required().isResumeDataActive);
    EXPECT_EQ(InGameDataManager::Required().BR_TimeCount, 0.0f);
    EXPECT_EQ(InGameDataManager::Required().Life, PlayerBase::Required().GetMaxLife());
}

// Each group of records the start saves together reaches the file in one replacement: the unlocks with
// the reset run, then the progress with the run once the boss room stands.
TEST_F(SceneChangerBossRushTest, TheBossRushStartCommitsItsRecordsInGroups) {
    // One inner list for each file replacement, holding the keys saved by it in order.
    std::vector<std::vector<std::string>> commits;
    engine::WriteStepCount count;
    int renamesSeen = 0;
    const int listener = engine::SaveFile::AddSaveListener(
        [&](const std::string&, const std::string& key) {
            // A changed rename count means a new replacement and opens a new group; an unchanged
            // one adds to the last group. The first save moves the count from 0 to 1 and opens a
            // group for UnlockManagerData, then InGameData arrives with the count still 1 and
            // joins it.
            if (count.renames != renamesSeen) {
                renamesSeen = count.renames;
                commits.emplace_back();
            }
            commits.back().push_back(key);
        });
    StartBossRush(0, false);
    // The listener refers to locals of this test, so it must be gone before they are. A failed
    // assertion inside StartBossRush leaves just that helper, so this line is still reached.
    engine::SaveFile::RemoveSaveListener(listener);
    // The settings are also written once by themselves, between the two groups that include the
    // run.
    const std::vector<std::vector<std::string>> expected = {
        {"UnlockManagerData", "InGameData"}, {"GameSettingData"}, {"GameSettingData", "InGameData"}};
    EXPECT_EQ(commits, expected);
}

struct DifficultyCase {
    int content;
    int difficulty;
    int level;  // CausalityLv once the boss rush has started; the player's is 3
};

TEST_F(SceneChangerBossRushTest, TheBossRushDifficultySetsTheLevelAndKeepsThePlayersAside) {
    // For contents 0 and 2 the difficulty replaces the level: 1 gives 4 and 3 gives 8. Content 3
    // stays at the player's 3 even with difficulty 3.
    const DifficultyCase cases[] = {{0, 0, 3}, {0, 1, 4}, {2, 3, 8}, {3, 3, 3}};
    for (const DifficultyCase& expected : cases) {
        GameSetting& setting = GameSetting::Required();
        // Set again in each round, because the start before may have left a boss rush level here,
        // such as 4 after the second case.
        setting.CausalityLv = 3;
        setting.BR_Difficulty = expected.difficulty;
        StartBossRush(expected.content, false);
        EXPECT_EQ(GameSetting::Required().CausalityLv, expected.level) << "content " << expected.content;
        // Holds in all the cases, including those where CausalityLv itself ends at 3.
        EXPECT_EQ(GameSetting::Required().CausalityFixedLv, 3) << "content " << expected.content;
    }
}

TEST_F(SceneChangerBossRushTest, TheBossRushLoadoutIsEquippedAndItsCharm129SendsTheCompanionAway) {
    GameSetting& setting = GameSetting::Required();
    // Three guns are listed for each colour, and the first of each is the one equipped: 5 in place
    // 0 and 8 in place 1, with a single gun object in the holder.
    setting.BR_GunID_Red = {5, 6, 7};
    setting.BR_GunID_Blue = {8, 9, 10};
    setting.BR_Charm = {129};
    setting.BR_Chip = {2, 3};
    StartBossRush(0, false);
    const PlayerBase& heroine = PlayerBase::Required();
    ASSERT_TRUE(heroine.GunsStatus[0] && heroine.GunsStatus[1]);
    EXPECT_EQ(heroine.GunsStatus[0]->GunID, 5);
    EXPECT_EQ(heroine.GunsStatus[1]->GunID, 8);
    EXPECT_EQ(heroine.GunHolder[0]->children().size(), 1u);
    EXPECT_EQ(InGameDataManager::Required().ItemMods, std::vector<int>{129});
    // One gun for each of the two chips is built even though the companion is switched off.
    EXPECT_EQ(ZorizaBase::Required().GunsRoot->children().size(), 2u);
    EXPECT_FALSE(ZorizaBase::Required().gameObject().activeSelf());
}

TEST_F(SceneChangerBossRushTest, TheBossRushNeverUsesTheManualSeed) {
    GameSetting::Required().isManualSeed = true;
    GameSetting::Required().ManualSeed = 123;
    StartBossRush(0, false);
    // Both ends of the range are allowed.
    EXPECT_GE(InGameDataManager::Required().BaseSeed, 0);
    EXPECT_LE(InGameDataManager::Required().BaseSeed, 999999);
}

TEST_F(SceneChangerBossRushTest, AResumedBossRushWaitsCoveredWithoutItsBossAndTheNextStageBringsIt) {
    StartBossRush(0, false);
    InGameDataManager::Required().BossRushStageID = 4;
    // Writes the changed stage to the record, so the resumed start has a stage other than 0 to
    // return to.
    InGameDataManager::Required().DataSave(false);

    StartBossRush(0, true);
    // A fresh start would have put the stage back to 0, as in the full boss rush test.
    EXPECT_EQ(InGameDataManager::Required().BossRushStageID, 4);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_FALSE(MainManager::Required().isPlayerControllEnabled);
    EXPECT_GE(ScreenEffectManager::Required().FadeParam, 0.95f);

    // Brings the boss of the saved stage itself: the number stays at 4 here and does not move on
    // to 5.
    SceneChanger::Required().BossRush_NextStage();
    ASSERT_TRUE(RunSequence());
    EXPECT_EQ(Enemies(), std::vector<std::string>{"Boss_Area4"});
}

// Resumed story runs: the title's resume with the record as the map window saved it.
class SceneChangerResumeTest : public SceneChangerBossRushTest {
protected:
    void SaveStoryRun(int room, int roomType) {
        InGameDataManager& run = InGameDataManager::Required();
        // Comes before the assignments, since a later reset would wipe them. It also clears what
        // an earlier round left in the run.
        run.DataReset();
        run.gamemode = InGameDataManager::GameMode::MainStory;
        run.StageID = 1;
        run.LastSelectedRoomID = room;
        run.LastSelectedRoomType = roomType;
        run.DataSave(false);
    }
    std::vector<std::string> MusicStarts(int room, int roomType) {
        SaveStoryRun(room, roomType);
        // Opened at Info level to catch the music lines, and after the record is saved, so that
        // the lines collected belong to the resume.
        engine::LogCapture log(engine::LogLevel::Info);
        SceneChanger::Required().ResumeGameStart(false);
        // An EXPECT, because GoogleTest's ASSERT macros cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(RunSequence());
        std::vector<std::string> starts;
        for (const std::string& text : log.Texts()) {
            if (text.starts_with("BGM-START:")) {
                starts.push_back(text);
            }
        }
        return starts;
    }
};

TEST_F(SceneChangerResumeTest, AResumedRunStartsItsAreaMusicUnlessItsLastRoomWasABossRoom) {
    // The two calls differ just in the room type, where 3 is a boss room. Comparing whole lists
    // also demands that the area music starts exactly once.
    EXPECT_EQ(MusicStarts(999, 999), std::vector<std::string>{"BGM-START:05_Cave_MainLoop:"});
    EXPECT_TRUE(MusicStarts(999, 3).empty());
}

TEST_F(SceneChangerResumeTest, APendingContinueKeepsTheScreenCoveredAndRebuildsTheChips) {
    SaveStoryRun(5, 1);
    // Filled after SaveStoryRun has saved, so the chips reach the resume through the run in
    // memory.
    InGameDataManager::Required().ZorizaChipList = {2, 3};
    SceneChanger::Required().ResumeGameStart(true);
    ASSERT_TRUE(RunSequence());
    // The cover must still be up after the sequence has ended; the flag passed as true is what
    // sets this resume apart from the others here.
    EXPECT_GE(ScreenEffectManager::Required().FadeParam, 0.95f);
    EXPECT_EQ(ZorizaBase::Required().GunsRoot->children().size(), 2u);
}

struct ResumeRoomCase {
    int room;
    bool isMapShown;
    bool isMapAccepting;  // a chosen room is entered again by the map itself, which refuses input
};

TEST_F(SceneChangerResumeTest, TheSavedRoomDecidesWhatTheMapDoes) {
    // Room 999 shows the map open for a choice, 998 shows no map at all, and an ordinary number
    // such as 5 shows the map with its input refused.
    const ResumeRoomCase cases[] = {
        {999, true, true},
        {998, false, false},
        {5, true, false},
    };
    for (const ResumeRoomCase& expected : cases) {
        // Removes the window left by the round before. Without this, room 998, which expects no
        // map, would find the one shown for 999. The step lets the destruction take effect.
        if (MapWindow* old = MainUI_Root::Required().mapwindow.get()) {
            engine::Destroy(&old->gameObject());
            runtime->Step();
        }
        // The room type stays at 1 throughout, so the room number alone accounts for the
        // differences.
        SaveStoryRun(expected.room, 1);
        SceneChanger::Required().ResumeGameStart(false);
        ASSERT_TRUE(RunSequence());
        MapWindow* map = MainUI_Root::Required().mapwindow.get();
        ASSERT_EQ(map != nullptr, expected.isMapShown) << "room " << expected.room;
        // Room 998 has no window to ask, so the input check applies to the other two.
        if (map) {
            EXPECT_EQ(map->MainCanvasGroup->interactable, expected.isMapAccepting)
                << "room " << expected.room;
        }
    }
}

}  // namespace
}  // namespace game

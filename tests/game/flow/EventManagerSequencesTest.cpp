// The event manager's longer sequences: the change to the next area with its resets and one commit, the
// return to the result with the heroine's erase, and the prologue alarm.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/ui/battle/BossRush_NextStageWindow.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/ShaderTimeParamSetter.h"
#include "tests/engine/io/WriteSteps.h"
#include "tests/game/flow/EventManagerFixture.h"

namespace game {
namespace {

class EventManagerSequencesTest : public EventManagerFixture {
protected:
    // Steps until `done` holds, at most `limit` frames; the frames taken, or -1.
    template <class Done>
    int FramesUntil(Done done, int limit = 1000) {
        for (int frame = 1; frame <= limit; ++frame) {
            runtime->Step();
            if (done()) {
                return frame;
            }
        }
        return -1;
    }

    engine::LogCapture info{engine::LogLevel::Info};
};

// An area-1 run of a three-area list, with every field the change resets away from its reset value.
void ArrangeFirstArea(InGameDataManager& record) {
    record.AreaID_List = {0, 4, 6};
    record.AreaCount = 1;
    record.StageID = 0;
    record.ItemMods = {125, 10, 125, 122};
    record.BossResumeID = 2;
    record.isMapDataSetUp = true;
    record.AreaElement_List = {1, 2};
    record.EnemyLv = 3;
    record.DestroyEliteCount = 2;
    record.RoomCount = 7;
    record.LastSelectedRoomID = 4;
    record.LastSelectedRoomType = 1;
    record.InStageEnterRoomCount[3] = 2;
    // Indexes left from the old area's room lists.
    record.ActiveAreaRoom_Battle = {0, 4};
    record.ActiveAreaRoom_Item = {9};
    record.ActiveAreaRoom_Boss = {0};
    record.AddItemRand = {17, 18, 19, 20};
}

TEST_F(EventManagerSequencesTest, TheNextAreaResetsTheAreaFieldsOnceTheCoverReachesNinetyPercent) {
    InGameDataManager& record = InGameDataManager::Required();
    ArrangeFirstArea(record);
    events->ToNextStage();
    EXPECT_TRUE(info.Contains("ToNextStage"));

    int covered = 0;
    while (record.AreaCount == 1 && covered < 200) {
        ASSERT_LT(effects->FadeParam, 0.9f) << "nothing changes before the cover is at 0.9";
        runtime->Step();
        ++covered;
    }
    EXPECT_GE(effects->FadeParam, 0.9f);
    // 0.9 of cover at 1 per second is 54 frames of 1/60 s.
    EXPECT_EQ(covered, 54);

    EXPECT_EQ(record.AreaCount, 2);
    EXPECT_EQ(record.StageID, 4);
    EXPECT_EQ(record.ItemMods, (std::vector<int>{10, 125})) << "one of each unstable charm goes";
    EXPECT_EQ(record.BossResumeID, 0);
    EXPECT_FALSE(record.isMapDataSetUp);
    EXPECT_TRUE(record.AreaElement_List.empty());
    EXPECT_EQ(record.EnemyLv, 0);
    EXPECT_EQ(record.DestroyEliteCount, 0);
    EXPECT_EQ(record.RoomCount, 1);
    EXPECT_EQ(record.LastSelectedRoomID, 999);
    EXPECT_EQ(record.LastSelectedRoomType, 999);
    EXPECT_EQ(record.InStageEnterRoomCount, (std::array<int, 15>{}));
    EXPECT_TRUE(record.ActiveAreaRoom_Battle.empty());
    EXPECT_TRUE(record.ActiveAreaRoom_Item.empty());
    EXPECT_TRUE(record.ActiveAreaRoom_Boss.empty());
    // Every counter re-based to area 2, then the item counter advanced by the element roll.
    EXPECT_EQ(record.AddItemRand, (std::array<int, 4>{200000, 200001, 200000, 200000}));
    EXPECT_TRUE(record.NextWeaponElement == 0 || record.NextWeaponElement == 1);
}

TEST_F(EventManagerSequencesTest, TheNextAreaSavesTheRunTheUnlocksAndTheProgressInThisOrderInOneCommit) {
    InGameDataManager& record = InGameDataManager::Required();
    ArrangeFirstArea(record);
    GameSetting::Required().isContinueWaiting = true;
    WatchSaves();
    engine::WriteStepCount count;
    events->ToNextStage();
    // Quarter-second frames keep the clock exact: covered to 1 on frame 4, two single frames, then the
    // second that ends on frame 10.
    int frames = 0;
    while (savedKeys.empty() && frames < 40) {
        runtime->Step(0.25);
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(savedKeys, (std::vector<std::string>{"InGameData", "UnlockManagerData", "GameSettingData"}));
    EXPECT_EQ(count.renames, 1);
    EXPECT_FALSE(GameSetting::Required().isContinueWaiting);
}

TEST_F(EventManagerSequencesTest,
       TheReturnErasesTheHeroineInSixtyPhysicsStepsAndHandsOverAtNinetyFivePercent) {
    PlayerBase& heroine = BuildHeroine();
    engine::SpriteRenderer& body = *heroine.Ren.front();
    WatchSaves();
    events->ReturnToResult();

    ASSERT_GT(FramesUntil([] { return GameSetting::Required().isResultWaiting; }), 0);
    EXPECT_EQ(savedKeys, (std::vector<std::string>{"GameSettingData", "UnlockManagerData"}));
    const int64_t departure = engine::Time::fixedStepCount();
    while (engine::Time::fixedStepCount() - departure < 60) {
        ASSERT_NE(body.color, ColorStorage::ElaseColor)
            << "after " << engine::Time::fixedStepCount() - departure;
        ASSERT_GT(body.color.a, 0.0f);
        runtime->Step();
    }
    EXPECT_EQ(body.color, ColorStorage::ElaseColor);

    ASSERT_GT(FramesUntil([] { return engine::Time::timeScale() == 0.0f; }), 0);
    // The scene changer's own cover restarts the fade's value, so the cover reached is read from the
    // value the fade shares with the screen.
    float coverBefore = ShaderTimeParamSetter::SceneChangeEffectValue;
    while (!info.Contains("GameOverResult")) {
        ASSERT_LT(coverBefore, 0.95f);
        coverBefore = ShaderTimeParamSetter::SceneChangeEffectValue;
        runtime->Step();
    }
    EXPECT_GE(ShaderTimeParamSetter::SceneChangeEffectValue, 0.95f);
}

TEST_F(EventManagerSequencesTest, TheAlarmSoundsThreeTimesASecondApartAndTheSceneFollowsASecondLater) {
    SoundPool& sounds = SoundWithHalfSecondClip(35);
    auto activeVoices = [&sounds] {
        int active = 0;
        for (engine::GameObject* voice : sounds.gameObject().children()) {
            active += voice->activeSelf() ? 1 : 0;
        }
        return active;
    };
    events->Prologue_Emargency();

    // Frames of a quarter second keep the clock exact: the alarms are due on frames 8, 12 and 16 and
    // the scene on frame 20.
    std::vector<int> alarmFrames;
    int sceneFrame = 0;
    int previous = activeVoices();
    for (int frame = 1; frame <= 24; ++frame) {
        runtime->Step(0.25);
        const int now = activeVoices();
        if (now > previous) {
            alarmFrames.push_back(frame);
        }
        previous = now;
        if (sceneFrame == 0 && info.Contains("ScenarioID:221")) {
            sceneFrame = frame;
        }
    }
    EXPECT_EQ(alarmFrames, (std::vector<int>{8, 12, 16}));
    EXPECT_EQ(sceneFrame, 20);
}

TEST_F(EventManagerSequencesTest, TheBossRushEndGrantsItsAchievementsByDifficultyOnlyForFullBossRushes) {
    struct Case {
        int contents;
        int difficulty;
        std::array<int, 3> granted;  // achievements 60, 61, 62
    };
    std::vector<int>& status = GameSetting::Required().AchieveStatus;
    for (Case c : {Case{0, 1, {1, 0, 0}}, Case{2, 2, {1, 1, 0}}, Case{1, 3, {1, 1, 1}}, Case{0, 4, {0, 0, 0}},
                   Case{0, 0, {0, 0, 0}}, Case{3, 3, {0, 0, 0}}}) {
        SCOPED_TRACE(::testing::Message() << "contents " << c.contents << ", difficulty " << c.difficulty);
        status[60] = status[61] = status[62] = 0;
        GameSetting::Required().ExtraContents_SelectID = c.contents;
        GameSetting::Required().BR_Difficulty = c.difficulty;
        events->BossRushEnd();
        runtime->RunFrames(59);
        EXPECT_EQ(status[60], 0) << "nothing before the first second";
        runtime->RunFrames(2);
        EXPECT_EQ((std::array<int, 3>{status[60], status[61], status[62]}), c.granted);
        runtime->RunFrames(300);
    }
}

TEST_F(EventManagerSequencesTest, TheBossRushEndSavesTheProgressThenTheRunAndCoversTheScreen) {
    GameSetting& progress = GameSetting::Required();
    progress.ExtraContents_SelectID = 0;
    progress.BR_Difficulty = 0;  // no achievement, whose grant saves the progress record by itself
    progress.isContinueWaiting = true;
    WatchSaves();
    events->BossRushEnd();
    // Quarter-second frames: one second, then two more; the cut-in banner may hold time a little.
    int frames = 0;
    while (savedKeys.empty() && frames < 40) {
        runtime->Step(0.25);
        ++frames;
    }
    EXPECT_GE(frames, 12);
    EXPECT_EQ(savedKeys, (std::vector<std::string>{"GameSettingData", "InGameData"}));
    EXPECT_TRUE(progress.isResultWaiting);
    EXPECT_FALSE(progress.isContinueWaiting);
    EXPECT_TRUE(effects->isFade);
}

TEST_F(EventManagerSequencesTest, ABossRushBossResultAdvancesTheStageAndSavesBeforeTheNextStageWindow) {
    InGameDataManager& record = InGameDataManager::Required();
    record.gamemode = InGameDataManager::GameMode::BossRush;
    record.BossRushStageID = 2;
    GameSetting::Required().isContinueWaiting = true;
    WatchSaves();
    events->BossResultPop();
    int frames = 0;
    while (savedKeys.empty() && frames < 40) {
        runtime->Step(0.25);
        ++frames;
    }
    EXPECT_GE(frames, 12) << "one second, then two more, at least";
    EXPECT_EQ(record.BossRushStageID, 3);
    EXPECT_EQ(savedKeys, (std::vector<std::string>{"GameSettingData", "InGameData"}));
    EXPECT_FALSE(GameSetting::Required().isContinueWaiting);
    EXPECT_TRUE(hub().bossrush_nextstagewindow);
}

}  // namespace
}  // namespace game

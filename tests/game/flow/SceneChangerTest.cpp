// The scene changer on the booted game: a covered load activates only once both the load and the cover
// are far enough, a second sequence is refused while one runs, and the way back to the title.
#include "game/flow/SceneChanger.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/flow/BGMPool.h"
#include "game/ui/battle/BossRushScoreResultWindow.h"
#include "game/ui/battle/ResultWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "tests/game/flow/SceneFlowFixture.h"

namespace game {
namespace {

using SceneChangerTest = SceneFlowFixture;

// The fade reaches 0.95 on frame 0.95 x 60 / speed, long after the load's three frames; the scene
// activates at the start of the frame after the one that sees both.
TEST_F(SceneChangerTest, AFastLoadActivatesOnlyOnceTheCoverHasReachedItsLine) {
    struct Case {
        float coverSpeed;
        int coveredFrame;
    };
    const Case cases[] = {{1.0f, 57}, {0.1f, 570}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coverSpeed);
        BootToTitle();
        changer().SceneChange(kElsewhere, c.coverSpeed, 0.5f);
        EXPECT_FALSE(MainManager::Required().isPlayerControllEnabled);
        runtime->RunFrames(c.coveredFrame - 1);
        EXPECT_LT(fadeParam(), 0.95f);
        runtime->Step();
        EXPECT_GE(fadeParam(), 0.95f);
        EXPECT_EQ(activeScene(), SceneChanger::kTitleScene);
        runtime->Step();
        EXPECT_EQ(activeScene(), kElsewhere);
        // The generic change uncovers once the new scene is in.
        runtime->Step();
        EXPECT_FALSE(ScreenEffectManager::Required().isFade);
        runtime->Step();
        EXPECT_FALSE(changer().isSequenceRunning());
    }
}

TEST_F(SceneChangerTest, ALoadStuckJustShortOfItsHeldPointKeepsTheScreenCoveredAndTheOldScene) {
    BootToTitle();
    scenes().SetProgressCap(0.89f);
    changer().SceneChange(kElsewhere, 1.0f, 0.5f);
    runtime->RunFrames(300);
    EXPECT_EQ(fadeParam(), 1.0f);
    EXPECT_EQ(activeScene(), SceneChanger::kTitleScene);
    EXPECT_TRUE(changer().isSequenceRunning());

    scenes().SetProgressCap(1.0f);
    runtime->Step();  // 0.9: the sequence allows the activation
    EXPECT_EQ(activeScene(), SceneChanger::kTitleScene);
    runtime->Step();
    EXPECT_EQ(activeScene(), kElsewhere);
}

// The cover and the music fade run in unscaled time.
TEST_F(SceneChangerTest, ASceneChangeGetsThroughWhileTimeStands) {
    BootToTitle();
    engine::Time::SetTimeScale(0.0f);
    changer().SceneChange(kElsewhere, 1.0f, 0.5f);
    runtime->RunFrames(58);
    EXPECT_EQ(activeScene(), kElsewhere);
}

TEST_F(SceneChangerTest, ASecondSequenceWhileOneRunsIsRefusedWithALogLine) {
    BootToTitle();
    changer().SceneChange(kElsewhere, 1.0f, 0.5f);
    engine::LogCapture warnings(engine::LogLevel::Warning);
    changer().GameOverResult();
    changer().SceneChange(kFurther, 1.0f, 0.5f);
    EXPECT_EQ(warnings.Texts(), (std::vector<std::string>{
                                    "GameOverResult: refused, another scene sequence is running",
                                    "SceneChange: refused, another scene sequence is running",
                                }));
    EXPECT_EQ(StepUntilScene(kElsewhere, 600), 58);
    runtime->RunFrames(120);
    EXPECT_EQ(activeScene(), kElsewhere);

    // Once it has ended the next one runs.
    changer().SceneChange(kFurther, 1.0f, 0.5f);
    EXPECT_EQ(StepUntilScene(kFurther, 600), 58);
}

// A later scene's scene changer leaves the kept one in place and starts nothing.
TEST_F(SceneChangerTest, ALaterSceneChangerRemovesItself) {
    BootToTitle();
    SceneChanger& kept = changer();
    engine::Ref<engine::GameObject> copy = engine::GameObject::Create("SceneChanger");
    copy->AddComponent<SceneChanger>();
    runtime->Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(SceneChanger::Instance.get(), &kept);
}

class ReturnToTitleTest : public SceneFlowFixture {
protected:
    // Left from the end roll, so that the title is loaded again.
    void InARunScene() {
        BootToTitle();
        changer().SceneChange(kElsewhere, 1.0f, 1.0f);
        StepUntilScene(kElsewhere, 600);
        runtime->RunFrames(70);
        ASSERT_FALSE(changer().isSequenceRunning());
    }
    MainUI_Root& hub() { return MainUI_Root::Required(); }
};

TEST_F(ReturnToTitleTest, TheReturnClosesThePauseWindowRemovesEveryWindowAndTheAreasRooms) {
    InARunScene();
    hub().StatusOpen();
    engine::Ref<engine::GameObject> pause = hub().PauseWindow_Root;
    ASSERT_TRUE(pause && pause->activeSelf());
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("ShopWindow", &hub().gameObject());
    ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    catalogue.ObjList_ActiveAreaRoom_Battle.resize(2);
    catalogue.ObjList_ActiveAreaRoom_Item.resize(3);
    catalogue.ObjList_ActiveAreaRoom_Boss.resize(1);
    engine::Time::SetTimeScale(0.0f);

    engine::LogCapture lines(engine::LogLevel::Info);
    changer().GameOverResult();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(lines.Contains("GameOverResult"));
    runtime->RunFrames(56);
    EXPECT_TRUE(pause);
    EXPECT_TRUE(hub().isPause);
    runtime->Step();  // covered: the windows go
    EXPECT_FALSE(hub().isPause);
    EXPECT_FALSE(pause);
    EXPECT_FALSE(other);
    EXPECT_TRUE(hub().gameObject().children().empty());
    EXPECT_TRUE(catalogue.ObjList_ActiveAreaRoom_Battle.empty());
    EXPECT_TRUE(catalogue.ObjList_ActiveAreaRoom_Item.empty());
    EXPECT_TRUE(catalogue.ObjList_ActiveAreaRoom_Boss.empty());
    EXPECT_FALSE(ScreenEffectManager::Required().isFade);
    runtime->Step();
    EXPECT_EQ(activeScene(), SceneChanger::kTitleScene);
    EXPECT_TRUE(engine::Runtime::Current().FindObjectOfType<engine::EventSystem>() != nullptr);
}

// The result windows open over the title by the run's mode, only while a result is pending.
TEST_F(ReturnToTitleTest, ThePendingResultOpensTheWindowOfTheRunsMode) {
    using Mode = InGameDataManager::GameMode;
    struct Case {
        bool isResultWaiting;
        Mode mode;
        bool storyResult;
        bool bossRushResult;
    };
    const Case cases[] = {
        {true, Mode::MainStory, true, false},  {true, Mode::BossRush, false, true},
        {true, Mode::TimeOfSea, false, false}, {false, Mode::MainStory, false, false},
        {false, Mode::BossRush, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isResultWaiting << " " << static_cast<int>(c.mode));
        InARunScene();
        GameSetting::Required().isResultWaiting = c.isResultWaiting;
        InGameDataManager::Required().gamemode = c.mode;
        changer().GameOverResult();
        StepUntilScene(SceneChanger::kTitleScene, 600);
        ASSERT_EQ(activeScene(), SceneChanger::kTitleScene);
        const bool storyShown = hub().resultwindow && hub().resultwindow->gameObject().activeSelf();
        const bool bossRushShown =
            hub().bossrushscoreresultwindow && hub().bossrushscoreresultwindow->gameObject().activeSelf();
        EXPECT_EQ(storyShown, c.storyResult);
        EXPECT_EQ(bossRushShown, c.bossRushResult);
    }
}

}  // namespace
}  // namespace game

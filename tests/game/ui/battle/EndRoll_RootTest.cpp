// The end roll follows the ending music's own position, and when the music ends it goes on to the
// epilogue only for a run that carried more than three over-clock cores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "game/core/InGameDataManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/SceneChanger.h"
#include "game/ui/battle/EndRoll_Root.h"
#include "tests/game/flow/SceneFlowFixture.h"

namespace game {
namespace {

class EndRoll_RootTest : public SceneFlowFixture {
protected:
    EndRoll_RootTest() {
        BootToTitle();
        scenes().AddSceneChangedListener([this](const std::string& scene) { loaded.push_back(scene); });
    }
    // The scene loaded next, stepping at most the ten seconds the slowest cover takes and a margin.
    std::string NextScene() {
        for (int frame = 0; frame < 1200 && loaded.empty(); ++frame) {
            runtime->Step();
        }
        return loaded.empty() ? "" : loaded.front();
    }
    static engine::AudioSource& music() { return *BGMPool::Required().BGMSourceList[0]; }
    bool EndMusicPlaying() {
        return music().isPlaying() && music().clip() && music().clip()->name() == EndRoll_Root::kEndRollMusic;
    }

    // Heard by no one, but playing: the roll is timed by what the music player actually plays.
    engine::AudioSystem audio{{48000, 1}};
    engine::HeadlessAudioBackend backend{audio};
    std::vector<std::string> loaded;
};

TEST_F(EndRoll_RootTest, MoreThanThreeCoresLeadToTheEpilogueElseToTheResult) {
    struct Case {
        int cores;
        const std::string& scene;
    };
    for (const Case& c : {Case{3, SceneChanger::kTitleScene}, Case{4, SceneChanger::kEndRollAfterScene}}) {
        SCOPED_TRACE(c.cores);
        InGameDataManager::Required().OverClockCore_FinalCount = c.cores;
        EndRoll_Root::CreateInScene()->EndRollFinish();
        EXPECT_EQ(NextScene(), c.scene);
        StepUntilScene(c.scene, 1200);
        for (int frame = 0; frame < 600 && changer().isSequenceRunning(); ++frame) {
            runtime->Step();
        }
        loaded.clear();
    }
}

TEST_F(EndRoll_RootTest, TheEpiloguesOwnRollEndsInTheResult) {
    ASSERT_TRUE(scenes().ActivateNow(SceneChanger::kEndRollAfterScene));
    loaded.clear();
    InGameDataManager::Required().OverClockCore_FinalCount = 4;
    EndRoll_Root::CreateInScene()->EndRollFinish();
    EXPECT_EQ(NextScene(), SceneChanger::kTitleScene);
}

TEST_F(EndRoll_RootTest, TheRollFollowsTheMusicOnChannelZeroAndEndsWithIt) {
    // A two-second ending, mixed as the frames go.
    engine::Resources::Register<engine::AudioClip>(
        "Assets/BundleFile/BGM/" + std::string(EndRoll_Root::kEndRollMusic) + ".ogg",
        engine::AudioClip::Silent(std::string(EndRoll_Root::kEndRollMusic), 96000, 1, 48000));
    runtime->AddFrameHook(engine::FrameHook::AfterUpdate, [this] { backend.OnFrame(1.0 / 60.0); });
    InGameDataManager::Required().OverClockCore_FinalCount = 0;
    EndRoll_Root* roll = EndRoll_Root::CreateInScene();
    int framesToStart = 0;
    for (; framesToStart < 120 && !EndMusicPlaying(); ++framesToStart) {
        runtime->Step();
    }
    ASSERT_TRUE(EndMusicPlaying());
    EXPECT_FALSE(music().loop());
    for (int frame = 0; frame < 60; ++frame) {
        runtime->Step();
    }
    // A second into the two-second music, as the music reads at the routine's step of the frame.
    EXPECT_NEAR(roll->RollProgress, 0.5f, 1e-4f);
    EXPECT_FALSE(changer().isSequenceRunning());

    // The roll goes with its scene, so its last value is read while it lives.
    engine::Ref<EndRoll_Root> living = roll;
    float lastProgress = roll->RollProgress;
    for (int frame = 0; frame < 1200 && loaded.empty(); ++frame) {
        runtime->Step();
        if (living) {
            lastProgress = living->RollProgress;
        }
    }
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.front(), SceneChanger::kTitleScene);
    EXPECT_FLOAT_EQ(lastProgress, 1.0f);
}

}  // namespace
}  // namespace game

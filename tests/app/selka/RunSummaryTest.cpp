#include "app/selka/RunSummary.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SaveFile.h"
#include "tests/engine/io/TempDataFolder.h"

namespace selka {
namespace {

class RunSummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* scene : {"Boot", "TitleScene", "MainScene"}) {
            runtime.scenes().Register(scene, [] {});
        }
    }

    engine::Runtime runtime;
    engine::TempDataFolder data;
};

TEST_F(RunSummaryTest, ListsEachSceneOnceInTheOrderReachedAndCountsOnlyTheSavesWritten) {
    RunSummary summary;
    for (const char* scene : {"Boot", "TitleScene", "MainScene", "TitleScene"}) {
        runtime.scenes().ActivateNow(scene);
    }
    engine::SaveFile save;
    ASSERT_TRUE(save.Save("GameSettingData", 1));
    ASSERT_TRUE(save.Save("InGameData", 2));
    EXPECT_FALSE(engine::SaveFile("../outside.es3").Save("GameSettingData", 3));
    summary.SetFramesRun(90);

    EXPECT_EQ(summary.Text(),
              "Frames run: 90 (1.5 s of game time)\n"
              "Scenes reached: Boot, TitleScene, MainScene\n"
              "Saves written: 2\n");
}

TEST_F(RunSummaryTest, ARunThatReachedNothingSaysSo) {
    RunSummary summary;
    EXPECT_EQ(summary.Text(),
              "Frames run: 0 (0.0 s of game time)\n"
              "Scenes reached: none\n"
              "Saves written: 0\n");
}

}  // namespace
}  // namespace selka

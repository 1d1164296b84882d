/*
 * Checks the text RunSummary gives for a run by comparing it whole, so a change of wording, order
 * or line breaks fails too. The first test drives scene activations and save writes through the
 * engine, the second changes rooms and windows between calls of AfterFrame(), and the last asks
 * for the text with nothing done. In the first two the summary is made before the activity it has
 * to report.
 */
#include "app/selka/RunSummary.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SaveFile.h"
#include "game/core/MapManager.h"
#include "game/ui/hub/WindowPresence.h"
#include "tests/engine/io/TempDataFolder.h"

namespace selka {
namespace {

class RunSummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scenes are registered under their names with builders that do nothing, as the test
        // looks at the names alone.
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
    // A save that fails must not be counted: two succeed and this one does not, so the text says
    // 2, not 3.
    EXPECT_FALSE(engine::SaveFile("../outside.es3").Save("GameSettingData", 3));
    // 90 frames at 60 a second give the 1.5 s expected below.
    summary.SetFramesRun(90);

    EXPECT_EQ(summary.Text(),
              "Frames run: 90 (1.5 s of game time)\n"
              "Scenes reached: Boot, TitleScene, MainScene\n"
              "Rooms entered: none\n"
              "Windows opened: none\n"
              "Saves written: 2\n");
}

// A window made switched off, so that it is first shown under its name.
engine::GameObject* HiddenWindow(const char* name) {
    engine::GameObject* window = engine::GameObject::Create(name);
    window->SetActive(false);
    window->AddComponent<game::WindowPresence>()->windowName = name;
    return window;
}

TEST_F(RunSummaryTest, ListsEachRoomAsItIsEnteredAndEachWindowOnceInTheOrderFirstOpened) {
    RunSummary summary;
    auto* holder = engine::GameObject::Create("MapManager")->AddComponent<game::MapManager>();
    engine::GameObject* pause = HiddenWindow("PauseWindow_Root");
    engine::GameObject* popUp = HiddenWindow("MiniPopUp");
    engine::GameObject* firstRoom = engine::GameObject::Create("Map_Tutorial_0");

    summary.AfterFrame();  // no room built yet
    holder->InstantMap = firstRoom;
    summary.AfterFrame();
    pause->SetActive(true);
    summary.AfterFrame();  // the same room still
    pause->SetActive(false);
    holder->InstantMap = nullptr;  // between rooms
    summary.AfterFrame();
    popUp->SetActive(true);
    pause->SetActive(true);
    holder->InstantMap = engine::GameObject::Create("Map_Battle_3");
    // Opened again, PauseWindow_Root keeps its first place and is not listed twice; MiniPopUp
    // comes after it.
    summary.AfterFrame();
    // The same room built again, after a continue, is a room entered again.
    holder->InstantMap = engine::GameObject::Create("Map_Battle_3");
    // The object differs from the last frame's but the name does not, so comparing names would
    // miss this entry.
    summary.AfterFrame();

    EXPECT_EQ(summary.Text(),
              "Frames run: 0 (0.0 s of game time)\n"
              "Scenes reached: none\n"
              "Rooms entered: Map_Tutorial_0, Map_Battle_3, Map_Battle_3\n"
              "Windows opened: PauseWindow_Root, MiniPopUp\n"
              "Saves written: 0\n");
}

TEST_F(RunSummaryTest, ARunThatReachedNothingSaysSo) {
    RunSummary summary;
    EXPECT_EQ(summary.Text(),
              "Frames run: 0 (0.0 s of game time)\n"
              "Scenes reached: none\n"
              "Rooms entered: none\n"
              "Windows opened: none\n"
              "Saves written: 0\n");
}

}  // namespace
}  // namespace selka

// The title menu: which feature buttons a profile's progress shows, the music tracks and the time box
// it works out as it is shown, the marks, counters and start button that follow the records every
// frame, the start press that begins one run only, the window each button shows and the one menu rule.
#include "game/ui/hub/TitleUI_Root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameSetting.h"
#include "game/core/MainManager.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "game/ui/progression/MusicBoxWindow.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// Must match the name given to the canvas in FreshProfileMenu. kStartPath is built from this
// string and has to stay below it, because constants in one file are initialised from top to
// bottom.
const std::string kMenuPath = "Canvas/TitleUI_Root";
const std::string kStartPath = kMenuPath + "/StartButton";

// Each test begins with a menu that exists but is hidden, so it can arrange the records first and
// then call Show(). Checks made on showing run again only after the menu has been hidden, which is
// why several tests switch it off between two calls of Show().
class TitleUI_RootTest : public HubFixture {
protected:
    TitleUI_RootTest() { FreshProfileMenu(); }

    // Also called after Restart(), which makes the old canvas and menu pointers useless; this sets
    // both anew.
    void FreshProfileMenu() {
        RemoveBootLoader();
        // The start press that opens the menu grants achievement 0.
        GameSetting::Required().AchieveStatus[0] = 1;
        // Emptied so that a track found unlocked later was either set by the test or unlocked by
        // the menu itself.
        UnlockManager::Required().UnlockStatus_BGM = {};
        canvas = engine::GameObject::Create("Canvas");
        menu = TitleUI_Root::CreateInScene(*canvas);
    }

    // Activating the menu triggers the checks it makes on being shown, and the frame lets its
    // per-frame updates run once. On a menu that is already active only the frame has an effect.
    void Show() {
        menu->gameObject().SetActive(true);
        Frames(1);
    }
    // Goes through the buttons in index order, so expected lists must be written in ascending
    // order.
    std::vector<int> ShownButtons() const {
        std::vector<int> shown;
        for (int button = 0; button < TitleUI_Root::kMainButtonCount; ++button) {
            if (menu->MainButtons[static_cast<size_t>(button)]->activeSelf()) {
                shown.push_back(button);
            }
        }
        return shown;
    }
    bool StartShown() const { return menu->StartButton->activeSelf(); }
    // Only adds flags and clears none, so calls build on one another. A test that needs a clean
    // set has to zero the list itself.
    static void SetStoryFlags(const std::vector<int>& flags) {
        for (int flag : flags) {
            UnlockManager::Required().StoryFragList[static_cast<size_t>(flag)] = 1;
        }
    }
    // Matches any part of a logged line and searches everything gathered so far; clear logLines
    // first to look at a single step.
    bool Logged(const std::string& part) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Both objects belong to the scene, and the fixture only points at them.
    engine::GameObject* canvas = nullptr;
    TitleUI_Root* menu = nullptr;
};

TEST_F(TitleUI_RootTest, AFreshProfileShowsOnlyTheAchievementsButton) {
    // Created inactive, so nothing has been worked out before Show().
    ASSERT_FALSE(menu->gameObject().activeSelf());
    Show();
    // The one button comes from achievement 0, which the fixture grants. Without it the list would
    // be empty, as the table in the next test shows.
    EXPECT_EQ(ShownButtons(), std::vector<int>{TitleUI_Root::AchieveButton});
    EXPECT_FALSE(menu->ExtraContentsButton->activeSelf());
    EXPECT_FALSE(GameSetting::Required().isTimeBoxGet);
    EXPECT_TRUE(StartShown());
}

// The 8 in the lists comes from achievement 0, which the fixture sets to 1; the last two rows
// change that value and lose the button. The rules do not compare alike: tutorial 11 counts only
// at 1, while the first log page already counts at 2.
TEST_F(TitleUI_RootTest, EachRuleShowsItsButtonsAndOnlyOnItsValue) {
    struct Case {
        const char* what;
        std::function<void()> progress;
        std::vector<int> shown;
    };
    // Both look up the record when a row's progress runs. That is after Restart(), so a row writes
    // to the current records and not to those that existed when the table was built.
    auto unlocks = [] { return &UnlockManager::Required(); };
    auto setting = [] { return &GameSetting::Required(); };
    const std::vector<Case> cases = {
        {"tutorial 11 seen", [&] { unlocks()->TutorialFragList[11] = 1; }, {0, 1, 3, 4, 8}},
        {"tutorial 11 other than 1", [&] { unlocks()->TutorialFragList[11] = 2; }, {8}},
        {"tutorial 10 seen", [&] { unlocks()->TutorialFragList[10] = 1; }, {8}},
        {"first log page", [&] { unlocks()->FlavorLogStatus[0] = 2; }, {2, 8}},
        {"a later log page only", [&] { unlocks()->FlavorLogStatus[1] = 1; }, {8}},
        {"the last type", [&] { unlocks()->UnlockStatus_Type[19] = 1; }, {5, 8}},
        // Achievement 39 unlocks type 1 through the game manager's check.
        {"a type's achievement", [&] { setting()->AchieveStatus[39] = 1; }, {5, 8}},
        {"story flag 1", [&] { SetStoryFlags({1}); }, {6, 8}},
        {"achievement 0 not held", [&] { setting()->AchieveStatus[0] = 0; }, {}},
        {"achievement 0 other than 1", [&] { setting()->AchieveStatus[0] = 2; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: a new game, a new menu on the fresh profile, then the row's progress,
        // and only then the showing that evaluates it.
        Restart();
        FreshProfileMenu();
        c.progress();
        Show();
        EXPECT_EQ(ShownButtons(), c.shown);
    }
}

TEST_F(TitleUI_RootTest, AButtonIsHiddenAgainWhenItsConditionNoLongerHolds) {
    UnlockManager::Required().TutorialFragList[11] = 1;
    Show();
    EXPECT_EQ(ShownButtons(), (std::vector<int>{0, 1, 3, 4, 8}));
    // Without hiding it first, the second Show() would not count as showing the menu, and the
    // buttons would not be worked out again.
    menu->gameObject().SetActive(false);
    UnlockManager::Required().TutorialFragList[11] = 0;
    Show();
    EXPECT_EQ(ShownButtons(), std::vector<int>{8});
}

TEST_F(TitleUI_RootTest, EntryZeroOfTheTypesDoesNotCount) {
    // Clears the whole list so that entry 0 is the only one set. The table above shows that entry
    // 19 alone is enough for the button.
    UnlockManager::Required().UnlockStatus_Type = {};
    UnlockManager::Required().UnlockStatus_Type[0] = 1;
    Show();
    EXPECT_FALSE(menu->MainButtons[TitleUI_Root::TypeSelectButton]->activeSelf());
}

// Track 0 comes with every case, even with achievement 0, which brings nothing else. Achievement
// 17 adds 16, 21 and 22 in a single call.
TEST_F(TitleUI_RootTest, AnAchievementUnlocksEachOfItsTracksInOnePass) {
    struct Case {
        int achievement;
        std::vector<int> tracks;
    };
    const std::vector<Case> cases = {{17, {0, 16, 21, 22}}, {7, {0, 6, 11}}, {55, {0, 14}}, {0, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.achievement);
        std::vector<int>& achievements = GameSetting::Required().AchieveStatus;
        std::fill(achievements.begin(), achievements.end(), 0);
        achievements[static_cast<size_t>(c.achievement)] = 1;
        // The pass only ever adds tracks, so those of the case before would otherwise still be in
        // the list.
        UnlockManager::Required().UnlockStatus_BGM = {};
        menu->MusicButtonPopCheck();
        std::vector<int> unlocked;
        const std::array<int, 40>& tracks = UnlockManager::Required().UnlockStatus_BGM;
        for (int track = 0; track < static_cast<int>(tracks.size()); ++track) {
            if (tracks[static_cast<size_t>(track)] != 0) {
                unlocked.push_back(track);
            }
        }
        EXPECT_EQ(unlocked, c.tracks);
    }
}

TEST_F(TitleUI_RootTest, TracksAreNeverLockedAgainByThePass) {
    // No achievement behind this track is held, so a pass that rebuilt the list from achievements
    // would drop it. Together with track 0, which showing the menu unlocks, it makes two tracks
    // and so brings up the music button.
    UnlockManager::Required().UnlockStatus_BGM[26] = 1;
    Show();
    EXPECT_EQ(UnlockManager::Required().UnlockStatus_BGM[26], 1);
    EXPECT_TRUE(menu->MainButtons[TitleUI_Root::MusicButton]->activeSelf());
}

TEST_F(TitleUI_RootTest, TheMusicBoxNeedsMoreThanOneTrack) {
    Show();
    // Showing the menu unlocks this track by itself, so a fresh profile has exactly one and the
    // button stays hidden.
    EXPECT_EQ(UnlockManager::Required().UnlockStatus_BGM[0], 1);
    EXPECT_FALSE(menu->MainButtons[TitleUI_Root::MusicButton]->activeSelf());
    menu->gameObject().SetActive(false);
    // The last of the 40 entries, so the count has to reach the end of the list.
    UnlockManager::Required().UnlockStatus_BGM[39] = 1;
    Show();
    EXPECT_TRUE(menu->MainButtons[TitleUI_Root::MusicButton]->activeSelf());
}

// Flag 1 is needed in every case. Flags 10 and 14 each open a pair that 11 and 15 close: {1, 10}
// is still open and gives no box, {1, 10, 11} is closed and does. A closing flag without its
// opening one, as in {1, 11}, does not hold the box back.
TEST_F(TitleUI_RootTest, TheTimeBoxWaitsForEachOpenedStoryPairToClose) {
    struct Case {
        std::vector<int> flags;
        bool boxGet;
    };
    const std::vector<Case> cases = {
        {{}, false},
        {{1}, true},
        {{10, 11, 14, 15}, false},
        {{1, 10}, false},
        {{1, 10, 11}, true},
        {{1, 11}, true},
        {{1, 14}, false},
        {{1, 14, 15}, true},
        {{1, 15}, true},
        // One open pair keeps the box away whatever the other flags say.
        {{1, 10, 14, 15}, false},
        {{1, 10, 11, 14}, false},
        {{1, 10, 11, 14, 15}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        std::vector<int>& story = UnlockManager::Required().StoryFragList;
        std::fill(story.begin(), story.end(), 0);
        SetStoryFlags(c.flags);
        // Starts from the opposite of the expected value, so the check has to write the flag in
        // both directions and cannot pass by leaving it alone.
        GameSetting::Required().isTimeBoxGet = !c.boxGet;
        menu->TimeBoxGetCheck();
        EXPECT_EQ(GameSetting::Required().isTimeBoxGet, c.boxGet);
        EXPECT_EQ(menu->MainButtons[TitleUI_Root::GameSettingButton]->activeSelf(), c.boxGet);
    }
}

TEST_F(TitleUI_RootTest, ExtrasShowFromTheThirdDifficultyOn) {
    SetStoryFlags({4});
    // Guards the premise: if the flags stopped giving this maximum, the test would stop here and
    // not blame the button.
    ASSERT_EQ(GameSetting::Required().GetCausalityMax(), 2);
    Show();
    EXPECT_FALSE(menu->ExtraContentsButton->activeSelf());
    menu->gameObject().SetActive(false);
    // Added to flag 4, which stays set. The maximum goes from 2 to 3, and that is where the extras
    // begin.
    SetStoryFlags({7});
    ASSERT_EQ(GameSetting::Required().GetCausalityMax(), 3);
    Show();
    EXPECT_TRUE(menu->ExtraContentsButton->activeSelf());
}

TEST_F(TitleUI_RootTest, MarksAndCountersFollowTheRecordsEveryFrame) {
    GameSetting& setting = GameSetting::Required();
    TokenStatus& tokens = TokenStatus::Required();
    setting.NotificationFrag[1] = true;
    // Three different amounts, so labels in the wrong order would be noticed. The 0 is still
    // written out, and large numbers carry no separators.
    tokens.Scrap_Pure = 1234567;
    tokens.Core_Pure = 0;
    tokens.Core_Unstable = 30;
    Show();
    ASSERT_EQ(menu->NotificationMark.size(), 2u);
    EXPECT_FALSE(menu->NotificationMark[0]->activeSelf());
    EXPECT_TRUE(menu->NotificationMark[1]->activeSelf());
    EXPECT_EQ(menu->TokenCountText[0]->text(), "1234567");
    EXPECT_EQ(menu->TokenCountText[1]->text(), "0");
    EXPECT_EQ(menu->TokenCountText[2]->text(), "30");

    // Assigning an empty value clears both marks, so after the next line only mark 0 is on.
    setting.NotificationFrag = {};
    setting.NotificationFrag[0] = true;
    tokens.Core_Pure = 9999999;
    Frames(1);
    EXPECT_TRUE(menu->NotificationMark[0]->activeSelf());
    EXPECT_FALSE(menu->NotificationMark[1]->activeSelf());
    EXPECT_EQ(menu->TokenCountText[1]->text(), "9999999");

    // The window that clears a flag as it closes asks for the marks again at once.
    setting.NotificationFrag[0] = false;
    // No frame runs between the change and the check, so the result comes from this call alone.
    menu->NotificationCheck();
    EXPECT_FALSE(menu->NotificationMark[0]->activeSelf());
}

TEST_F(TitleUI_RootTest, AQueuedStorySceneHidesTheStartButtonEvenAfterThePress) {
    Show();
    ASSERT_TRUE(StartShown());
    // The hub takes one scene a frame and keeps the rest while it plays.
    hub().WaitNobelID = {5, 6, 7};
    Frames(1);
    ASSERT_FALSE(hub().WaitNobelID.empty());
    EXPECT_FALSE(StartShown());
    hub().WaitNobelID.clear();
    Frames(1);
    EXPECT_TRUE(StartShown());

    // From here on the button follows the queue in one direction only: a queued scene still hides
    // it, but an emptied queue no longer brings it back.
    ASSERT_TRUE(engine::EventSystem::current()->PressButton(kStartPath));
    Frames(1);
    EXPECT_TRUE(StartShown());
    hub().WaitNobelID = {5, 6, 7};
    Frames(1);
    EXPECT_FALSE(StartShown());
    // Once pressed, the button is left as the queue last set it.
    hub().WaitNobelID.clear();
    Frames(1);
    EXPECT_FALSE(StartShown());
}

TEST_F(TitleUI_RootTest, TheStartPressBeginsOneRunAndTakesTheMenuOutOfInput) {
    Show();
    // Makes sure that the sequence seen after the press was started by it.
    ASSERT_FALSE(SceneChanger::Required().isSequenceRunning());
    ASSERT_TRUE(engine::EventSystem::current()->PressButton(kStartPath));
    EXPECT_TRUE(menu->isStartPush);
    EXPECT_TRUE(SceneChanger::Required().isSequenceRunning());
    EXPECT_TRUE(menu->Anim->GetCurrentAnimatorStateInfo().IsName(TitleUI_Root::kStartPushState));
    EXPECT_FALSE(menu->canvasgroup->interactable);
    EXPECT_FALSE(menu->canvasgroup->blocksRaycasts);
    Frames(1);
    // Refused by the event system, since the canvas group is no longer interactable. The missing
    // refusal line in the log shows that the second press never got as far as asking for a new
    // run.
    EXPECT_FALSE(engine::EventSystem::current()->PressButton(kStartPath));
    EXPECT_FALSE(Logged("NewGameStart: refused"));
}

// Ends in the same animation state as the start press, but input stays on and no sequence starts,
// so a caller that wants the menu out of input has to do that separately.
TEST_F(TitleUI_RootTest, UI_ElaseOnlyPlaysTheLeavingAnimation) {
    Show();
    menu->UI_Elase();
    Frames(1);
    EXPECT_TRUE(menu->Anim->GetCurrentAnimatorStateInfo().IsName(TitleUI_Root::kStartPushState));
    EXPECT_TRUE(menu->canvasgroup->interactable);
    EXPECT_FALSE(SceneChanger::Required().isSequenceRunning());
}

TEST_F(TitleUI_RootTest, AButtonPlaysTheTapAndShowsItsWindow) {
    // Lets the voices really play during this test; it has to live until the pool has been read
    // below.
    engine::AudioRuntime audio{*runtime};
    // The only clip in the list, so the name found below identifies the tap.
    SoundPool::Required().SE_List = {engine::AudioClip::Silent("Tap", 48000, 1, 48000)};
    engine::Resources::RegisterTemplate("UI/MainUI/MusicBoxWindow",
                                        {"MusicBoxWindow", [](engine::GameObject& root) {
                                             // Switched off before the component is added, so the
                                             // window is not active from its creation and the
                                             // check below proves that the button showed it.
                                             root.SetActive(false);
                                             root.AddComponent<MusicBoxWindow>();
                                         }});
    // With track 0, which showing the menu unlocks, this makes two tracks. The music button would
    // otherwise be hidden and could not be pressed.
    UnlockManager::Required().UnlockStatus_BGM[1] = 1;
    Show();
    ASSERT_TRUE(engine::EventSystem::current()->PressButton(kMenuPath + "/MainButtons/MusicButton"));
    ASSERT_NE(hub().musicboxwindow, nullptr);
    EXPECT_TRUE(hub().musicboxwindow->gameObject().activeSelf());
    std::vector<std::string> playing;
    SoundPool::Required().ForEachVoice([&](SoundObject& voice) {
        const auto* source = voice.GetComponent<engine::AudioSource>();
        // Only voices that are active and hold a clip count. An idle one in the pool is skipped,
        // and so is one without a clip, whose name could not be read.
        if (voice.gameObject().activeSelf() && source->clip() != nullptr) {
            playing.push_back(source->clip()->name());
        }
    });
    EXPECT_EQ(playing, std::vector<std::string>{"Tap"});
}

TEST_F(TitleUI_RootTest, TheUnstableButtonAsksForTheStoreWhileItsItemIsActive) {
    // Tutorial 11 brings up the group of feature buttons that the pressed one belongs to.
    UnlockManager::Required().TutorialFragList[11] = 1;
    Show();
    for (bool storeActive : {true, false}) {
        SCOPED_TRACE(storeActive);
        // Otherwise the store line of the first round would still be found in the second.
        logLines.clear();
        MainManager::Required().isStoreItemActive = storeActive;
        ASSERT_TRUE(engine::EventSystem::current()->PressButton(kMenuPath + "/MainButtons/UnstableButton"));
        // The log tells which window was asked for. Checking both names also rules out that one
        // press asks for the two of them.
        EXPECT_EQ(Logged("UI/MainUI/StoreWindow"), storeActive);
        EXPECT_EQ(Logged("UI/MainUI/Unstable_Window"), !storeActive);
    }
}

TEST_F(TitleUI_RootTest, OneMenuAtATimeFromItsCreationOn) {
    // Holds although the menu has not been shown yet: creating it is enough to claim the instance.
    EXPECT_EQ(TitleUI_Root::Instance.get(), menu);
    TitleUI_Root* again = TitleUI_Root::CreateInScene(*canvas);
    EXPECT_EQ(again, menu);
    // Gives a second menu, had one been built, a frame to appear or be removed before the children
    // are counted.
    Frames(1);
    int menus = 0;
    for (engine::GameObject* child : canvas->children()) {
        menus += child->name() == "TitleUI_Root" && !child->isDestroyed() ? 1 : 0;
    }
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(TitleUI_Root::Instance.get(), menu);
}

}  // namespace
}  // namespace game

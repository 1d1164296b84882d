// The encounter window opens itself when the hub shows it, stopping time and control; closing without
// a fight happens once, takes the lock-on markers back and leaves time and control to the caller. With
// enemies in the room it marks them after 1.5 real seconds, and Fight wakes them all, strikes only the
// first under charm 143 and resumes play, once.
#include "game/run/map/EncountWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameSetting.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/ui/battle/LockMaker.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/PauseWindow_Root.h"
#include "tests/game/combat/enemies/EnemyFixture.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// Covers the window without enemies or a fight, opened simply by activating its object. What needs
// a battle room is in the second fixture below.
class EncountWindowTest : public HubFixture {
protected:
    static bool control() { return MainManager::Required().isPlayerControllEnabled; }
    // Activating the object is all that opens the window, and no open method is called. Once the
    // close animation has hidden the window, a second call opens it again.
    EncountWindow& Shown() {
        EncountWindow* window = hub().encountwindow_p();
        window->gameObject().SetActive(true);
        return *window;
    }
    // Takes a marker from the window's own pool, standing in for those it places on enemies. Only
    // markers from this pool come back when the window closes.
    engine::GameObject* Marker(EncountWindow& window) {
        return window.uiPool->GetGameObject(markerTemplate, {0.0f, 0.0f}, 45.0f);
    }

    // Builds a bare object with no components, which is enough here because these tests only ask
    // whether the marker is active.
    std::shared_ptr<const engine::Template> markerTemplate =
        std::make_shared<engine::Template>(engine::Template{"LockMaker", [](engine::GameObject&) {}});
};

TEST_F(EncountWindowTest, BuildingKeepsItHiddenAndShowingItOpensItAndStopsPlay) {
    // Asking the hub for the window builds it but must not open it, or time would stop as soon as
    // the hub fetched it.
    EncountWindow* window = hub().encountwindow_p();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_FALSE(window->isOpen);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    window->gameObject().SetActive(true);
    EXPECT_TRUE(window->isOpen);
    EXPECT_TRUE(window->canvasgroup->interactable);
    EXPECT_TRUE(window->canvasgroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(control());
}

TEST_F(EncountWindowTest, ClosingIsGuardedTakesTheMarkersBackAndLeavesPlayStopped) {
    EncountWindow& window = Shown();
    engine::Ref<engine::GameObject> marker = Marker(window);
    ASSERT_TRUE(marker->activeSelf());

    // Unlike FightButtonPush, a plain close does not resume play, so the scale stays at 0 and
    // control stays off until the caller changes them.
    window.WindowClose();
    EXPECT_FALSE(window.isOpen);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(window.canvasgroup->interactable);
    EXPECT_FALSE(window.canvasgroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(control());
    // Time is still stopped here, so the close animation has to run on real time. On scaled time
    // the window would never be hidden.
    Frames(30);
    EXPECT_FALSE(window.gameObject().activeSelf());  // the close animation hid it

    // A closed window ignores a second close: a marker taken since stays out.
    engine::Ref<engine::GameObject> later = Marker(window);
    window.WindowClose();
    EXPECT_TRUE(later->activeSelf());
    EXPECT_FALSE(window.isOpen);
}

TEST_F(EncountWindowTest, TheNextBattleRoomShowsTheSameWindowAndItOpensAgain) {
    EncountWindow& window = Shown();
    window.WindowClose();
    Frames(30);
    // Plays the part of the caller that resumes play. Without it, the checks after the second
    // showing would pass on values left by the first.
    engine::Time::SetTimeScale(1.0f);
    MainManager::Required().isPlayerControllEnabled = true;

    EXPECT_EQ(&Shown(), &window);
    EXPECT_TRUE(window.isOpen);
    EXPECT_TRUE(window.canvasgroup->interactable);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(control());
}

// A room of enemies under the paused window, each enemy's body tagged as the bullets find it.
class EncountFightTest : public EnemyFixture {
protected:
    // One hundredth of a second per frame, fine enough to check just before and just after the 1.5
    // second mark.
    static constexpr double kFrame = 1.0 / 100.0;

    // The base fixture sets up first, and then the map manager is added, because the fight button
    // writes isEnemyDestroyWait on it. The scale starts at 1, so a later 0 comes from the window.
    void SetUp() override {
        EnemyFixture::SetUp();
        MapManager::CreateInScene();
        engine::Time::SetTimeScale(1.0f);
    }
    static MainUI_Root& hub() { return MainUI_Root::Required(); }
    // Opens through the hub's own method, not by activating the object, so these tests take the
    // hub's path into the window.
    EncountWindow& Opened() {
        EncountWindow* window = hub().encountwindow_p();
        hub().EncountWindowOpen();
        return *window;
    }
    // Enemies are recorded in the order they are made. The tests pair markers with enemies by that
    // order, and charm 143 strikes the one at index 0. Life is set after creation and replaces
    // whatever the enemy started with.
    EnemyBase& Enemy(engine::Vector2 position, int life) {
        EnemyBase& enemy = MakeEnemy({}, position);
        enemy.gameObject().SetTag("Enemy");
        enemy.Life = life;
        enemies.push_back(&enemy);
        return enemy;
    }
    // Adding 0.5 rounds to the nearest frame, since a quotient that lands just under a whole
    // number would lose a frame when cut off: 1.48 seconds gives 148 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    // The pool keeps its inactive markers as children, so these are skipped. The order is that of
    // the children, and a shown child without a LockMaker would appear as null.
    static std::vector<LockMaker*> ShownMarkers(EncountWindow& window) {
        std::vector<LockMaker*> shown;
        for (engine::GameObject* child : window.uiPool->gameObject().children()) {
            if (child->activeSelf()) {
                shown.push_back(child->GetComponent<LockMaker>());
            }
        }
        return shown;
    }
    static bool control() { return MainManager::Required().isPlayerControllEnabled; }

    std::vector<EnemyBase*> enemies;
};

TEST_F(EncountFightTest, MarkersComeAfterOneAndAHalfRealSecondsOnePerEnemy) {
    Enemy({1.0f, 2.0f}, 100);
    Enemy({-1.0f, 0.0f}, 100);
    EncountWindow& window = Opened();
    // 148 frames reach 1.48 seconds, just short of the mark. Three more reach 1.51, just past it.
    Seconds(1.48);
    EXPECT_FALSE(window.isMakerPop);
    EXPECT_TRUE(ShownMarkers(window).empty());
    Seconds(0.03);
    EXPECT_TRUE(window.isMakerPop);
    const std::vector<LockMaker*> markers = ShownMarkers(window);
    ASSERT_EQ(markers.size(), 2u);
    for (size_t index = 0; index < markers.size(); ++index) {
        EXPECT_EQ(markers[index]->LockTarget.get(), &enemies[index]->gameObject());
        EXPECT_FLOAT_EQ(markers[index]->transform().rotation(), 45.0f);
    }
    // The scale was 0 for the whole wait, so the delay must have been counted in real time.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(EncountFightTest, FightWakesEveryEnemyResumesPlayAndASecondPressDoesNothing) {
    Enemy({1.0f, 2.0f}, 100);
    Enemy({-1.0f, 0.0f}, 100);
    // A value other than 0, so that the reset by the fight button can be seen.
    heroine().BattleStartAfterTime = 3.0f;
    EncountWindow& window = Opened();
    Seconds(2.0);
    ASSERT_EQ(ShownMarkers(window).size(), 2u);
    // Opening the window and marking the enemies must not wake them. Only the fight does.
    EXPECT_FALSE(enemies[0]->OnActive);

    window.FightButtonPush();
    for (EnemyBase* enemy : enemies) {
        EXPECT_TRUE(enemy->OnActive);
        EXPECT_EQ(enemy->Life, 100);  // no charm 143, no strike
    }
    EXPECT_FLOAT_EQ(heroine().BattleStartAfterTime, 0.0f);
    EXPECT_TRUE(MapManager::Required().isEnemyDestroyWait);
    EXPECT_TRUE(ShownMarkers(window).empty());
    EXPECT_FALSE(window.isOpen);
    EXPECT_FALSE(window.canvasgroup->interactable);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(control());

    // Stops play again by hand. A second press that got past the guard would resume it, so the
    // scale and the control flag reveal whether it did.
    engine::Time::SetTimeScale(0.0f);
    MainManager::Required().isPlayerControllEnabled = false;
    window.FightButtonPush();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(control());
}

TEST_F(EncountFightTest, CharmOneFortyThreeStrikesOnlyTheFirstEnemyForAFifthOfItsLife) {
    // Life before and after, by enemy. An enemy with 59 life loses floor(11.8) = 11 and keeps 48.
    // In the pair of 4 and 50, the first loses nothing, and the strike does not pass on to the
    // second.
    struct Case {
        std::vector<int> lives;
        std::vector<int> after;
    };
    // floor(20 % of the current life); 4 life loses floor(0.8) = 0.
    const Case cases[] = {{{100, 100, 100}, {80, 100, 100}}, {{4, 50}, {4, 50}}, {{59}, {48}}};
    HoldCharms({143});
    for (const Case& c : cases) {
        for (size_t index = 0; index < c.lives.size(); ++index) {
            Enemy({static_cast<float>(index), 0.0f}, c.lives[index]);
        }
        EncountWindow& window = Opened();
        window.FightButtonPush();
        for (size_t index = 0; index < c.lives.size(); ++index) {
            EXPECT_EQ(enemies[index]->Life, c.after[index]) << "enemy " << index << " of " << c.lives.size();
        }
        // The struck enemies have to go before the next case, whose first enemy must be the first
        // in the room. The half second also lets the closed window animate out, so that it can
        // open again.
        for (EnemyBase* enemy : enemies) {
            engine::Destroy(&enemy->gameObject());
        }
        enemies.clear();
        Seconds(0.5);
    }
}

TEST_F(EncountFightTest, AFightBeforeTheMarkersSkipsThem) {
    Enemy({1.0f, 2.0f}, 100);
    EncountWindow& window = Opened();
    // The fight starts at 1.4 seconds, and the wait that follows runs past the 1.5 second mark.
    // The pending markers must therefore be dropped and not merely late.
    Seconds(1.4);
    window.FightButtonPush();
    Seconds(1.0);
    EXPECT_FALSE(window.isMakerPop);
    EXPECT_TRUE(ShownMarkers(window).empty());
}

TEST_F(EncountFightTest, AGameOverCloseLeavesTheEnemiesAsleep) {
    Enemy({1.0f, 2.0f}, 100);
    EncountWindow& window = Opened();
    Seconds(2.0);
    // Closes without the fight button, so the markers go back, but the enemies stay inactive and
    // time stays stopped.
    window.WindowClose();
    EXPECT_FALSE(enemies[0]->OnActive);
    EXPECT_TRUE(ShownMarkers(window).empty());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(EncountFightTest, TheElementImageShowsThisRoomsElementAboveDifficultyOne) {
    const std::vector<std::string>& icons = ItemResourceStorage::Required().AreaElementIcon;
    // Guards the lookup of icon 7 below, which would otherwise read past the end of a shorter
    // list.
    ASSERT_GT(icons.size(), 7u);
    // The first entry is the one expected on the image. The list and the difficulty are set before
    // opening, because the image is checked straight afterwards.
    record().AreaElement_List = {7, 3, 0};
    GameSetting::Required().CausalityLv = 2;
    EncountWindow& window = Opened();
    EXPECT_TRUE(window.MapElementImage->gameObject().activeSelf());
    EXPECT_EQ(window.MapElementImage->sprite, icons[7]);
    window.WindowClose();
    // Leaves time for the close animation, so that the next call really opens the window again
    // with the new values.
    Seconds(0.5);

    record().AreaElement_List = {0, 0, 0};
    GameSetting::Required().CausalityLv = 1;
    Opened();
    EXPECT_FALSE(window.MapElementImage->gameObject().activeSelf());
}

TEST_F(EncountFightTest, TheFramesTurnFiftyDegreesARealSecondInAlternatingDirections) {
    EncountWindow& window = Opened();
    // The starting angles are recorded because the frames need not start at 0. Only the turn since
    // then is compared.
    std::vector<float> before;
    for (const engine::Ref<engine::RectTransform>& frame : window.BG_Frame_Rect) {
        before.push_back(frame->transform().localRotation());
    }
    Seconds(1.0);
    for (size_t index = 0; index < window.BG_Frame_Rect.size(); ++index) {
        const float turned = window.BG_Frame_Rect[index]->transform().localRotation() - before[index];
        // Frames with an even index turn by +50 degrees in the second and those with an odd index
        // by -50, even though the window has stopped game time.
        EXPECT_NEAR(turned, index % 2 == 0 ? 50.0f : -50.0f, 0.01f) << index;
    }
}

TEST_F(EncountFightTest, TheStatusButtonOpensThePauseWindowInItsEncounterView) {
    EncountWindow& window = Opened();
    // The hub's mode is checked as well as the window, because it is the mode that selects the
    // encounter view.
    window.PauseButtonPush();
    EXPECT_EQ(hub().pausewindowmode, MainUI_Root::PauseWindowMode::Encount);
    EXPECT_TRUE(hub().pausewindow_p()->gameObject().activeSelf());
}

}  // namespace
}  // namespace game

// The encounter window opens itself when the hub shows it, stopping time and control; closing without
// a fight happens once, takes the lock-on markers back and leaves time and control to the caller.
#include "game/run/map/EncountWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/core/MainManager.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

class EncountWindowTest : public HubFixture {
protected:
    static bool control() { return MainManager::Required().isPlayerControllEnabled; }
    EncountWindow& Shown() {
        EncountWindow* window = hub().encountwindow_p();
        window->gameObject().SetActive(true);
        return *window;
    }
    engine::GameObject* Marker(EncountWindow& window) {
        return window.uiPool->GetGameObject(markerTemplate, {0.0f, 0.0f}, 45.0f);
    }

    std::shared_ptr<const engine::Template> markerTemplate =
        std::make_shared<engine::Template>(engine::Template{"LockMaker", [](engine::GameObject&) {}});
};

TEST_F(EncountWindowTest, BuildingKeepsItHiddenAndShowingItOpensItAndStopsPlay) {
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

    window.WindowClose();
    EXPECT_FALSE(window.isOpen);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(window.canvasgroup->interactable);
    EXPECT_FALSE(window.canvasgroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(control());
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
    engine::Time::SetTimeScale(1.0f);
    MainManager::Required().isPlayerControllEnabled = true;

    EXPECT_EQ(&Shown(), &window);
    EXPECT_TRUE(window.isOpen);
    EXPECT_TRUE(window.canvasgroup->interactable);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(control());
}

}  // namespace
}  // namespace game

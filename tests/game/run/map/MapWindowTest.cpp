// The area map as the run's sequences reach it: the hub shows and opens it, a continue's flag lasts
// until any opening but the re-entry of the chosen room, and the windows of the room just left are
// dropped.
#include "game/run/map/MapWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/SaveFile.h"
#include "game/core/ConfigHolder.h"
#include "game/core/InGameDataManager.h"
#include "game/ui/hub/WindowPresence.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// These tests watch the area map through the hub that owns it. Each one opens the map with
// MapWindowOpen and then looks at the window, the static flags it shares with the rest of the run,
// and the windows beside it. Two listeners gather saved keys and log lines for as long as the
// fixture lives, start-up included, so a test that cares only about its own step clears the lists
// first. Some effects of an opening come a few frames later, so checks for absent saves run frames
// before they look.
class MapWindowTest : public HubFixture {
protected:
    MapWindowTest() {
        saveListener = engine::SaveFile::AddSaveListener(
            [this](const std::string&, const std::string& key) { savedKeys.push_back(key); });
        infoSink = engine::Log::AddSink(
            engine::LogLevel::Info, [this](const engine::LogLine& line) { infoLines.push_back(line.text); });
    }
    // Both callbacks hold a pointer to this fixture and are registered outside it. If they stayed,
    // the next save or log line would call into a destroyed object.
    ~MapWindowTest() override {
        engine::SaveFile::RemoveSaveListener(saveListener);
        engine::Log::RemoveSink(infoSink);
    }
    static InGameDataManager& run() { return InGameDataManager::Required(); }
    MapWindow& OpenedMap(bool isReturn, bool isAutoNextRoom) {
        hub().MapWindowOpen(isReturn, isAutoNextRoom);
        return *hub().mapwindow;
    }
    // Compares whole lines, so a longer message that merely contains the text does not count.
    bool Logged(const std::string& text) const {
        for (const std::string& line : infoLines) {
            if (line == text) {
                return true;
            }
        }
        return false;
    }
    // Stands in for a real window: a plain child of the hub that carries its name in a
    // WindowPresence. The returned Ref reads as empty once the object is destroyed, which is how
    // the tests see that it was dropped.
    engine::Ref<engine::GameObject> HubWindowNamed(const std::string& templateName) {
        engine::GameObject* window = engine::GameObject::Create(templateName, &hub().gameObject());
        window->AddComponent<WindowPresence>()->windowName = templateName;
        return window;
    }

    std::vector<std::string> savedKeys;
    std::vector<std::string> infoLines;
    int saveListener = 0;
    int infoSink = 0;
};

TEST_F(MapWindowTest, TheHubBuildsTheMapOnceShowsItAndOpensIt) {
    MapWindow& map = OpenedMap(false, false);
    EXPECT_TRUE(map.gameObject().activeSelf());
    EXPECT_EQ(map.gameObject().parent(), &hub().gameObject());
    EXPECT_TRUE(map.isOpen);
    EXPECT_TRUE(map.MainCanvasGroup->interactable);
    EXPECT_TRUE(map.MainCanvasGroup->blocksRaycasts);

    // The map stays for the area: the next opening finds the same one, and opening it saves nothing.
    EXPECT_EQ(&OpenedMap(false, false), &map);
    EXPECT_EQ(HubChildrenNamed("MapWindow"), 1);
    Frames(3);
    EXPECT_TRUE(savedKeys.empty());
}

TEST_F(MapWindowTest, CanvasIntractSetSwitchesInputAndPointerBlockingTogether) {
    MapWindow& map = OpenedMap(false, false);
    // An opened map already takes input, so starting with false makes each of the three steps a
    // real change.
    for (bool enabled : {false, true, false}) {
        map.CanvasIntractSet(enabled);
        EXPECT_EQ(map.MainCanvasGroup->interactable, enabled);
        EXPECT_EQ(map.MainCanvasGroup->blocksRaycasts, enabled);
    }
}

TEST_F(MapWindowTest, OnlyTheReentryOfTheChosenRoomKeepsTheContinueFlag) {
    struct Case {
        bool isReturn;
        bool isAutoNextRoom;
        bool continueFragAfter;
    };
    // The flag afterwards follows isAutoNextRoom alone. The rows with isReturn set show that
    // returning makes no difference to it.
    const Case cases[] = {
        {false, false, false},
        {true, false, false},
        {false, true, true},
        {true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.isReturn) + "/" + std::to_string(c.isAutoNextRoom));
        // Each opening finds a fresh window, as after the continue that sets the flag.
        if (hub().mapwindow) {
            // A destroyed window leaves only at the end of the frame. Without the frame that
            // follows, the hub would still find the old map and not build a new one.
            engine::Destroy(&hub().mapwindow->gameObject());
            Frames(1);
        }
        run().LastSelectedRoomID = 4;
        // These flags are static and outlive the window, so each row sets them again. Otherwise a
        // row would start from what the one before left.
        MapWindow::isContinueFrag = true;
        MapWindow::isSaveActive = false;
        savedKeys.clear();
        OpenedMap(c.isReturn, c.isAutoNextRoom);
        Frames(3);
        EXPECT_EQ(MapWindow::isContinueFrag, c.continueFragAfter);
        EXPECT_EQ(run().LastSelectedRoomID, 4);
        // Neither a return from no chosen room nor the first choice of a fresh program saves.
        EXPECT_TRUE(savedKeys.empty());
    }
}

TEST_F(MapWindowTest, OpeningDropsTheTrashBoxWindowAndInLightModeTheOtherRoomWindowsToo) {
    struct Case {
        bool lightMode;
        bool othersDropped;
    };
    // The trash box must go in both rows and the pop-up must stay in both. Only the three windows
    // between them depend on light mode, as does the log line about unloading.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.lightMode ? "light" : "normal");
        ConfigHolder::Required().isLightMode = c.lightMode;
        infoLines.clear();
        engine::Ref<engine::GameObject> trashBox = HubWindowNamed("MaterialStorageWindow");
        engine::Ref<engine::GameObject> itemGet = HubWindowNamed("ItemGetWindow");
        engine::Ref<engine::GameObject> chips = HubWindowNamed("ZorizaChipWindow");
        engine::Ref<engine::GameObject> shop = HubWindowNamed("ShopWindow");
        engine::Ref<engine::GameObject> popup = HubWindowNamed("MiniPopUp");
        OpenedMap(false, false);
        // The dropped windows are gone only after this frame, so the Refs must not be read before
        // it.
        Frames(1);
        EXPECT_FALSE(trashBox);
        EXPECT_EQ(!itemGet, c.othersDropped);
        EXPECT_EQ(!chips, c.othersDropped);
        EXPECT_EQ(!shop, c.othersDropped);
        EXPECT_TRUE(popup);
        EXPECT_EQ(Logged("UnUsedResources_Unload"), c.lightMode);
        // Whatever survived is removed, so the next row does not start with two windows of the
        // same name. A dropped window gives null here and is skipped.
        for (engine::GameObject* left : {itemGet.get(), chips.get(), shop.get(), popup.get()}) {
            if (left) {
                engine::Destroy(left);
            }
        }
        Frames(1);
    }
}

TEST(MapWindowStatics, AFreshProgramHasNoRoomChosenAndNoSavedRunEquipped) {
    RoomStatus none;
    // Only the key differs from a default RoomStatus, so the comparison also shows that every
    // other entry starts at its default.
    none[RoomStatus::kKey] = 999;
    EXPECT_EQ(MapWindow::LastSelectedRoomStatus, none);
    EXPECT_FALSE(MapWindow::isSaveActive);
    EXPECT_FALSE(MapWindow::isContinueFrag);
}

}  // namespace
}  // namespace game

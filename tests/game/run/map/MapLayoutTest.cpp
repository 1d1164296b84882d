// The area map's layout as a run meets it: the rooms of a fresh map and their buttons, the rules that
// choose each new room's kind and place, levels and prices, the refusals at the map's limits, the room
// templates of an area, and a restore that shows the saved map again without drawing.
#include "game/run/map/MapWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/sdl/UiLayout.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/run/map/MapFloorButton.h"
#include "game/ui/hub/FillButton.h"
#include "tests/game/combat/player/HeroineFixture.h"
#include "tests/game/ui/hub/HubFixture.h"
#include "tests/game/ui/hub/LabelFit.h"

namespace game {
namespace {

using Stock = std::vector<std::pair<int, int>>;

// Stands in the element slot of a room that costs no crystals. Costed rooms hold 0 for alpha or 1
// for beta there.
constexpr int kFree = RoomStatus::kFree;

// The tests talk to the window through the run's shared data. Stage, stock, flags and saved rooms
// go into `run()` before `Map()` opens the window, because its first frame already acts on them.
// Tests that call the window directly change `run()` between calls instead.
class MapLayoutTest : public HubFixture {
protected:
    MapLayoutTest() {
        // Difficulty 1 draws no area elements, so every map-stream draw below is the layout's own.
        GameSetting::Required().CausalityLv = 1;
        run().StageID = 0;
        run().RoomCount = 0;
        run().DestroyEliteCount = 0;
        run().NextWeaponElement = 0;
        // With the flag down, the window's first frame builds a new map. `EmptyMap` raises it to
        // get the restore path instead.
        run().isMapDataSetUp = false;
    }

    static InGameDataManager& run() { return InGameDataManager::Required(); }
    // A running counter of the map stream, so tests take it before and after a step and compare
    // the difference, not the total.
    static int MapDraws() { return run().AddItemRand[ItemManager::kMapCounter]; }
    // Clears the whole list first, so a kind left out of the argument has a stock of zero and
    // nothing carries over from an earlier table row.
    static void SetStock(const Stock& kinds) {
        run().RoomStockList.assign(RoomStatus::kRoomTypeCount, 0);
        for (auto [kind, count] : kinds) {
            run().RoomStockList[static_cast<size_t>(kind)] = count;
        }
    }
    // Values go in as position, kind, element, price, level, key. The price is looked up by kind,
    // so the kind must be a valid index of `RoomCost`; a test that needs a bad kind overwrites it
    // afterwards. The default 999 is the level that kinds without a level of their own get.
    static RoomStatus Room(int position, int kind, int element, int key, int level = 999) {
        RoomStatus room;
        room.values = {position, kind, element, MapWindow::RoomCost[static_cast<size_t>(kind)], level, key};
        return room;
    }
    // The window's first frame builds the map, or restores the saved one.
    MapWindow& Map() {
        // Opening alone is not enough: the rooms and buttons appear only once a frame has run, so
        // the frame comes before the window is handed back.
        hub().MapWindowOpen(false, false);
        Frames(1);
        return *hub().mapwindow;
    }
    // A window over a saved map without rooms, for rooms set up by hand.
    MapWindow& EmptyMap() {
        // The raised flag together with an empty room list makes the first frame restore nothing,
        // so no rooms, buttons or draws get in the way of the test.
        run().isMapDataSetUp = true;
        run().RoomStatusList.clear();
        return Map();
    }
    // Returns the live buttons in child order, which is the order they were made. Several tests
    // rely on that order.
    static std::vector<MapFloorButton*> Buttons(const MapWindow& map) {
        std::vector<MapFloorButton*> buttons;
        for (engine::GameObject* child : map.FloorButtonRoot->children()) {
            // A destroyed button can stay among the children until the frame has cleaned up, so it
            // is skipped here.
            if (!child->isDestroyed()) {
                buttons.push_back(child->GetComponent<MapFloorButton>());
            }
        }
        return buttons;
    }
    // Finds a button by its whole object name, so key 1 does not match `MapButton_11`. Gives null
    // when the key has no button, which callers check before using it.
    static MapFloorButton* ButtonOf(const MapWindow& map, int key) {
        for (MapFloorButton* button : Buttons(map)) {
            if (button->gameObject().name() == "MapButton_" + std::to_string(key)) {
                return button;
            }
        }
        return nullptr;
    }
    // Counts over everything logged so far. Tests that loop over cases clear `logLines` at the
    // start of each case, so that a count belongs to one case only.
    int WarningsStartingWith(const std::string& prefix) const {
        int count = 0;
        for (const std::string& line : logLines) {
            count += line.starts_with(prefix) ? 1 : 0;
        }
        return count;
    }
    // Name, price or level, and icon of each button, in the order they were made.
    using Shown = std::array<std::string, 3>;
    // The strings are copied, so the result can still be compared after the window it came from is
    // destroyed.
    static std::vector<Shown> ShownButtons(const MapWindow& map) {
        std::vector<Shown> shown;
        for (MapFloorButton* button : Buttons(map)) {
            shown.push_back(
                {button->gameObject().name(), button->CostText->text(), button->RoomIconImage->sprite});
        }
        return shown;
    }
    // Reads the caption from the text table on each call, so it follows the language set at that
    // moment.
    static std::string LevelCaption(int level) {
        return ExcelSheetManager::Required().LanguageTextSearch(120, false) + std::to_string(level);
    }
};

TEST_F(MapLayoutTest, AFreshMapHoldsTheElitesTheLockedBossAndOneRoomOfEachOtherKind) {
    const int drawsBefore = MapDraws();
    MapWindow& map = Map();
    // A position draw each for the kind-10 and the battle room, a kind and a position draw for four more.
    EXPECT_EQ(MapDraws() - drawsBefore, 10);
    EXPECT_TRUE(run().isMapDataSetUp);

    const RoomStatusMap& rooms = run().RoomStatusList;
    // Four elites, the boss, the kind-10 room, one battle room and four others make 11. The check
    // stops the test here because the lookups by key below need those rooms to exist.
    ASSERT_EQ(rooms.size(), 11u);
    // The elites come first, into the corners 4, 3, 2, 1, then the boss at the centre; all are free.
    const std::array<std::array<int, 6>, 5> fixedRooms = {{
        {4, 1, kFree, 0, 2, 0},
        {3, 1, kFree, 0, 4, 1},
        {2, 1, kFree, 0, 6, 2},
        {1, 1, kFree, 0, 8, 3},
        {0, 3, kFree, 0, 10, 4},
    }};
    for (int key = 0; key < 5; ++key) {
        EXPECT_EQ(rooms.at(key).values, fixedRooms[static_cast<size_t>(key)]) << "key " << key;
    }

    // Starts from the full stock and takes one off for each room found on the map. What is left
    // must equal the run's own stock list, which shows that placing a room uses up exactly one of
    // its kind.
    std::vector<int> expectedStock(MapWindow::RoomStockMaxCount.begin(), MapWindow::RoomStockMaxCount.end());
    std::set<int> positions;
    std::multiset<int> otherKinds;
    std::vector<int> costElements;
    for (const auto& [key, room] : rooms) {
        const int kind = room[RoomStatus::kRoomType];
        EXPECT_EQ(room[RoomStatus::kKey], key);
        positions.insert(room[RoomStatus::kPosition]);
        --expectedStock[static_cast<size_t>(kind)];
        // Keys 0 to 4 are the elites and the boss, whose values were compared in full above. They
        // still count towards the stock and the positions.
        if (key < 5) {
            continue;
        }
        if (kind == MapWindow::kBattleRoom) {
            // The battle room is free and has level 1, because no room has been entered yet. Only
            // its position is drawn, so that value is taken from the room itself.
            EXPECT_EQ(room.values, Room(room[RoomStatus::kPosition], 0, kFree, key, 1).values);
            continue;
        }
        // Rooms are visited in key order, which is also creation order, so this list shows how the
        // elements alternate.
        costElements.push_back(room[RoomStatus::kCostElement]);
        EXPECT_EQ(room[RoomStatus::kCost], MapWindow::RoomCost[static_cast<size_t>(kind)]);
        EXPECT_EQ(room[RoomStatus::kLevel], 999);
        if (kind != MapWindow::kBeaconStockRoom) {
            otherKinds.insert(kind);
        }
    }
    // A set drops duplicates, so 11 positions for 11 rooms means no two rooms share a place.
    EXPECT_EQ(positions.size(), 11u);
    EXPECT_EQ(run().RoomStockList, expectedStock);
    // One battle room was taken from a stock of 10 and one kind-10 room from a stock of 5. The
    // core keeps its single piece because a fresh map does not place it.
    EXPECT_EQ(expectedStock[0], 9);
    EXPECT_EQ(expectedStock[MapWindow::kBeaconStockRoom], 4);
    EXPECT_EQ(expectedStock[MapWindow::kCoreRoom], 1);
    // Four rooms of distinct kinds from 4 to 9 beside the kind-10 room.
    ASSERT_EQ(otherKinds.size(), 4u);
    // The multiset keeps repeated kinds and the set does not, so equal sizes mean that the four
    // kinds differ.
    EXPECT_EQ(std::set<int>(otherKinds.begin(), otherKinds.end()).size(), 4u);
    EXPECT_GE(*otherKinds.begin(), 4);
    EXPECT_LE(*otherKinds.rbegin(), 9);
    // Costed rooms alternate alpha and beta in creation order.
    EXPECT_EQ(costElements, (std::vector<int>{0, 1, 0, 1, 0}));
    // Five costed rooms end on alpha, so the next one would be beta.
    EXPECT_EQ(map.NextElementID, 1);

    EXPECT_EQ(map.InstantEliteRoomCount, 4);
    for (const engine::Ref<engine::GameObject>& line : map.LinkLine) {
        EXPECT_TRUE(line->activeSelf());
    }
    ASSERT_TRUE(map.BossFillButton);
    // No elite has been cleared at this point, so the boss button exists but does not take a hold.
    EXPECT_FALSE(map.BossFillButton->enabled());
    const std::vector<MapFloorButton*> buttons = Buttons(map);
    ASSERT_EQ(buttons.size(), 11u);
    for (const auto& [key, room] : rooms) {
        MapFloorButton* button = ButtonOf(map, key);
        ASSERT_NE(button, nullptr) << "key " << key;
        EXPECT_EQ(button->ButtonID, key);
        EXPECT_EQ(button->mapwindow.get(), &map);
        EXPECT_EQ(button->MainRect->anchoredPosition(),
                  MapWindow::ButtonPosList[static_cast<size_t>(room[RoomStatus::kPosition])]);
    }
}

TEST_F(MapLayoutTest, EachButtonShowsItsIconAndEitherItsCrystalPriceOrItsLevel) {
    MapWindow& map = EmptyMap();
    const ItemResourceStorage& icons = ItemResourceStorage::Required();
    // One button per row. A free room shows its level, a costed room its price and crystal icon,
    // and the boss shows neither, so the frame position and text in its row are not compared.
    struct Case {
        RoomStatus room;
        int nextWeaponElement;
        int icon;
        std::string costIcon;  // empty: the crystal icon is hidden
        bool isFrameShown;
        engine::Vector2 framePos;
        std::string text;
    };
    const std::string alpha = icons.ItemIcons[2];
    const std::string beta = icons.ItemIcons[3];
    // The icon index equals the kind except for kind 8, which shows icon 11 or 12 as
    // `NextWeaponElement` is 0 or 1. The frame's place depends on the position and on what it
    // shows: at position 3 a level sits at (50.9, 50.9) and a price at (74.4, 13.3).
    const Case cases[] = {
        {Room(4, 1, kFree, 0, 2), 0, 1, "", true, {50.9f, 50.9f}, LevelCaption(2)},
        {Room(2, 1, kFree, 1, 6), 0, 1, "", true, {-50.9f, -50.9f}, LevelCaption(6)},
        {Room(7, 0, kFree, 2, 3), 0, 0, "", true, {-50.9f, -50.9f}, LevelCaption(3)},
        {Room(3, 0, kFree, 3, 1), 0, 0, "", true, {50.9f, 50.9f}, LevelCaption(1)},
        {Room(0, 3, kFree, 4, 10), 0, 3, "", false, {}, ""},
        {Room(9, 5, 0, 5), 0, 5, alpha, true, {-13.3f, -74.4f}, "20"},
        {Room(10, 7, 1, 6), 0, 7, beta, true, {-74.4f, -13.3f}, "10"},
        {Room(3, 4, 0, 7), 0, 4, alpha, true, {74.4f, 13.3f}, "25"},
        {Room(4, 9, 1, 8), 0, 9, beta, true, {13.3f, 74.4f}, "10"},
        {Room(11, 8, 0, 9), 0, 11, alpha, true, {-13.3f, -74.4f}, "15"},
        {Room(12, 8, 1, 10), 1, 12, beta, true, {-74.4f, -13.3f}, "15"},
    };
    for (const Case& c : cases) {
        const int key = c.room[RoomStatus::kKey];
        // Set before the button is made, because the icon of a kind-8 room is chosen during the
        // set-up.
        run().NextWeaponElement = c.nextWeaponElement;
        run().RoomStatusList[key] = c.room;
        map.ButtonSetUp(c.room, key);
        MapFloorButton* button = ButtonOf(map, key);
        ASSERT_NE(button, nullptr) << "key " << key;
        EXPECT_EQ(button->MainRect->anchoredPosition(),
                  MapWindow::ButtonPosList[static_cast<size_t>(c.room[RoomStatus::kPosition])]);
        EXPECT_EQ(button->RoomIconImage->sprite, icons.MapIcon[static_cast<size_t>(c.icon)]) << "key " << key;
        EXPECT_EQ(button->CostImage->gameObject().activeSelf(), !c.costIcon.empty()) << "key " << key;
        if (!c.costIcon.empty()) {
            EXPECT_EQ(button->CostImage->sprite, c.costIcon) << "key " << key;
        }
        EXPECT_EQ(button->CostFrameRect->gameObject().activeSelf(), c.isFrameShown) << "key " << key;
        if (c.isFrameShown) {
            EXPECT_EQ(button->CostFrameRect->anchoredPosition(), c.framePos) << "key " << key;
            EXPECT_EQ(button->CostText->text(), c.text) << "key " << key;
        }
    }
    // The last battle button set up is the one the sparkle points at.
    EXPECT_EQ(map.RecomendButton.get(), ButtonOf(map, 3)->MainRect.get());
    // Setting up an elite button raises this count; only keys 0 and 1 are elites.
    EXPECT_EQ(map.InstantEliteRoomCount, 2);
}

// A room's label stays inside its frame, the frame on the screen and off every other room's button,
// wherever the room is placed and in every language; a level of two digits is the longest label.
TEST_F(MapLayoutTest, EveryRoomsLabelShowsWholeOnScreenAndOffTheOtherRooms) {
    constexpr engine::Vector2 kScreen{1080.0f, 1920.0f};
    struct Box {
        float left, top, right, bottom;  // screen pixels, y down
    };
    // Turns a rect into its pixel box on the given screen. A rect without a quad fails the test
    // and yields an empty box, so the remaining checks can still run.
    auto boxOf = [&](engine::RectTransform& rect) {
        std::optional<engine::ScreenQuad> quad = engine::ScreenQuadOf(rect, kScreen);
        EXPECT_TRUE(quad.has_value());
        return quad
                   ? Box{quad->upperLeft().x, quad->upperLeft().y, quad->lowerRight().x, quad->lowerRight().y}
                   : Box{};
    };
    // The comparisons are strict, so boxes that only touch do not overlap: with one right edge at
    // 100 and the other left edge at 100, the result is false.
    auto overlap = [](const Box& a, const Box& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    MapWindow& map = EmptyMap();
    for (int language = 0; language < kLanguageCount; ++language) {
        SetLanguage(language);
        // The buttons are removed and a frame is run before the next set is made, so that the new
        // captions are built in the language just chosen and old buttons do not mix with them.
        map.ButtonDestroy();
        Frames(1);
        for (int position = 0; position < MapWindow::kButtonPositions; ++position) {
            // An elite is used because its frame shows a level. The position doubles as the key,
            // so all 17 places are filled at once and each label is tested against a full map.
            const RoomStatus room = Room(position, 1, kFree, position, 10);
            run().RoomStatusList[position] = room;
            map.ButtonSetUp(room, position);
        }
        std::vector<MapFloorButton*> buttons = Buttons(map);
        ASSERT_EQ(buttons.size(), static_cast<size_t>(MapWindow::kButtonPositions));
        for (MapFloorButton* button : buttons) {
            const std::string name = button->gameObject().name() + " in language " + std::to_string(language);
            // Makes sure the fit is measured on the two-digit caption in the current language and
            // not on some other text.
            ASSERT_EQ(button->CostText->text(), LevelCaption(10)) << name;
            EXPECT_TRUE(ShowsWholeInside(*button->CostText)) << name;
            const Box label = boxOf(*button->CostFrameRect);
            EXPECT_TRUE(label.left >= 0.0f && label.top >= 0.0f && label.right <= kScreen.x &&
                        label.bottom <= kScreen.y)
                << name;
            for (MapFloorButton* other : buttons) {
                // A label may lie over its own button, so only the other rooms are compared.
                if (other != button) {
                    EXPECT_FALSE(overlap(label, boxOf(*other->MainRect)))
                        << name << " over " << other->gameObject().name();
                }
            }
        }
    }
}

TEST_F(MapLayoutTest, TheBossButtonTakesHoldsOnlyOnceFourElitesAreCleared) {
    MapWindow& map = EmptyMap();
    for (auto [clearedElites, isEnabled] : {std::pair{3, false}, std::pair{4, true}}) {
        run().DestroyEliteCount = clearedElites;
        // The number of cleared elites also serves as the key, which gives the two boss buttons
        // different names. The second set-up must move `BossFillButton` to the new button.
        map.ButtonSetUp(Room(0, 3, kFree, clearedElites, 10), clearedElites);
        ASSERT_TRUE(map.BossFillButton);
        EXPECT_EQ(map.BossFillButton.get(), ButtonOf(map, clearedElites)->fillButton.get());
        EXPECT_EQ(map.BossFillButton->enabled(), isEnabled) << clearedElites << " elites cleared";
    }
}

TEST_F(MapLayoutTest, TheKindOfANewRoomFollowsTheFirstRuleThatApplies) {
    MapWindow& map = EmptyMap();
    struct Case {
        const char* name;
        Stock stock;
        std::vector<int> kindsOnMap;
        int kind;
        int draws;
    };
    // Elites, the boss, a kind-10 room and a battle room are chosen by rule and use no draw.
    // Otherwise one draw picks among stocked kinds not yet on the map, even if a single kind is
    // left: with 0, 4, 5 and 10 in stock and 0, 4 and 10 on the map, only 5 remains, at the cost
    // of one draw. The core is not a candidate, so a stock of nothing else gives `kNoRoomKind`
    // without a draw.
    const Case cases[] = {
        {"elites first", {{0, 10}, {1, 2}, {3, 1}, {10, 5}}, {}, 1, 0},
        {"then the boss", {{0, 10}, {3, 1}, {10, 5}}, {1}, 3, 0},
        {"a kind-10 room while in stock", {{0, 10}, {5, 3}, {10, 5}}, {0}, 10, 0},
        {"kind 10 before the battle room", {{0, 10}, {10, 4}}, {}, 10, 0},
        {"then one battle room", {{0, 10}, {5, 3}, {10, 4}}, {10}, 0, 0},
        {"kind 10 out of stock: drawn among the rest", {{0, 9}, {6, 1}}, {0}, 6, 1},
        {"battle rooms out of stock: drawn among the rest", {{6, 1}, {10, 3}}, {10}, 6, 1},
        {"a kind on the map is not drawn again", {{0, 5}, {4, 2}, {5, 1}, {10, 3}}, {0, 10, 4}, 5, 1},
        {"a negative stock places nothing", {{1, -1}, {3, -1}, {5, 1}}, {}, 5, 1},
        {"only the core left", {{2, 1}}, {}, MapWindow::kNoRoomKind, 0},
        {"every stocked kind on the map", {{0, 3}, {5, 1}, {10, 1}}, {0, 5, 10}, MapWindow::kNoRoomKind, 0},
    };
    for (const Case& c : cases) {
        SetStock(c.stock);
        run().RoomStatusList.clear();
        int key = 0;
        for (int kind : c.kindsOnMap) {
            // Positions from 5 up keep these rooms off the centre and the corners that the boss
            // and the elites use.
            run().RoomStatusList[key] = Room(key + 5, kind, kFree, key);
            ++key;
        }
        const int drawsBefore = MapDraws();
        EXPECT_EQ(map.GetRoomID(), c.kind) << c.name;
        EXPECT_EQ(MapDraws() - drawsBefore, c.draws) << c.name;
    }
}

TEST_F(MapLayoutTest, ARoomThatCannotBePlacedIsNotAddedAndOnlyARefusalIsLogged) {
    MapWindow& map = EmptyMap();
    struct Case {
        const char* name;
        Stock stock;
        int warnings;
    };
    // A stock that holds something which cannot be placed is reported once. A stock with nothing
    // in it is an ordinary end of supply and stays silent.
    const Case cases[] = {
        {"no kind but the core in stock", {{2, 1}}, 1},
        {"every stocked kind on the map", {{5, 1}}, 1},
        {"an empty stock", {}, 0},
    };
    for (const Case& c : cases) {
        logLines.clear();
        SetStock(c.stock);
        // The kind-5 room is written straight into the saved data, without a button. It blocks
        // kind 5 in the second case, and the button list must still be empty afterwards.
        run().RoomStatusList = {{0, Room(9, 5, 0, 0)}};
        const std::vector<int> stockBefore = run().RoomStockList;
        map.InstantiateMapButton();
        EXPECT_EQ(run().RoomStatusList.size(), 1u) << c.name;
        // A refused room must not be paid for from the stock.
        EXPECT_EQ(run().RoomStockList, stockBefore) << c.name;
        EXPECT_EQ(WarningsStartingWith("MapWindow: no room kind can be placed"), c.warnings) << c.name;
        EXPECT_TRUE(Buttons(map).empty()) << c.name;
    }
}

TEST_F(MapLayoutTest, TheTwentiethKeyIsTheLastAndAFullMapRefusesTheNextRoom) {
    MapWindow& map = EmptyMap();
    // Keys run from 0 to 19. With 19 in use the new room gets key 19, and with 20 in use it is
    // refused, so both cases end with 20 rooms.
    for (auto [keysUsed, isAdded] : {std::pair{19, true}, std::pair{20, false}}) {
        logLines.clear();
        // The boss has the centre as its fixed place and needs no free position. The test
        // therefore reaches the key limit although the rooms below already cover all 17 places.
        SetStock({{3, 1}});
        run().RoomStatusList.clear();
        for (int key = 0; key < keysUsed; ++key) {
            // There are more keys than places, so positions wrap round: key 17 lands on position 0
            // again.
            run().RoomStatusList[key] = Room(key % MapWindow::kButtonPositions, 5, 0, key);
        }
        map.InstantiateMapButton();
        EXPECT_EQ(run().RoomStatusList.size(), 20u) << keysUsed;
        EXPECT_EQ(run().RoomStockList[3], isAdded ? 0 : 1) << keysUsed;
        EXPECT_EQ(WarningsStartingWith("MapWindow: every room key is in use"), isAdded ? 0 : 1) << keysUsed;
        if (isAdded) {
            EXPECT_EQ(run().RoomStatusList.at(19).values, Room(0, 3, kFree, 19, 10).values);
            EXPECT_NE(ButtonOf(map, 19), nullptr);
        } else {
            // The room under key 0 is kept, not overwritten.
            EXPECT_EQ(run().RoomStatusList.at(0).values, Room(0, 5, 0, 0).values);
        }
    }
}

TEST_F(MapLayoutTest, TheLastFreePlaceIsGivenAndAMapWithoutOneRefusesTheRoom) {
    MapWindow& map = EmptyMap();
    constexpr int kLastFree = 13;
    // With 16 rooms, only position 13 is open and the new room must take it. With 17, the kind is
    // in stock and keys are left, so the missing place is the sole reason to refuse.
    for (auto [occupied, isAdded] : {std::pair{16, true}, std::pair{17, false}}) {
        logLines.clear();
        SetStock({{5, 1}});
        run().RoomStatusList.clear();
        int key = 0;
        for (int position = 0; position < MapWindow::kButtonPositions; ++position) {
            if (position != kLastFree || occupied == MapWindow::kButtonPositions) {
                // The occupying rooms are of kind 4, so that kind 5, the one in stock, is not
                // ruled out as already on the map.
                run().RoomStatusList[key] = Room(position, 4, 0, key);
                ++key;
            }
        }
        map.InstantiateMapButton();
        EXPECT_EQ(run().RoomStatusList.size(), static_cast<size_t>(occupied + (isAdded ? 1 : 0))) << occupied;
        EXPECT_EQ(WarningsStartingWith("MapWindow: no place on the map"), isAdded ? 0 : 1) << occupied;
        if (isAdded) {
            // After the loop `key` is the first unused key, 16 in this case, which is the one the
            // new room receives.
            EXPECT_EQ(run().RoomStatusList.at(key)[RoomStatus::kPosition], kLastFree);
            EXPECT_EQ(run().RoomStockList[5], 0);
        }
    }
}

TEST_F(MapLayoutTest, RoomLevelsByKind) {
    MapWindow& map = EmptyMap();
    struct Case {
        int kind;
        int roomCount;
        int eliteButtons;
        int level;
    };
    // The battle level follows the room count but is at least 1: counts 0, 1 and 6 give 1, 1 and
    // 6. The elite level fits two times the elites already shown plus one, held at 8: none gives
    // 2, three give 8 and four still give 8. Core and boss are at 10, and kinds 4 and 10 get 999.
    const Case cases[] = {
        {0, 0, 0, 1}, {0, 1, 0, 1},  {0, 6, 0, 6},  {1, 0, 0, 2},   {1, 0, 3, 8},
        {1, 0, 4, 8}, {2, 0, 0, 10}, {3, 0, 0, 10}, {4, 0, 0, 999}, {10, 0, 0, 999},
    };
    for (const Case& c : cases) {
        run().RoomCount = c.roomCount;
        map.InstantEliteRoomCount = c.eliteButtons;
        EXPECT_EQ(map.GetRoomLv(c.kind), c.level)
            << "kind " << c.kind << ", " << c.roomCount << " rooms, " << c.eliteButtons << " elites";
    }
}

TEST_F(MapLayoutTest, ARestoredMapShowsTheSavedRoomsAndPricesAndDrawsNothing) {
    MapWindow& built = Map();
    // A copy, so later changes to the run's list by the second window would show up in the
    // comparison.
    const RoomStatusMap saved = run().RoomStatusList;
    const std::vector<Shown> shown = ShownButtons(built);
    // The reference turns empty once the window is gone. This proves that the second `Map()` works
    // with a new window and not with the first one, still showing its buttons.
    const engine::Ref<MapWindow> builtWindow = &built;
    engine::Destroy(&built.gameObject());
    Frames(1);
    ASSERT_FALSE(builtWindow);

    // The first build left `isMapDataSetUp` raised, so this time the window restores. The counter
    // is read after the build to leave its draws out.
    const int drawsBefore = MapDraws();
    MapWindow& restored = Map();
    EXPECT_EQ(MapDraws(), drawsBefore);
    EXPECT_EQ(run().RoomStatusList, saved);
    EXPECT_EQ(ShownButtons(restored), shown);
    for (MapFloorButton* button : Buttons(restored)) {
        const RoomStatus& room = saved.at(button->ButtonID);
        EXPECT_EQ(button->MainRect->anchoredPosition(),
                  MapWindow::ButtonPosList[static_cast<size_t>(room[RoomStatus::kPosition])]);
    }
    for (const engine::Ref<engine::GameObject>& line : restored.LinkLine) {
        EXPECT_TRUE(line->activeSelf());
    }
    // The next costed room of a restored map costs alpha crystals.
    EXPECT_EQ(restored.NextElementID, 0);
    EXPECT_TRUE(restored.MainCanvasGroup->interactable);
}

TEST_F(MapLayoutTest, AStoredRoomOutsideTheMapIsDroppedAndTheRestAreRestored) {
    run().isMapDataSetUp = true;
    RoomStatus keyMismatch = Room(5, 5, 0, 9);
    // Rooms 0, 7 and 11 are sound. Room 1 is at position 17 and room 2 at -1, outside 0 to 16;
    // room 4 says its key is 9; room 5 has element 2. With the two bad kinds set below, six rooms
    // are dropped. The gaps in the keys must stay as they are.
    run().RoomStatusList = {
        {0, Room(9, 5, 0, 0)}, {1, Room(17, 5, 0, 1)}, {2, Room(-1, 5, 0, 2)}, {3, Room(10, 0, kFree, 3)},
        {4, keyMismatch},      {5, Room(11, 7, 2, 5)}, {7, Room(12, 7, 1, 7)}, {11, Room(13, 9, 1, 11)},
    };
    // The kinds 11 and -1 lie just outside the valid 0 to 10. They are written after `Room` has
    // run, because it uses the kind as an index into the price table.
    run().RoomStatusList[3][RoomStatus::kRoomType] = 11;
    run().RoomStatusList[6] = Room(6, 4, 0, 6);
    run().RoomStatusList[6][RoomStatus::kRoomType] = -1;
    MapWindow& map = Map();

    std::vector<int> keys;
    for (const auto& [key, room] : run().RoomStatusList) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<int>{0, 7, 11}));
    EXPECT_EQ(WarningsStartingWith("MapWindow: stored room"), 6);
    std::vector<std::string> names;
    for (MapFloorButton* button : Buttons(map)) {
        names.push_back(button->gameObject().name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"MapButton_0", "MapButton_7", "MapButton_11"}));
}

TEST_F(MapLayoutTest, AnAreaLoadsItsOwnRoomTemplatesAndLaterStagesBorrowTheFirstAreas) {
    MapWindow& map = EmptyMap();
    ItemResourceStorage& storage = ItemResourceStorage::Required();
    using Type = MapWindow::RoomType;
    struct Case {
        int stage;
        Type type;
        const std::vector<engine::Template>* list;
        const char* folder;
    };
    // A core room loads from the battle folder into the battle list. Stage 7 still has its own
    // area, while stages 8 and 9 read from `Area_0`.
    const Case cases[] = {
        {0, Type::Battle, &storage.ObjList_ActiveAreaRoom_Battle, "Map/Area_0/Battle"},
        {3, Type::Core, &storage.ObjList_ActiveAreaRoom_Battle, "Map/Area_3/Battle"},
        {3, Type::Item, &storage.ObjList_ActiveAreaRoom_Item, "Map/Area_3/Item"},
        {7, Type::Boss, &storage.ObjList_ActiveAreaRoom_Boss, "Map/Area_7/Boss"},
        {8, Type::Item, &storage.ObjList_ActiveAreaRoom_Item, "Map/Area_0/Item"},
        {9, Type::Boss, &storage.ObjList_ActiveAreaRoom_Boss, "Map/Area_0/Boss"},
    };
    for (const Case& c : cases) {
        run().StageID = c.stage;
        map.ActiveRoomSet(c.type);
        std::vector<std::string> expected;
        for (const auto& room : engine::LoadTemplateFolder(c.folder)) {
            expected.push_back(room->name);
        }
        std::vector<std::string> loaded;
        for (const engine::Template& room : *c.list) {
            loaded.push_back(room.name);
        }
        // Without this, a folder that gives no templates would pass the comparison below as two
        // equal empty lists.
        EXPECT_FALSE(loaded.empty()) << c.folder;
        EXPECT_EQ(loaded, expected) << c.folder;
    }
}

TEST_F(MapLayoutTest, TheTemplateBagsRefillByTypeAndNeverKeepAnIndexPastTheAreasList) {
    MapWindow& map = EmptyMap();
    ItemResourceStorage& storage = ItemResourceStorage::Required();
    run().StageID = 0;
    map.ActiveRoomSet(MapWindow::RoomType::Item);
    const int items = static_cast<int>(storage.ObjList_ActiveAreaRoom_Item.size());
    // With a single template, the bag {0} would already be full and `items - 1` would equal 0, so
    // neither half of the test would show anything.
    ASSERT_GT(items, 1);
    // A nearly used-up bag. The reload must replace it with every index from 0 up, not add to what
    // is left.
    run().ActiveAreaRoom_Item = {0};
    map.ActiveAreaReload(1);
    std::vector<int> all(static_cast<size_t>(items));
    for (int index = 0; index < items; ++index) {
        all[static_cast<size_t>(index)] = index;
    }
    EXPECT_EQ(run().ActiveAreaRoom_Item, all);
    // Only 0, 1 and 2 name a bag.
    run().ActiveAreaRoom_Battle = {2};
    run().ActiveAreaRoom_Boss = {0};
    map.ActiveAreaReload(3);
    EXPECT_EQ(run().ActiveAreaRoom_Battle, (std::vector<int>{2}));
    EXPECT_EQ(run().ActiveAreaRoom_Boss, (std::vector<int>{0}));

    // An index left from an area with more rooms is dropped when the next area's rooms load.
    run().ActiveAreaRoom_Item = {items - 1, items, -1, 0};
    map.ActiveRoomSet(MapWindow::RoomType::Item);
    EXPECT_EQ(run().ActiveAreaRoom_Item, (std::vector<int>{items - 1, 0}));
}

TEST(MapRoomTypeTest, EachKindLoadsItsRoomType) {
    using Type = MapWindow::RoomType;
    // Indexed by kind. Elites share the battle type with kind 0, and every kind from 4 up is an
    // item room.
    const std::array<Type, RoomStatus::kRoomTypeCount> expected = {
        Type::Battle, Type::Battle, Type::Core, Type::Boss, Type::Item, Type::Item,
        Type::Item,   Type::Item,   Type::Item, Type::Item, Type::Item,
    };
    for (int kind = 0; kind < RoomStatus::kRoomTypeCount; ++kind) {
        EXPECT_EQ(MapWindow::RoomTypeOfKind(kind), expected[static_cast<size_t>(kind)]) << kind;
    }
    EXPECT_STREQ(MapWindow::RoomTypeName(Type::Battle), "Battle");
    EXPECT_STREQ(MapWindow::RoomTypeName(Type::Item), "Item");
    EXPECT_STREQ(MapWindow::RoomTypeName(Type::Core), "Core");
    EXPECT_STREQ(MapWindow::RoomTypeName(Type::Boss), "Boss");
}

// Charms take part in the price, so these cases need a heroine to carry them, which the map
// fixture is not used for here.
class MapCrystalCostTest : public HeroineFixture {};

TEST_F(MapCrystalCostTest, AreaElementsAndCharmsChangeThePriceInWholeCrystalsRoundedDown) {
    struct Case {
        const char* name;
        int areaElement;
        std::vector<int> charms;
        int element;
        int base;
        int price;
    };
    // The rows fit 30 percent off for the matching area element and 20 percent more for each
    // active charm, added up before rounding down. Alpha at 25 gives 17.5, so 17. A discount with
    // charm 108 on 15 gives 90 percent, 13.5, so 13; multiplying the two would give 12.6 and so
    // 12. Charm 96 switches off the other charms but not the area discount.
    const Case cases[] = {
        {"alpha discount", 5, {}, 0, 25, 17},
        {"alpha discount is not for beta", 5, {}, 1, 25, 25},
        {"beta discount", 6, {}, 1, 20, 14},
        {"beta discount is not for alpha", 6, {}, 0, 20, 20},
        {"charm 108 on beta", 0, {108}, 1, 15, 18},
        {"charms 105 and 108 on beta", 0, {105, 108}, 1, 10, 14},
        {"charm 105 is for beta only", 0, {105}, 0, 10, 10},
        {"alpha discount and charm 108", 5, {108}, 0, 15, 13},
        {"charm 96 cancels the charms", 0, {96, 105, 108}, 1, 10, 10},
        {"charm 96 leaves the discount", 5, {96, 108}, 0, 25, 17},
        {"free of modifiers", 0, {}, 0, 10, 10},
    };
    for (const Case& c : cases) {
        // Only the first slot carries the row's area element. The whole list is replaced, so no
        // element from the previous row remains.
        record().AreaElement_List = {c.areaElement, 0, 0};
        record().ItemMods = c.charms;
        // The heroine takes over the changed charm list here. The price is asked for only
        // afterwards, so that it reflects this row's charms and not those of the row before.
        heroine().CharmListReload();
        EXPECT_EQ(MapWindow::GetCrystalCost(c.element, c.base), c.price) << c.name;
    }
}

}  // namespace
}  // namespace game

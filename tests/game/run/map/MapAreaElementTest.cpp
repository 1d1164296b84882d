// The area elements as the map and the room entry use them: the weighted bags by stage, the seeded draw
// (none at difficulty 1), the strip of upcoming icons and its highlight, the icon's description, and the
// darkness and beacon rules applied as a room is entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/run/map/AreaElementDrawList.h"
#include "game/run/map/MapElementIcon.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

// The draw list is checked alone, as a function of the stage number; the other tests run against a
// live MapWindow. They write the run's record (stage, queue, added view count, map counter), call
// a map method, and read the outcome from that record, the icon objects or the heroine's light.
// The front of the queue is the element of the room being entered, and the strip shows the same
// queue from its front. Record, map and light carry over between the cases of one test, so a case
// can start from what the one before it left.
constexpr int kElementCount = 19;
constexpr const char* kIconRootPath = "MainUI_Root/MapWindow/MapElementIcon_Root/";

// Complement over the ids 0 to 18: {3, 5} leaves 17 ids. An absent id outside that range has no
// effect.
std::set<int> AllElementsBut(std::set<int> absent) {
    std::set<int> present;
    for (int element = 0; element < kElementCount; ++element) {
        if (!absent.contains(element)) {
            present.insert(element);
        }
    }
    return present;
}

TEST(AreaElementDrawListTest, EachStageBagHoldsExactlyItsWeightedElementsInAscendingOrder) {
    struct Case {
        int stage;
        size_t length;  // the row's weights summed by hand
        std::set<int> absent;
    };
    const Case cases[] = {
        {0, 23, {}},  {1, 22, {3, 5}}, {2, 26, {}},  {3, 25, {14}}, {4, 25, {}},
        {5, 26, {6}}, {6, 25, {0}},    {7, 29, {0}}, {8, 18, {0}},  {9, 81, {0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        const std::vector<int> bag = AreaElementDrawList(c.stage);
        EXPECT_EQ(bag.size(), c.length);
        EXPECT_TRUE(std::is_sorted(bag.begin(), bag.end()));
        // The set drops the repeats, so this line checks which ids occur and the length checks how
        // often in total. Stage 1 has 22 entries over 17 ids, which leaves five repeats; how they
        // are spread is not checked here.
        EXPECT_EQ(std::set<int>(bag.begin(), bag.end()), AllElementsBut(c.absent));
    }
}

TEST(AreaElementDrawListTest, StageZeroGivesNoRuleFiveTimesInTwentyThreeAndStageNineEndsOnEightEighteens) {
    const std::vector<int> stage0 = AreaElementDrawList(0);
    ASSERT_EQ(stage0.size(), 23u);
    EXPECT_EQ(std::count(stage0.begin(), stage0.end(), 0), 5);
    // The bag is sorted, so the five 0s fill indices 0 to 4 and index 5 must be the first 1.
    EXPECT_EQ(stage0[4], 0);
    EXPECT_EQ(stage0[5], 1);
    EXPECT_EQ(stage0.back(), 18);

    const std::vector<int> stage9 = AreaElementDrawList(9);
    EXPECT_EQ(std::count(stage9.begin(), stage9.end(), 18), 8);
    EXPECT_EQ(std::count(stage9.begin(), stage9.end(), 9), 9);
    // Stage 9 has no weight for 0, so its sorted bag starts at 1.
    EXPECT_EQ(stage9.front(), 1);
}

TEST(AreaElementDrawListTest, AStageWithoutARowGivesAnEmptyBagAndSaysSo) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it has to be removed before the vector
    // goes out of scope. The two stages lie just outside the rows 0 to 9, one on each side.
    const int sink = engine::Log::AddSink(
        engine::LogLevel::Warning, [&lines](const engine::LogLine& line) { lines.push_back(line.text); });
    EXPECT_TRUE(AreaElementDrawList(-1).empty());
    EXPECT_TRUE(AreaElementDrawList(10).empty());
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(lines, (std::vector<std::string>{"MapWindow: no area element weights for stage -1",
                                               "MapWindow: no area element weights for stage 10"}));
}

class MapAreaElementTest : public HeroineFixture {
protected:
    // The steps depend on each other: opening the map is what fills mapwindow, and the pointer is
    // read only afterwards. A failed ASSERT here ends the setup, and the test body is then not
    // run.
    void SetUp() override {
        HeroineFixture::SetUp();
        // Difficulty 1 hides the strip.
        SetDifficulty(2);
        MainUI_Root::Required().MapWindowOpen(false, false);
        map = MainUI_Root::Required().mapwindow.get();
        ASSERT_NE(map, nullptr);
        // Element ids index this list directly, which is why the tests can look up the expected
        // sprite with the same id.
        map->MapElementIcon = ItemResourceStorage::Required().AreaElementIcon;
        // The map builds its first layout as it starts; the tests set the queue over it.
        Frames(2, 0.02);
        // Added after the map has started, so that warnings from its opening are not counted
        // against a test that expects none.
        sink = engine::Log::AddSink(engine::LogLevel::Warning,
                                    [this](const engine::LogLine& line) { warnings.push_back(line.text); });
    }
    // The sink's lambda captures this fixture, so it must be gone before the fixture is.
    void TearDown() override { engine::Log::RemoveSink(sink); }
    // Returned by reference because tests both read the counter and set it to replay a draw.
    static int& MapCounter() { return record().AddItemRand[ItemManager::kMapCounter]; }
    static void SetDifficulty(int level) { GameSetting::Instance->CausalityLv = level; }
    // Empties the queue first, so the result holds exactly the new draws. The map counter is left
    // alone, and the list is returned by value, so a later call does not change an earlier result.
    std::vector<int> Draw(int count) {
        record().AreaElement_List.clear();
        for (int draw = 0; draw < count; ++draw) {
            map->AddAreaElement();
        }
        return record().AreaElement_List;
    }
    std::vector<MapElementIcon*> LiveIcons() const {
        std::vector<MapElementIcon*> icons;
        for (engine::GameObject* child : map->MapElementIcon_Root->children()) {
            // A rebuild destroys the old icons, and a destroyed child may still be listed under
            // the root, so it is skipped here. A live child without the component would give a
            // null entry, which callers check before use.
            if (!child->isDestroyed()) {
                icons.push_back(child->GetComponent<MapElementIcon>());
            }
        }
        return icons;
    }
    // Enters a room of the type under the given current element, as the room building ends.
    void Enter(MapWindow::RoomType type, int element) {
        record().AreaElement_List = {element, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        map->NextRoomType = type;
        map->MoveToAreaElement();
    }
    static float LightRadius() { return heroine().Light.front()->radius; }

    MapWindow* map = nullptr;
    std::vector<std::string> warnings;
    int sink = 0;
};

TEST_F(MapAreaElementTest, AtDifficultyOneEveryElementIsNoRuleAndTheMapStreamIsUntouched) {
    SetDifficulty(1);
    // Without a 0 in the bag, ten zeros cannot be the luck of the draw; they can only come from
    // the difficulty check.
    record().StageID = 7;  // a stage whose bag has no 0 at all
    const int counter = MapCounter();
    EXPECT_EQ(Draw(10), std::vector<int>(10, 0));
    EXPECT_EQ(MapCounter(), counter);
}

TEST_F(MapAreaElementTest, AboveDifficultyOneEachElementIsOneSeededMapDrawFromTheStageBag) {
    SetDifficulty(4);
    record().StageID = 9;
    MapCounter() = 500;
    const std::vector<int> drawn = Draw(12);
    // One step of the counter for each element: 500 + 12 = 512. A draw that used a second random
    // number would shift everything drawn later from the map stream.
    EXPECT_EQ(MapCounter(), 512);
    for (int element : drawn) {
        // 0 and 10 are the two ids that stage 9's bag lacks.
        EXPECT_TRUE(element > 0 && element < kElementCount && element != 10) << element;
    }
    // The same counters give the same elements.
    MapCounter() = 500;
    EXPECT_EQ(Draw(12), drawn);
}

TEST_F(MapAreaElementTest, TheStripShowsTwoIconsPlusTheBeaconsExtraPlusOneWithCharm141) {
    struct Case {
        int addViewCount;
        bool holdsCharm141;
        int expected;
    };
    // The count is 2 + the added views + 1 with the charm, so the last case is 2 + 2 + 1 = 5.
    const Case cases[] = {{0, false, 2}, {0, true, 3}, {1, false, 3}, {2, false, 4}, {2, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.addViewCount) + (c.holdsCharm141 ? " with charm" : ""));
        // The type is spelled out because a conditional expression cannot take bare braces. The
        // empty list also drops the charm that the previous case may have held.
        HoldCharms(c.holdsCharm141 ? std::initializer_list<int>{141} : std::initializer_list<int>{});
        record().AreaElement_AddViewCount = c.addViewCount;
        EXPECT_EQ(map->GetAreaElement_ViewCount(), c.expected);
    }
}

// Entering with the beacon gives two extra icons, and each later room takes one away: 2 + 2 + 1 =
// 5, then 2 + 1 + 1 = 4, then 2 + 0 + 1 = 3. The fourth room repeats 3 because the extra stops at
// 0 instead of going negative.
TEST_F(MapAreaElementTest, ABeaconBattleRoomShowsFiveThenFourThenThreeWithCharm141) {
    HoldCharms({141});
    record().AreaElement_AddViewCount = 0;
    std::vector<int> shown;
    Enter(MapWindow::RoomType::Battle, 15);
    shown.push_back(map->GetAreaElement_ViewCount());
    for (int room = 0; room < 3; ++room) {
        Enter(MapWindow::RoomType::Battle, 0);
        shown.push_back(map->GetAreaElement_ViewCount());
    }
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 3}));
    EXPECT_EQ(record().AreaElement_AddViewCount, 0);
}

TEST_F(MapAreaElementTest, OnlyAnItemRoomLetsTheBeaconPassWithoutEffect) {
    struct Case {
        MapWindow::RoomType type;
        int expected;
    };
    const Case cases[] = {{MapWindow::RoomType::Battle, 2},
                          {MapWindow::RoomType::Core, 2},
                          {MapWindow::RoomType::Boss, 2},
                          {MapWindow::RoomType::Item, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(MapWindow::RoomTypeName(c.type));
        // Starting from 1 tells the outcomes apart. With the beacon in effect the extra ends at 2
        // and not 3, so beacons do not pile up; in the item room the usual countdown still runs
        // and leaves 0.
        record().AreaElement_AddViewCount = 1;
        Enter(c.type, 15);
        EXPECT_EQ(record().AreaElement_AddViewCount, c.expected);
    }
}

TEST_F(MapAreaElementTest, DarknessShrinksHerLightExceptInABossRoomOrWithCharm142) {
    struct Case {
        int element;
        MapWindow::RoomType type;
        bool holdsCharm142;
        float radius;
    };
    // The order matters, as all cases share one heroine. Two dark rooms in a row must both give
    // 1.8, which shows that the radius is not shrunk again from an already shrunk one, and the 4.5
    // after a 1.8 shows that the full radius comes back.
    const Case cases[] = {
        {1, MapWindow::RoomType::Battle, false, 1.8f}, {1, MapWindow::RoomType::Item, false, 1.8f},
        {1, MapWindow::RoomType::Core, false, 1.8f},   {1, MapWindow::RoomType::Boss, false, 4.5f},
        {1, MapWindow::RoomType::Battle, true, 4.5f},  {0, MapWindow::RoomType::Battle, false, 4.5f},
        {18, MapWindow::RoomType::Item, false, 4.5f},  {1, MapWindow::RoomType::Battle, false, 1.8f},
        {15, MapWindow::RoomType::Boss, false, 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("element " + std::to_string(c.element) + " in " + MapWindow::RoomTypeName(c.type));
        HoldCharms(c.holdsCharm142 ? std::initializer_list<int>{142} : std::initializer_list<int>{});
        Enter(c.type, c.element);
        EXPECT_FLOAT_EQ(LightRadius(), c.radius);
    }
}

TEST_F(MapAreaElementTest, ARoomEnteredWithAnEmptyQueueHasNoRule) {
    Enter(MapWindow::RoomType::Battle, 1);
    // The light has to be small before the queue is emptied; otherwise the last check would pass
    // even if the empty queue did nothing.
    ASSERT_FLOAT_EQ(LightRadius(), 1.8f);
    record().AreaElement_List.clear();
    map->MoveToAreaElement();
    EXPECT_FLOAT_EQ(LightRadius(), 4.5f);
}

TEST_F(MapAreaElementTest, TheStripIsRebuiltWithTheFirstQueuedElementsAndTheirIcons) {
    record().AreaElement_List = {4, 7, 15, 2, 9, 0, 18, 1, 1, 3};
    record().AreaElement_AddViewCount = 0;
    // A first, narrower strip is built only so that the second call has something to replace. If
    // the old icons stayed, the count below would exceed 2 + 2 + 1 = 5.
    map->AreaElementReload(false);
    HoldCharms({141});
    record().AreaElement_AddViewCount = 2;
    map->AreaElementReload(false);
    Frames(1, 0.02);

    const std::vector<MapElementIcon*> icons = LiveIcons();
    const std::vector<int> expected = {4, 7, 15, 2, 9};
    ASSERT_EQ(icons.size(), expected.size());
    for (size_t slot = 0; slot < icons.size(); ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        ASSERT_NE(icons[slot], nullptr);
        // Numbering starts again at 0 with each rebuild. The press test finds its icons by these
        // names.
        EXPECT_EQ(icons[slot]->gameObject().name(), "MapElementIcon_" + std::to_string(slot));
        EXPECT_EQ(icons[slot]->ButtonID, expected[slot]);
        EXPECT_EQ(icons[slot]->mapwindow.get(), map);
        EXPECT_EQ(icons[slot]->IconImage->sprite, map->MapElementIcon[static_cast<size_t>(expected[slot])]);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(MapAreaElementTest, AQueueShorterThanTheStripShowsWhatItHas) {
    // One element is less than the base count of two, so the strip must stop at the end of the
    // queue and not read past it.
    record().AreaElement_List = {6};
    map->AreaElementReload(false);
    Frames(1, 0.02);
    const std::vector<MapElementIcon*> icons = LiveIcons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->ButtonID, 6);
}

TEST_F(MapAreaElementTest, AnIdWithoutASpriteShowsABlankIconAndSaysSo) {
    // Ids run from 0 to 18, so 19 is the first one past the end of a 19-entry list. The icon keeps
    // its slot, and the one after it still gets its own sprite.
    record().AreaElement_List = {19, 18};
    map->AreaElementReload(false);
    Frames(1, 0.02);
    const std::vector<MapElementIcon*> icons = LiveIcons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->IconImage->sprite, "");
    EXPECT_EQ(icons[1]->IconImage->sprite, map->MapElementIcon[18]);
    EXPECT_EQ(warnings, std::vector<std::string>{"ItemResourceStorage: no sprite 19 in a list of 19"});
}

TEST_F(MapAreaElementTest, TheHighlightOpensOnlyWithTheEffectAndSweepsClosedAt3000PerUnscaledSecond) {
    record().AreaElement_List = {1, 2, 3};
    // Closed by hand first, so that a reload without the effect can be seen to leave the width at
    // 0.
    map->MapElement_FlashRect->SetSizeDelta({0.0f, 100.0f});
    map->AreaElementReload(false);
    EXPECT_EQ(map->MapElement_FlashRect->sizeDelta(), engine::Vector2(0.0f, 100.0f));

    map->AreaElementReload(true);
    EXPECT_EQ(map->MapElement_FlashRect->sizeDelta(), engine::Vector2(580.0f, 100.0f));
    // The map itself is hidden so that only these calls move the highlight; time stands still around rooms.
    map->gameObject().SetActive(false);
    engine::Time::SetTimeScale(0.0f);
    // This frame's unscaled length of 0.1 s applies to both calls below. Each takes off 3000 * 0.1
    // = 300: 580 becomes 280, and 280 - 300 is held at 0.
    Frames(1, 0.1);
    map->MapElementFlashImage_Update();
    EXPECT_EQ(map->MapElement_FlashRect->sizeDelta(), engine::Vector2(280.0f, 100.0f));
    map->MapElementFlashImage_Update();
    EXPECT_EQ(map->MapElement_FlashRect->sizeDelta(), engine::Vector2(0.0f, 100.0f));
}

TEST_F(MapAreaElementTest, AnIconPressOpensItsElementsDescriptionWithoutStaleTips) {
    record().AreaElement_List = {0, 18, 5};
    map->AreaElementReload(false);
    // The press goes through the event system, so the canvas has to accept input first.
    map->CanvasIntractSet(true);
    Frames(1, 0.02);
    struct Case {
        int slot;
        int element;
        // The text id is 201 + the element: 0 gives 201 and 18 gives 219.
        std::string textID;  // of the item-skill table
    };
    for (const Case& c : {Case{0, 0, "201"}, Case{1, 18, "219"}}) {
        SCOPED_TRACE("element " + std::to_string(c.element));
        // Left over on purpose from another window; the press has to empty the list, or this tip
        // would appear under the element's description.
        FlavorWindow::TipsList = {"a tip from elsewhere"};
        const std::string path = std::string(kIconRootPath) + "MapElementIcon_" + std::to_string(c.slot);
        ASSERT_TRUE(engine::EventSystem::current()->PressButton(path));
        FlavorWindow& detail = *MainUI_Root::Required().flavorwindow;
        EXPECT_TRUE(detail.isOpen);
        EXPECT_EQ(detail.windowmode, FlavorWindow::WindowMode::Basic);
        EXPECT_EQ(detail.IconImage->sprite, map->MapElementIcon[static_cast<size_t>(c.element)]);
        EXPECT_EQ(detail.IconImage->rectTransform().sizeDelta(), engine::Vector2(128.0f, 128.0f));
        EXPECT_EQ(detail.FrameImage->color, ColorStorage::ElaseColor);
        EXPECT_EQ(detail.TitleText->text(), "[EN] Placeholder title " + c.textID);
        EXPECT_EQ(detail.FlavorText->text(), "[EN] Placeholder description " + c.textID);
        EXPECT_FALSE(detail.GetButton->activeSelf());
        EXPECT_TRUE(FlavorWindow::TipsList.empty());
        detail.FlavorWindow_Close();
        // 0.6 seconds for the window to finish closing before the next case opens it again.
        Frames(30, 0.02);
    }
}

}  // namespace
}  // namespace game

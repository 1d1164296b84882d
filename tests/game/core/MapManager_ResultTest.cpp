// The rewards of a cleared room by its kind, their charm modifiers, and the list and map that follow.
#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/MapManager.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/MiniPopUp.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

// Boots a run in a room of a chosen kind and checks what MapManager pays for it and which windows
// follow. BootRun stores the kind as the last selected room's type; a test then either calls the
// payout methods on holder directly, or sets isEnemyDestroyWait and steps frames until the list
// and the map come up. Item rolls depend on counters in the run record, so tests peek at the
// coming draws and work out the expected amounts from them. The scrap gamble rolls on the global
// generator instead, which its test seeds.
class RoomResultTest : public RecordsFixture {
protected:
    ~RoomResultTest() override {
        // The time scale is global and the pop-up and map leave it at 0, which would carry over
        // into the next test.
        engine::Time::SetTimeScale(1.0f);
        services.reset();
        runtime.reset();
    }
    void BootRun(int roomKind) {
        runtime.emplace();
        services.emplace(*runtime);
        RegisterGameScenes(runtime->scenes());
        ASSERT_TRUE(runtime->scenes().ActivateNow(kBootScene));
        runtime->Step();
        RemoveBootLoader();
        holder = MapManager::CreateInScene();
        engine::GameObject::Create("Player")->AddComponent<PlayerBase>()->SetEnabled(false);
        runtime->Step();
        ASSERT_TRUE(PlayerBase::Instance);
        // With every charm at 0 nothing modifies the payout, so a test switches on just the
        // indices it needs.
        PlayerBase::Instance->CharmList.assign(200, 0);
        GameSetting::Required().PrologueFrag = 10;
        // Element 0 adds no scrap bonus, so scrap amounts stay at their plain base unless a test
        // replaces the list.
        InGameDataManager::Required().AreaElement_List = {0};
        MapWindow::LastSelectedRoomStatus[RoomStatus::kRoomType] = roomKind;
    }
    // The next item-stream draws as the result will make them, the stream left where it was.
    std::vector<int> PeekItemDraws(const std::vector<std::pair<int, int>>& ranges) {
        InGameDataManager& run = InGameDataManager::Required();
        // A copy, because each GetItemRand call moves the counters on. Putting it back lets the
        // payout repeat the same draws, provided the ranges were given in the payout's own order.
        const auto counters = run.AddItemRand;
        std::vector<int> draws;
        for (auto [min, max] : ranges) {
            draws.push_back(ItemManager::Required().GetItemRand(min, max));
        }
        run.AddItemRand = counters;
        return draws;
    }
    void Steps(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            runtime->Step();
        }
    }

    // Built on the runtime, so it has to be reset before the runtime is.
    std::optional<engine::EngineServices> services;
    MapManager* holder = nullptr;
};

TEST_F(RoomResultTest, EachRoomKindPaysItsFactorOfTheSeededBases) {
    struct Case {
        int kind;
        float factor;  // crystals and scrap; 0 pays none
        float scrapFactor;
        int rows;  // without the elite's story-log row
    };
    const Case cases[] = {
        {0, 1.0f, 1.0f, 3}, {1, 1.3f, 1.3f, 4}, {2, 1.5f, 1.5f, 4},
        {3, 0.0f, 1.5f, 1}, {4, 0.0f, 0.0f, 0}, {10, 0.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BootRun(c.kind);
        InGameDataManager& run = InGameDataManager::Required();
        const bool paysCrystals = c.factor > 0.0f;
        // A paying room draws crystal, crystal, scrap and then the story-log roll; a room without
        // crystals draws its scrap first. The upper bounds are exclusive, so {8, 12} gives 8 to
        // 11.
        const std::vector<int> draws =
            paysCrystals ? PeekItemDraws({{8, 12}, {8, 12}, {30, 40}, {0, 100}}) : PeekItemDraws({{30, 40}});
        const int scrapBase = paysCrystals ? draws[2] : draws[0];
        // Which of the three levels the elite room raises is left open, so only their sum is
        // compared.
        const int statusBefore = run.StatusLv[0] + run.StatusLv[1] + run.StatusLv[2];

        const MapManager::ResultRows rows = holder->PayRoomRewards();

        // A roll of 50 still adds the row and 51 does not. The kind is tested first because rooms
        // without crystals have a single peeked draw and no draws[3].
        const int logRow = c.kind == 1 && draws[3] <= 50 ? 1 : 0;
        EXPECT_EQ(rows.texts.size(), static_cast<size_t>(c.rows + logRow));
        EXPECT_EQ(rows.icons.size(), rows.texts.size());
        EXPECT_EQ(run.ElementCrystal[0], paysCrystals ? static_cast<int>(draws[0] * c.factor) : 0);
        EXPECT_EQ(run.ElementCrystal[1], paysCrystals ? static_cast<int>(draws[1] * c.factor) : 0);
        // Fractions are dropped: a base of 35 at factor 1.5 pays 52, not 52.5 or 53.
        EXPECT_EQ(run.Scrap_Cursed, static_cast<int>(scrapBase * c.scrapFactor));
        EXPECT_EQ(run.StatusLv[0] + run.StatusLv[1] + run.StatusLv[2], statusBefore + (c.kind == 1 ? 1 : 0));
        // The balances are compared as totals, not differences, so each kind needs a newly booted
        // run.
        services.reset();
        runtime.reset();
    }
}

// Every page read but one: the draw must still find a block's last page, and a block of one page.
TEST_F(RoomResultTest, TheStoryLogDrawFindsTheLastPageOfABlockAndABlockOfOnePage) {
    struct Case {
        const char* name;
        int stage;
        int causality;
        int lockedPage;
        int page;  // the draw's answer
        int group;
    };
    const Case cases[] = {
        {"the first stage's only block", 0, 1, 14, 14, 0},
        {"a stage's second block", 5, 1, 115, 115, 9},
        {"the last block from difficulty 2", 6, 2, 201, 201, 18},
        {"the block of one page", 6, 6, 251, 251, 26},
        {"the block of one page below its difficulty", 6, 5, 251, MapManager::kNoGenesisLog, -1},
        {"the last page of all, at difficulty 8", 6, 8, 292, 292, 30},
        {"difficulty 7 does not reach it", 6, 7, 292, MapManager::kNoGenesisLog, -1},
    };
    BootRun(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int>& pages = UnlockManager::Required().FlavorLogStatus;
        // With a single unread page left, the answer does not depend on the random roll.
        std::fill(pages.begin(), pages.end(), 1);
        pages[static_cast<size_t>(c.lockedPage)] = 0;
        InGameDataManager::Required().StageID = c.stage;
        GameSetting::Required().CausalityLv = c.causality;
        // A miss does not write the group, so without this reset the 26 found by the one-page
        // block would still stand in the next case, which expects -1.
        holder->GenesisLogSpriteID = -1;
        EXPECT_EQ(holder->GetGenesisLogID(), c.page);
        EXPECT_EQ(holder->GenesisLogSpriteID, c.group) << "a miss leaves the group as it was";
    }
}

// Each base 8 to 11 with its bonus, floored by hand: 10 % takes 10 to 11, 50 % takes 11 to 16.
TEST_F(RoomResultTest, CrystalCharmsSetAndLowerTheBonusOfTheirElement) {
    struct Case {
        bool charm16;
        bool charm17;
        int element;
        std::array<int, 4> byBase;  // bases 8, 9, 10, 11
    };
    // Charm 16 gives element 0 a 50 % bonus and charm 17 takes 40 points off it; for element 1
    // they swap roles. Base 11 with both has 10 % left, 12.1, and pays 12; with charm 17 alone on
    // element 0 it is 6.6 and pays 6.
    const Case cases[] = {
        {false, false, 0, {8, 9, 10, 11}}, {true, false, 0, {12, 13, 15, 16}},
        {false, true, 0, {4, 5, 6, 6}},    {true, true, 0, {8, 9, 11, 12}},
        {true, true, 1, {8, 9, 11, 12}},   {false, true, 1, {12, 13, 15, 16}},
        {true, false, 2, {8, 9, 10, 11}},
    };
    BootRun(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.charm16 << c.charm17 << " element " << c.element);
        PlayerBase::Instance->CharmList[16] = c.charm16 ? 1 : 0;
        PlayerBase::Instance->CharmList[17] = c.charm17 ? 1 : 0;
        // Each GetCrystalCount call uses up a draw, so the base can differ from case to case and
        // is peeked anew.
        const int base = PeekItemDraws({{8, 12}})[0];
        // Stops the test before a base outside 8 to 11 could index past byBase.
        ASSERT_GE(base, 8);
        ASSERT_LE(base, 11);
        EXPECT_EQ(holder->GetCrystalCount(c.element), c.byBase[static_cast<size_t>(base - 8)]);
    }
}

// A 30 % area bonus on 30 to 39 floors by hand to 39 to 50; only elements 2 and 7 give it.
TEST_F(RoomResultTest, OnlyAreaElementsTwoAndSevenRaiseTheScrap) {
    // Indexed by base minus 30: 31 gives 40.3 and so 40, 39 gives 50.7 and so 50.
    constexpr int kBoosted[] = {39, 40, 41, 42, 44, 45, 46, 48, 49, 50};
    BootRun(0);
    for (int element : {1, 2, 3, 6, 7, 8}) {
        SCOPED_TRACE(element);
        InGameDataManager::Required().AreaElement_List = {element};
        const int base = PeekItemDraws({{30, 40}})[0];
        const bool boosted = element == 2 || element == 7;
        EXPECT_EQ(holder->GetScrapCursedCount(), boosted ? kBoosted[base - 30] : base);
    }
}

// The gamble loses the scrap when 50 is greater than the unseeded roll: 49 loses, 50 keeps.
TEST_F(RoomResultTest, TheScrapGambleLosesBelowFiftyAndTheGuardCharmCancelsIt) {
    BootRun(0);
    // Tries seeds from 1 upwards until the first roll is the wanted one. The loop has no other
    // end, so wanted must be a value that Range(0, 100) can return.
    auto seedRolling = [](int wanted) {
        for (int32_t seed = 1;; ++seed) {
            engine::Random probe(seed);
            if (probe.Range(0, 100) == wanted) {
                return seed;
            }
        }
    };
    struct Case {
        int roll;
        bool guard;
        bool paid;
    };
    // Roll 0 would lose, so being paid there shows the guard charm at work. Charm 102 turns the
    // gamble on and charm 96 guards against it.
    const Case cases[] = {{49, false, false}, {50, false, true}, {0, true, true}};
    PlayerBase::Instance->CharmList[102] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        PlayerBase::Instance->CharmList[96] = c.guard ? 1 : 0;
        const int base = PeekItemDraws({{30, 40}})[0];
        // Seeded right before the call, so that the gamble takes the generator's first roll.
        engine::Random::Global().InitState(seedRolling(c.roll));
        EXPECT_EQ(holder->GetScrapCursedCount(), c.paid ? base : 0);
    }
}

TEST_F(RoomResultTest, TheListStopsTimeAndTheMapOpensOnceThePopUpIsHidden) {
    BootRun(0);
    holder->isEnemyDestroyWait = true;
    Steps(2 * 60 + 3);
    MiniPopUp* popup = MainUI_Root::Required().minipopup_p();
    ASSERT_TRUE(popup->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(popup->PopText[0]->text().empty(), false);
    // Frames go on running at time scale 0, so a map that did not wait for the list would show up
    // here.
    Steps(3);
    EXPECT_FALSE(MainUI_Root::Required().mapwindow) << "the map waits for the list";
    // Moves the pop-up's clock past the early-tap limit by hand, so that the close below takes
    // effect at once.
    popup->TimeElapsed = MiniPopUp::kEarlyTapSeconds + 0.1f;
    popup->PopUpClose();
    EXPECT_FALSE(popup->isOpen);
    EXPECT_FALSE(MainUI_Root::Required().mapwindow) << "closing is not yet hidden";
    // Closing clears isOpen immediately, but the object stays active for some frames; the cap of
    // 60 keeps a pop-up that never hides from hanging the test.
    for (int frame = 0; frame < 60 && popup->gameObject().activeSelf(); ++frame) {
        runtime->Step();
    }
    ASSERT_FALSE(popup->gameObject().activeSelf());
    // The map opens in the frame after the pop-up is hidden, and time stays stopped from one
    // window to the other.
    runtime->Step();
    ASSERT_TRUE(MainUI_Root::Required().mapwindow);
    EXPECT_TRUE(MainUI_Root::Required().mapwindow->isOpen);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(RoomResultTest, AnItemRoomOpensTheMapWithoutAList) {
    BootRun(6);
    holder->isEnemyDestroyWait = true;
    Steps(2 * 60 + 3);
    // The pop-up may never have been created or may merely be inactive; both count as no list.
    EXPECT_FALSE(MainUI_Root::Required().minipopup &&
                 MainUI_Root::Required().minipopup->gameObject().activeSelf());
    ASSERT_TRUE(MainUI_Root::Required().mapwindow);
    EXPECT_TRUE(MainUI_Root::Required().mapwindow->isOpen);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(InGameDataManager::Required().Scrap_Cursed, 0);
}

}  // namespace
}  // namespace game

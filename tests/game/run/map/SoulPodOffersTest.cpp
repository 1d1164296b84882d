// The soul pod's offer groups: the codes and values each group offers after its draws on the run's
// seeded streams, the random reward by its roll, and what taking a choice does with the offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/AchieveManager.h"
#include "game/core/GameSetting.h"
#include "tests/game/run/map/SoulPodWindowFixture.h"

namespace game {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Drives a soul pod window through the fixture and compares the code and value pairs it stores for
// each choice with pairs written out or worked out here. Where an offer depends on chance, the
// expected draws run first on the live streams, the streams are put back, and the window then has
// to consume the same numbers in the same order. The later tests push choices and look at what is
// left: guns, achievement entries, status levels and the emptied stores. Loops that reuse one
// window close it and run some frames before the next case.
class SoulPodOffersTest : public SoulPodWindowFixture {
protected:
    // The offer of choice `choice` as pairs.
    Pairs Offer(int choice) {
        // An absent choice gives an empty list, the same result as a choice stored with no pairs,
        // so callers can compare with Pairs{} in both cases.
        Pairs pairs;
        const SoulPodWindow& shown = window();
        if (!shown.EventItemType_Dic.count(choice)) {
            return pairs;
        }
        const std::vector<int>& codes = shown.EventItemType_Dic.at(choice);
        const std::vector<int>& values = shown.EventItemID_Dic.at(choice);
        // The two stores run in parallel: the value at an index belongs to the code at that index.
        // Only the length of the code list is used, so the value list must be at least as long.
        for (size_t pair = 0; pair < codes.size(); ++pair) {
            pairs.emplace_back(codes[pair], values[pair]);
        }
        return pairs;
    }
    // Shows one choice of `group` and gives its offer.
    Pairs OfferOf(int group) {
        UseChoices({group});
        Open(2);
        return Offer(0);
    }
    // The same, giving also what `draws` gives on the streams as they stand when the offer is made.
    template <class Draws>
    std::pair<Pairs, decltype(std::declval<Draws>()())> OfferAndDraws(int group, Draws draws) {
        UseChoices({group});
        MakePod(2);
        // The snapshot is taken after the pod is made and before it is shown, so the expected
        // draws start from the state in which Show finds the streams. Without the restore, the
        // window would draw from further along and the two results would differ.
        const Streams before = SaveStreams();
        auto drawn = draws();
        RestoreStreams(before);
        Show(2);
        return {Offer(0), drawn};
    }
    void Close() {
        window().WindowClose();
        Frames(30);
    }

    // Draws as the groups make them, on streams restored afterwards, so each group's draws can be
    // worked out apart from the window.
    static int Charm(int rarity = 0, int legendary = 0, std::vector<int> removed = {}) {
        // The parameters here are in a different order from GetItemID, which takes the removed ids
        // before the legendary value.
        return items().GetItemID(0, rarity, removed, legendary);
    }
    static int Chip(int rarity = 0, std::vector<int> removed = {}) {
        return items().GetItemID(1, rarity, removed, 0);
    }
    static int Cursed() { return items().GetCursedCharmID({}); }
    static int Rand(int max) { return items().GetItemRand(0, max); }
    // 9999 is the id of a draw that found nothing. The offer then carries code 4 instead of the
    // charm code 0, but keeps 9999 as its value: the pair is {4, 9999}. The random reward differs,
    // see its test below.
    static int CharmCode(int id) { return id == 9999 ? 4 : 0; }
};

TEST_F(SoulPodOffersTest, GroupsWithoutDrawsOfferTheirFixedPairs) {
    // Group 56 offers the scrap held at the time of showing, so its expected {16, 0} holds only
    // with this set to zero.
    record().Scrap_Cursed = 0;
    const std::vector<std::pair<int, Pairs>> cases = {
        {4, {{4, 30}}},
        {5, {{5, 10}}},
        {6, {{6, 10}}},
        {7, {{7, 10}}},
        {8, {{8, 10}}},
        {9, {{9, 10}}},
        {10, {{10, 30}}},
        {11, {{11, 1}}},
        {12, {{12, 2}}},
        {13, {{13, 1}}},
        {14, {{14, 1}}},
        {17, {{17, 10}, {9, 10}}},
        {18, {{18, 10}, {8, 10}}},
        {25, {{25, 1}}},
        {26, {{26, 1}}},
        {27, {{20, 1}, {14, 1}}},
        {28, {{19, 2}, {14, 1}}},
        {36, {{16, 100}}},
        {42, {{15, 10}, {4, 10}}},
        {43, {{16, 75}, {900, 1}}},
        {44, {{11, 1}, {10, 50}}},
        {45, {{10, 100}}},
        {46, {{12, 2}}},
        {47, {{13, 1}, {12, 1}}},
        {48, {{10, 50}, {12, 1}}},
        {49, {{16, 75}, {13, 1}, {13, 1}}},
        {50, {{16, 50}, {11, 1}, {11, 1}}},
        {51, {{15, 80}, {11, 1}, {11, 1}}},
        {52, {{13, 1}, {11, 1}}},
        {53, {{10, 999}}},
        {54, {{28, 1}}},
        {55, {{16, 50}, {28, 1}}},
        {56, {{16, 0}, {29, 1}}},
        {57, {{4, 50}}},
        {58, {{4, 70}}},
        {59, {{8, 25}}},
        {60, {{9, 25}}},
        {64, {{30, 2}}},
        {65, {{31, 2}}},
        {66, {{32, 1}}},
        {67, {{33, 1}}},
        {70, {{4, 100}}},
        {500, {{500, 0}}},
        {502, {{502, 0}}},
        {504, {{504, 0}}},
        {999, {}},
        {71, {}},
        {499, {}},
        {505, {}},
        {-1, {}},
    };
    for (const auto& [group, pairs] : cases) {
        SCOPED_TRACE(group);
        // Numbers in the table with an empty list, such as 71 and 505, check that a group without
        // an offer gives no pairs.
        EXPECT_EQ(OfferOf(group), pairs);
        Close();
    }
}

TEST_F(SoulPodOffersTest, DrawingGroupsOfferWhatTheSeededStreamsGiveInTheOrderOfTheirCodes) {
    // Gives group 34 a known amount to offer, its {16, 120} below.
    record().Scrap_Cursed = 120;
    const std::vector<std::pair<int, std::function<Pairs()>>> cases = {
        {0,
         [] {
             const int c = Charm();
             return Pairs{{CharmCode(c), c}};
         }},
        {1,
         [] {
             // Here an empty chip draw switches to code 4, while the other chip groups below keep
             // code 1 whatever the draw gives.
             const int h = Chip();
             return Pairs{{CharmCode(h) == 4 ? 4 : 1, h}};
         }},
        {15,
         [] {
             const int c = Charm();
             return Pairs{{15, 33}, {CharmCode(c), c}};
         }},
        {16,
         [] {
             const int c = Charm();
             return Pairs{{16, 50}, {CharmCode(c), c}};
         }},
        {19,
         [] {
             const int c = Charm();
             return Pairs{{19, 2}, {CharmCode(c), c}};
         }},
        {20,
         [] {
             const int c = Charm();
             return Pairs{{20, 2}, {CharmCode(c), c}};
         }},
        {22,
         [] {
             // One draw serves both pairs, so they name the same status. Drawing once per pair
             // would use up an extra number and could give two different ones.
             const int s = Rand(3);
             return Pairs{{21, s}, {21, s}};
         }},
        {23,
         [] {
             // The charm is drawn before the chip. Swapping the two calls changes which numbers
             // each receives, so the order of these statements is part of the expectation.
             const int c = Charm();
             const int h = Chip();
             return Pairs{{CharmCode(c), c}, {1, h}};
         }},
        {24,
         [] {
             const int s = Rand(3);
             return Pairs{{16, 50}, {21, s}};
         }},
        {29,
         [] {
             // The draw picks the code rather than the value: a draw of 1 gives {26, 1} twice.
             const int g = 25 + Rand(2);
             return Pairs{{16, 50}, {g, 1}, {g, 1}};
         }},
        {30,
         [] {
             const int g = 25 + Rand(2);
             return Pairs{{27, 1}, {g, 1}};
         }},
        {31,
         [] {
             const int g = 25 + Rand(2);
             return Pairs{{15, 30}, {g, 1}};
         }},
        {32,
         [] {
             // The drawn number is added to code 8, so 0 offers {8, 30} and 1 offers {9, 30}.
             const int e = Rand(2);
             return Pairs{{8 + e, 30}};
         }},
        {33,
         [] {
             const int x = Cursed();
             return Pairs{{CharmCode(x), x}};
         }},
        {34,
         [] {
             const int c = Charm(1000, 1000);
             return Pairs{{16, 120}, {CharmCode(c), c}};
         }},
        {35,
         [] {
             const int x = Cursed();
             const int c = Charm();
             // The first charm is passed as removed, so the second draw cannot return it. The
             // cursed charm drawn before them is not excluded.
             const int d = Charm(0, 0, {c});
             return Pairs{{CharmCode(x), x}, {CharmCode(c), c}, {CharmCode(d), d}};
         }},
        {37,
         [] {
             const int x = Cursed();
             const int c = Charm();
             // The cursed charm has a fixed code 0 here, unlike groups 33 and 35, which send it
             // through CharmCode.
             return Pairs{{0, x}, {CharmCode(c), c}};
         }},
        {38,
         [] {
             const int h = Chip(33);
             return Pairs{{1, h}};
         }},
        {39,
         [] {
             const int c = Charm(33);
             return Pairs{{CharmCode(c), c}};
         }},
        {40,
         [] {
             const int h = Chip();
             const int i = Chip(0, {h});
             return Pairs{{16, 50}, {1, h}, {1, i}};
         }},
        {41,
         [] {
             const int x = Cursed();
             const int h = Chip(200);
             return Pairs{{0, x}, {1, h}};
         }},
        {61,
         [] {
             const int c = Charm(100);
             return Pairs{{CharmCode(c), c}};
         }},
        {62,
         [] {
             const int h = Chip(100);
             return Pairs{{1, h}};
         }},
    };
    for (const auto& [group, expected] : cases) {
        SCOPED_TRACE(group);
        // OfferAndDraws calls the lambda before the window shows the group, so the expected pairs
        // cannot be influenced by the window's own draws.
        const auto [offer, drawn] = OfferAndDraws(group, expected);
        EXPECT_EQ(offer, drawn);
        Close();
    }
}

TEST_F(SoulPodOffersTest, GunGroupsOfferANewGunOfTheirElementAndId) {
    struct Case {
        int group;
        int code;   // -1: the element is drawn first
        int gunId;  // -1: any
    };
    for (const Case c : {Case{2, 2, -1}, Case{3, 3, -1}, Case{68, 2, 3}, Case{69, 3, 26}, Case{63, -1, -1}}) {
        SCOPED_TRACE(c.group);
        // With a fixed code the lambda draws nothing. For group 63 it makes the element draw,
        // which has to be the first one the window makes on that stream for the codes to agree.
        const auto [offer, code] = OfferAndDraws(c.group, [&] { return c.code >= 0 ? c.code : 2 + Rand(2); });
        ASSERT_EQ(offer.size(), 1u);
        EXPECT_EQ(offer[0].first, code);
        const auto& guns = window().EventGun_Dic.at(0);
        ASSERT_EQ(guns.size(), 1u);
        const GunsStatus* gun = guns[0]->GetComponent<GunsStatus>();
        EXPECT_EQ(offer[0].second, gun->GunID);
        // Codes 2 and 3 map to gun types 0 and 1, hence the subtraction.
        EXPECT_EQ(static_cast<int>(gun->guntype), code - 2);
        if (c.gunId >= 0) {
            EXPECT_EQ(gun->GunID, c.gunId);
        }
        // While it is merely on offer, the gun object hangs under the window's own root. Taking it
        // moves it to the heroine, as a later test checks.
        EXPECT_EQ(guns[0]->transform().parent(), &window().GunObjRoot->transform());
        Close();
    }
}

TEST_F(SoulPodOffersTest, TheStatusGroupNamesTheChoicesStatusAndAFourthChoiceOffersNothing) {
    UseChoices({21, 21, 21, 21});
    // Clearing just before opening keeps earlier lines out of the count made below.
    logLines.clear();
    Open(2);
    EXPECT_EQ(Offer(0), (Pairs{{21, 0}}));
    // The same group is used in all four slots, so the differing values come from the position of
    // the choice: slot 1 offers status 1.
    EXPECT_EQ(Offer(1), (Pairs{{21, 1}}));
    EXPECT_EQ(Offer(2), (Pairs{{21, 2}}));
    EXPECT_EQ(Offer(3), Pairs{});
    // The fourth choice has to be reported exactly once, so neither silence nor a repeated message
    // passes.
    EXPECT_EQ(
        std::count_if(logLines.begin(), logLines.end(),
                      [](const std::string& line) { return line.find("choice 3") != std::string::npos; }),
        1);
    EXPECT_TRUE(Previews(*Choices().at(3)).empty());
}

TEST_F(SoulPodOffersTest, TheAllScrapGroupsTakeWhatIsHeldWhenShownEvenNothing) {
    for (int held : {0, 1, 250}) {
        SCOPED_TRACE(held);
        record().Scrap_Cursed = held;
        UseChoices({34, 56});
        Open(2);
        // The amount changes after the window is open. With 250 held at showing, the record now
        // says 290 and both offers must still say 250, which proves that the value was fixed when
        // shown.
        record().Scrap_Cursed = held + 40;
        EXPECT_EQ(Offer(0).at(0), (std::pair{16, held}));
        EXPECT_EQ(Offer(1).at(0), (std::pair{16, held}));
        Close();
    }
}

TEST_F(SoulPodOffersTest, TwoCharmsOrTwoChipsOfOneChoiceNeverRepeat) {
    for (int start = 0; start < 40; ++start) {
        SCOPED_TRACE(start);
        // Moves the item counter to a new value for each round, 0, 7, 14 and so on up to 273, so
        // the no-repeat rule is tried on forty different draws.
        record().AddItemRand[ItemManager::kItemCounter] = start * 7;
        UseChoices({35, 40});
        Open(2);
        const Pairs charms = Offer(0);
        const Pairs chips = Offer(1);
        // Index 0 is the cursed charm in group 35 and the scrap in group 40, so the two items to
        // compare sit at 1 and 2. If the first draw found nothing, the second may find nothing
        // too, and equal 9999s are no repeat.
        if (charms[1].second != 9999) {
            EXPECT_NE(charms[1].second, charms[2].second);
        }
        if (chips[1].second != 9999) {
            EXPECT_NE(chips[1].second, chips[2].second);
        }
        Close();
    }
}

TEST_F(SoulPodOffersTest, GroupSixtyOneGrantsItsAchievementOnShowingOnlyInEvent463) {
    std::vector<int>& achievements = GameSetting::Required().AchieveStatus;
    // Events 462 and 464 are the neighbours of 463, so a range check in place of an exact match
    // would fail.
    for (const auto& [event, granted] : {std::pair{463, 1}, std::pair{462, 0}, std::pair{464, 0}}) {
        SCOPED_TRACE(event);
        // The entry outlives a round, so it is reset here; otherwise the grant from 463 would
        // still be set when 462 is tried.
        achievements.at(34) = 0;
        UseChoices({61, 999});
        // The pod is built by hand because the event id has to be set before the pod is opened and
        // its choices loaded.
        pod = &MakeObject(AccessObject::AccessType::SoulPod);
        pod->EventID = {event};
        hub().SoulPodOpen(pod);
        window().EventList_Load(2);
        EXPECT_EQ(achievements.at(34), granted);
        // Picks the second choice, group 999, which offers nothing. The entry must stay as showing
        // left it, so the grant depends neither on taking group 61 nor on the pick.
        Choices().at(1)->ButtonPush();
        EXPECT_EQ(achievements.at(34), granted) << "whatever is then picked";
        Frames(30);
    }
}

TEST_F(SoulPodOffersTest, TakingOneOfTwoGunOffersDestroysTheOtherGun) {
    UseChoices({2, 3});
    Open(2);
    // References are copied out before the push, because the push empties the gun store and the
    // objects could not be reached through it afterwards.
    const engine::Ref<engine::GameObject> taken = window().EventGun_Dic.at(0).at(0);
    const engine::Ref<engine::GameObject> other = window().EventGun_Dic.at(1).at(0);
    EXPECT_NE(taken.get(), other.get());
    Choices().at(0)->ButtonPush();
    EXPECT_TRUE(window().EventGun_Dic.empty());
    // The destroyed gun's reference is checked after a frame has run, not straight after the push.
    Frames(1);
    EXPECT_FALSE(other);
    // Asserted rather than expected, since the next lines dereference it.
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->transform().parent(), &heroine().GunHolder[0]->transform());
    EXPECT_EQ(heroine().GunsStatus[0].get(), taken->GetComponent<GunsStatus>());
}

TEST_F(SoulPodOffersTest, TheRandomRewardFollowsItsBandsOnTheirEdges) {
    struct Case {
        int roll;
        std::function<std::pair<int, int>()> expected;
    };
    auto fixed = [](int code, int value) { return [code, value] { return std::pair{code, value}; }; };
    auto cursed = [] {
        const int x = Cursed();
        return std::pair{0, x};
    };
    // The random reward uses code 22 for a status, where the status groups use 21.
    auto status = [] { return std::pair{22, Rand(3)}; };
    auto charm = [] {
        const int c = Charm();
        // A draw that finds nothing is replaced as a whole by {4, 75}, so the 9999 does not reach
        // the reward.
        return c == 9999 ? std::pair{4, 75} : std::pair{0, c};
    };
    auto chip = [] {
        const int h = Chip();
        return h == 9999 ? std::pair{4, 75} : std::pair{1, h};
    };
    // Both ends of each band are listed: 1 and 19 for the status, 20 and 29 for the charm. Roll 0
    // is a band of its own, and the chip has two bands, 30 to 39 and 55 to 69.
    const std::vector<Case> cases = {
        {0, cursed},        {1, status},        {19, status},        {20, charm},         {29, charm},
        {30, chip},         {39, chip},         {40, fixed(11, 1)},  {49, fixed(11, 1)},  {50, fixed(13, 1)},
        {54, fixed(13, 1)}, {55, chip},         {69, chip},          {70, fixed(25, 1)},  {74, fixed(25, 1)},
        {75, fixed(26, 1)}, {79, fixed(26, 1)}, {80, fixed(10, 50)}, {89, fixed(10, 50)}, {90, fixed(12, 1)},
        {99, fixed(12, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        // The expected draw and RandomReward must start from the same stream state. The streams
        // then stay advanced, so the next case begins from a new position.
        const Streams before = SaveStreams();
        const std::pair<int, int> expected = c.expected();
        RestoreStreams(before);
        EXPECT_EQ(SoulPodWindow::RandomReward(c.roll), expected);
    }
}

TEST_F(SoulPodOffersTest, ARandomRewardWhoseDrawFindsNothingBecomes75CursedScrap) {
    // The run is given charms 100 to 114 and nothing else, which leaves the cursed draw of roll 0
    // with no charm to return.
    record().ItemMods.clear();
    for (int charm = 100; charm <= 114; ++charm) {
        record().ItemMods.push_back(charm);
    }
    // The record was edited directly, so the heroine's charm list is reloaded before the draw.
    heroine().CharmListReload();
    EXPECT_EQ(SoulPodWindow::RandomReward(0), (std::pair{4, 75}));
}

TEST_F(SoulPodOffersTest, TakingAChoiceAppliesOnlyItsOwnOfferAndEmptiesTheStores) {
    // Starting from zero makes the result readable: choice 1 offers {21, 1}, so the second level
    // alone rises, giving {0, 1, 0}.
    record().StatusLv = {0, 0, 0};
    UseChoices({21, 21, 21});
    Open(2);
    Choices().at(1)->ButtonPush();
    EXPECT_EQ(record().StatusLv, (std::array<int, 3>{0, 1, 0}));
    // Checked with no frame in between, so the stores must be emptied within the push itself,
    // including the offers of the two choices not taken.
    EXPECT_TRUE(window().EventItemType_Dic.empty());
    EXPECT_TRUE(window().EventItemID_Dic.empty());
    EXPECT_FALSE(window()._miniPopStringList.empty());
    EXPECT_FALSE(PopUpText().empty());
}

}  // namespace
}  // namespace game

// Applying event item pairs through the soul-pod window: every code's effect on the run, its result
// line and icon and the strip icon it grows; the codes that do nothing; the gun hand-over; the
// cursed-charm removals; the modification reroll with its draw that finds nothing; the key items and
// the rule that turns a failed draw into cursed scrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GunModsStatus.h"
#include "game/core/ItemManager.h"
#include "game/core/TokenStatus.h"
#include "game/run/map/EventItemType.h"
#include "game/run/map/SoulPodWindow.h"
#include "game/ui/hub/PauseWindow_Root.h"
#include "tests/game/run/map/EventItemTypeFixture.h"

namespace game {
namespace {

constexpr engine::Vector2 kRestingIconSize{32.0f, 32.0f};
// Twice the resting size on each side, which is how the tests recognise the icon that a pair has
// made grow.
constexpr engine::Vector2 kPulsedIconSize{64.0f, 64.0f};
// Matches no strip index, so ExpectPulse then requires every icon to be at its resting size.
constexpr int kNoPulse = -1;
// The index in StoryFragList that the key items must set while the run is in this phase.
constexpr int kStoryPhase = 2;
constexpr int kPlainCharm = 5;
constexpr int kChip = 3;

class EventItemTypeTest : public EventItemTypeFixture {
protected:
    EventItemTypeTest() {
        engine::GameObject* object = engine::GameObject::Create("SoulPodWindow");
        // Kept inactive, so the strip's icons stay at the size a pair gives them.
        object->SetActive(false);
        window = object->AddComponent<SoulPodWindow>();
        // The strip must have all its icons before any pair is applied, since a pair resizes an
        // icon by its index here: 0 and 1 for the crystals, 2 for cursed scrap, 3 for life and 4
        // for shields.
        for (int icon = 0; icon < SoulPodWindow::kStripIcons; ++icon) {
            engine::GameObject* child = engine::GameObject::Create("Icon" + std::to_string(icon), object);
            window->IconRect.push_back(&engine::RectTransform::Of(*child));
        }
        // Offered guns wait under this object until a gun code moves one to the heroine.
        window->GunObjRoot = engine::GameObject::Create("GunObjRoot", object);
        SetBaseline();
    }

    // Known amounts of everything a pair may change, and empty result lists.
    void SetBaseline() {
        record().Scrap_Cursed = 100;
        record().ElementCrystal = {100, 100};
        record().AddLv_MaxLife = 2;
        record().AddLv_MaxShieldCount = 3;
        record().AddLv_ElementValue = {0, 0, 0};
        record().StatusLv = {0, 0, 0};
        record().ItemMods.clear();
        record().StoryFragID = kStoryPhase;
        // Her charm flags are rebuilt from ItemMods, so this has to follow the clear, or flags
        // from an earlier pair would remain.
        heroine().CharmListReload();
        record().Life = 50;
        record().ShieldCount = 2;
        TokenStatus& tokens = TokenStatus::Required();
        tokens.Scrap_Pure = 100;
        tokens.Core_Pure = 100;
        tokens.Core_Unstable = 100;
        Gun(0).UpgradeLv = 0;
        Gun(1).UpgradeLv = 0;
        std::fill(UnlockManager::Required().StoryFragList.begin(),
                  UnlockManager::Required().StoryFragList.end(), 0);
        // Each pair adds to these lists and none clears them, so without this the results of
        // earlier pairs would be counted again.
        window->_miniPopStringList.clear();
        window->_miniPopSpriteList.clear();
        // The window is inactive and does not shrink its icons again, so a grown icon would still
        // be large for the next pair.
        for (const engine::Ref<engine::RectTransform>& icon : window->IconRect) {
            icon->SetSizeDelta(kRestingIconSize);
        }
    }

    // The choice matters only to the gun codes, which use it to find the gun offered under that
    // choice in EventGun_Dic.
    void Apply(int code, int value, int choice = 0) { window->GetEventItem(code, value, choice); }
    const std::vector<std::string>& Lines() const { return window->_miniPopStringList; }
    const std::vector<std::string>& Icons() const { return window->_miniPopSpriteList; }
    std::string Red(const std::string& text) const { return window->_colorRed + text + window->_colorEnd; }
    std::string Gained() const { return Text(29) + ":"; }

    // Checks the whole strip and not just the expected icon, so a pair that also enlarges another
    // one fails.
    void ExpectPulse(int pulsed, const std::string& label) const {
        for (int icon = 0; icon < SoulPodWindow::kStripIcons; ++icon) {
            EXPECT_EQ(window->IconRect[static_cast<size_t>(icon)]->sizeDelta(),
                      icon == pulsed ? kPulsedIconSize : kRestingIconSize)
                << label << " strip icon " << icon;
        }
    }

    // A gun made for an offer, waiting under the window as the offers leave it.
    engine::GameObject& OfferGun(int choice, int element, int gunID) {
        engine::GameObject* gun = ItemManager::Required().GetRandomGun(element, 0, 0, gunID);
        EXPECT_NE(gun, nullptr);
        gun->transform().SetParent(&window->GunObjRoot->transform(), false);
        // Registered under the choice as well as parented, because the gun code looks the gun up
        // by choice. A gun that only hung under the root would not be found.
        window->EventGun_Dic[choice].push_back(gun);
        return *gun;
    }

    // Returns the ids from 0 to count - 1 in ascending order, so the argument is how many ids to
    // produce: 48 gives 0 to 47.
    static std::vector<int> AllModsBut(int count) {
        std::vector<int> mods(static_cast<size_t>(count));
        std::iota(mods.begin(), mods.end(), 0);
        return mods;
    }

    SoulPodWindow* window = nullptr;
};

// One pair and what it must leave behind. The effect is read after the pair has been applied to
// the baseline, so its numbers are baseline plus or minus the change. The pulse is a strip index
// or kNoPulse.
struct PairCase {
    int code;
    int value;
    std::function<bool()> effect;
    std::string line;
    std::string icon;
    int pulse;
};

TEST_F(EventItemTypeTest, EveryCodeAppliesItsEffectThenOneLineOneIconAndItsPulse) {
    // With the baseline of 100, code 4 with 30 gives 130, and code 16 with 40 gives 60. Life
    // starts at 50, so a gain of 20 gives 70, a cost of 30 gives 20, and a cost of 50 stops at 1.
    const std::vector<PairCase> cases = {
        {4, 30, [] { return record().Scrap_Cursed == 130; }, Gained() + Text(54) + " x30", ItemIcon(5), 2},
        {5, 7, [] { return TokenStatus::Required().Scrap_Pure == 107; }, Gained() + Text(55) + " x7",
         ItemIcon(6), kNoPulse},
        {6, 8, [] { return TokenStatus::Required().Core_Pure == 108; }, Gained() + Text(56) + " x8",
         ItemIcon(7), kNoPulse},
        {7, 9, [] { return TokenStatus::Required().Core_Unstable == 109; }, Gained() + Text(97) + " x9",
         ItemIcon(8), kNoPulse},
        {8, 11, [] { return record().ElementCrystal[0] == 111 && record().ElementCrystal[1] == 100; },
         Gained() + Text(57) + " x11", ItemIcon(2), 0},
        {9, 12, [] { return record().ElementCrystal[1] == 112 && record().ElementCrystal[0] == 100; },
         Gained() + Text(58) + " x12", ItemIcon(3), 1},
        {10, 20, [] { return record().Life == 70; }, Text(100) + "20" + Text(101), ItemIcon(0), 3},
        // One level whatever the value: ten more maximum life, healed at once.
        {11, 5, [] { return record().AddLv_MaxLife == 3 && record().Life == 60; }, ExpandedText(102),
         ItemIcon(11), 3},
        {12, 1, [] { return record().ShieldCount == 3; }, Text(103) + " x1", ItemIcon(10), 4},
        {13, 5, [] { return record().AddLv_MaxShieldCount == 4; }, Text(104), ItemIcon(9), 4},
        {14, 0,
         [] {
             // Code 14 raises the first two elements together. Codes 25 and 26 further down raise
             // just one of them each, and the value plays no part in any of the three.
             return record().AddLv_ElementValue == std::vector<int>{1, 1, 0};
         },
         ExpandedText(105), ItemIcon(4), kNoPulse},
        {15, 30, [] { return record().Life == 20; }, "30" + Text(106), ItemIcon(0), 3},
        // A life cost never takes the last life point.
        {15, 50, [] { return record().Life == 1; }, "50" + Text(106), ItemIcon(0), 3},
        {16, 40, [] { return record().Scrap_Cursed == 60; }, Red(Text(107)) + ":" + Text(54) + " x40",
         ItemIcon(5), 2},
        {17, 40, [] { return record().ElementCrystal[0] == 60; }, Red(Text(107)) + ":" + Text(57) + " x40",
         ItemIcon(2), 0},
        {18, 40, [] { return record().ElementCrystal[1] == 60; }, Red(Text(107)) + ":" + Text(58) + " x40",
         ItemIcon(3), 1},
        // Two levels shown as 2 x 10 life points.
        {19, 2, [] { return record().AddLv_MaxLife == 0; }, Text(108) + "20" + Red(Text(109)), ItemIcon(11),
         3},
        {20, 2, [] { return record().AddLv_MaxShieldCount == 1; }, Text(110) + "2" + Red(Text(109)),
         ItemIcon(9), 4},
        {21, 1,
         [] {
             // Here the value is not an amount but the index of the status to raise by one level.
             // Code 22 treats its value the same way.
             return record().StatusLv == std::array<int, 3>{0, 1, 0};
         },
         Text(121) + ":" + sheets().GetZorizaStatusText(1, true), Sprite(catalogue().ZorizaStatusIcon, 1),
         kNoPulse},
        {22, 2,
         [] {
             return record().StatusLv == std::array<int, 3>{0, 0, 1};
         },
         Text(121) + ":" + sheets().GetZorizaStatusText(2, true), Sprite(catalogue().ZorizaStatusIcon, 2),
         kNoPulse},
        {25, 0,
         [] {
             return record().AddLv_ElementValue == std::vector<int>{1, 0, 0};
         },
         ExpandedText(105), ItemIcon(13), kNoPulse},
        {26, 0,
         [] {
             return record().AddLv_ElementValue == std::vector<int>{0, 1, 0};
         },
         ExpandedText(105), ItemIcon(14), kNoPulse},
        // Exactly one shield, though the line shows the value.
        {27, 3, [] { return record().ShieldCount == 1; }, Text(75) + "3" + Red(Text(107)), ItemIcon(10), 4},
        {30, 2, [] { return Gun(0).UpgradeLv == 2 && Gun(1).UpgradeLv == 0; },
         Text(117) + ":" + sheets().GetGunName(0, kRedGunID, 0, 2), ItemIcon(17), kNoPulse},
        {31, 1, [] { return Gun(1).UpgradeLv == 1 && Gun(0).UpgradeLv == 0; },
         Text(117) + ":" + sheets().GetGunName(1, kBlueGunID, 0, 1), ItemIcon(18), kNoPulse},
        {0, kPlainCharm,
         [] {
             // A charm must reach both the run record and the heroine's flags. Either one alone
             // would let the two drift apart.
             return record().ItemMods == std::vector<int>{kPlainCharm} &&
                    heroine().CharmList[kPlainCharm] == 1;
         },
         Gained() + sheets().GetCharmText(kPlainCharm, true), Sprite(catalogue().SelkaCharm, kPlainCharm),
         kNoPulse},
    };
    for (const PairCase& pair : cases) {
        // The lambdas compare absolute amounts, so each pair has to start from the same values.
        SetBaseline();
        const std::string label =
            "pair (" + std::to_string(pair.code) + ", " + std::to_string(pair.value) + ")";
        Apply(pair.code, pair.value);
        EXPECT_TRUE(pair.effect()) << label;
        EXPECT_EQ(Lines(), std::vector<std::string>{pair.line}) << label;
        EXPECT_EQ(Icons(), std::vector<std::string>{pair.icon}) << label;
        ExpectPulse(pair.pulse, label);
    }
}

TEST_F(EventItemTypeTest, AChipGoesToTheCompanion) {
    engine::GameObject& chips = *ZorizaBase::Required().GunsRoot;
    // Counted first because the companion may already carry chips, so only the growth by one is
    // checked.
    const size_t before = chips.children().size();
    Apply(1, kChip);
    EXPECT_EQ(chips.children().size(), before + 1);
    EXPECT_EQ(Lines(), std::vector<std::string>{Gained() + sheets().GetChipText(kChip, 0)});
    EXPECT_EQ(Icons(), std::vector<std::string>{Sprite(catalogue().ZorizaTip, kChip)});
    ExpectPulse(kNoPulse, "chip");
}

TEST_F(EventItemTypeTest, EmptyAndUnknownCodesChangeNothingAndLeaveNoLine) {
    // Covers the unused codes 23 and 24, the neighbours of the valid ranges (34 after the rerolls,
    // 499 and 505 around the key items), the marker for no item left, and both ends of int, where
    // arithmetic on the code could overflow.
    for (int code : {23, 24, 900, -1, 34, 499, 505, kNoItemLeft, std::numeric_limits<int>::min(),
                     std::numeric_limits<int>::max()}) {
        SetBaseline();
        Apply(code, 5);
        EXPECT_TRUE(Lines().empty()) << code;
        EXPECT_TRUE(Icons().empty()) << code;
        EXPECT_EQ(record().Scrap_Cursed, 100) << code;
        EXPECT_EQ(record().Life, 50) << code;
        EXPECT_TRUE(record().ItemMods.empty()) << code;
        ExpectPulse(kNoPulse, std::to_string(code));
    }
}

TEST_F(EventItemTypeTest, PairsNamingNothingAreRefusedWithALogLine) {
    const int charms = catalogue().CharmCount();
    const int chips = catalogue().ChipCount();
    // Each value lies just outside its list: -1, the catalogue's count, or 3 for the three
    // statuses. A valid index runs from 0 to the count minus 1.
    for (auto [code, value] : std::vector<std::pair<int, int>>{
             {0, -1}, {0, charms}, {1, -1}, {1, chips}, {21, -1}, {21, 3}, {22, 3}}) {
        SetBaseline();
        // Emptied for each pair, so that a line found afterwards was written by this refusal.
        logLines.clear();
        Apply(code, value);
        EXPECT_TRUE(Lines().empty()) << code << "/" << value;
        EXPECT_TRUE(record().ItemMods.empty()) << code << "/" << value;
        EXPECT_EQ(record().StatusLv, (std::array<int, 3>{0, 0, 0})) << code << "/" << value;
        EXPECT_FALSE(logLines.empty()) << code << "/" << value;
    }
    // The last charm and the last status are there.
    Apply(0, charms - 1);
    Apply(21, 2);
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(EventItemTypeTest, ResultsKeepTheOrderOfApplicationAcrossPairs) {
    Apply(4, 10);
    // A code that does nothing sits between two that work, and it must not leave even an empty
    // entry, or lines and icons would shift.
    Apply(23, 0);
    Apply(12, 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{Gained() + Text(54) + " x10", Text(103) + " x1"}));
    EXPECT_EQ(Icons(), (std::vector<std::string>{ItemIcon(5), ItemIcon(10)}));
}

TEST_F(EventItemTypeTest, AGunCodeLeavesExactlyTheOfferedGunUnderTheHolder) {
    for (int slot : {0, 1}) {
        SetBaseline();
        // Not the default choice 0, so the gun is found only if Apply's choice is really used for
        // the lookup.
        constexpr int kChoice = 2;
        constexpr int kOfferedID = 2;
        engine::GameObject& offered = OfferGun(kChoice, slot, kOfferedID);
        GunsStatus* status = offered.GetComponent<GunsStatus>();
        // Marks the offered gun. The result line must show level 1, which a gun newly made from
        // the same id would not have.
        status->UpgradeLv = 1;
        // Code 2 serves slot 0 and code 3 serves slot 1, so the slot is added to the first code.
        Apply(2 + slot, kOfferedID, kChoice);
        // Gives the replaced gun a frame to leave the holder before its children are counted.
        Frames(1);
        engine::GameObject& holder = *heroine().GunHolder[static_cast<size_t>(slot)];
        ASSERT_EQ(holder.children().size(), 1u) << slot;
        EXPECT_EQ(holder.children().front(), &offered) << slot;
        EXPECT_EQ(heroine().GunsStatus[static_cast<size_t>(slot)].get(), status) << slot;
        EXPECT_EQ(Lines(), std::vector<std::string>{Gained() + sheets().GetGunName(slot, kOfferedID, 0, 1)});
        EXPECT_EQ(Icons(), std::vector<std::string>{""}) << "an empty icon keeps the lists in step";
        // The next slot offers under the same choice, and OfferGun appends. The gun already handed
        // over would otherwise still be first in that list.
        window->EventGun_Dic.clear();
    }
}

TEST_F(EventItemTypeTest, AGunCodeWithoutItsOfferedGunKeepsTheHeroinesGun) {
    // The only offer is under choice 1, while the pair is applied with choice 0. The lookup must
    // come back empty and not fall back on another choice's gun.
    OfferGun(1, 0, 2);
    GunsStatus& before = Gun(0);
    logLines.clear();
    Apply(2, 4, 0);
    Frames(1);
    EXPECT_EQ(&Gun(0), &before);
    EXPECT_EQ(heroine().GunHolder[0]->children().size(), 1u);
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(logLines.empty());
}

TEST_F(EventItemTypeTest, RemovingACursedCharmTakesOneHeldCursedCharm) {
    // Charm 100 is held twice, so the test also shows that one copy goes and not every copy of the
    // drawn charm.
    record().ItemMods = {100, kPlainCharm, 103, 100};
    heroine().CharmListReload();
    Apply(28, 0);
    const std::vector<int>& held = record().ItemMods;
    ASSERT_EQ(held.size(), 3u);
    // Which charm goes is left to the draw, so it is worked out from the rest: a single 100 left
    // means a 100 was taken, and two left mean it was 103.
    const int removed = std::count(held.begin(), held.end(), 100) == 1 ? 100 : 103;
    EXPECT_EQ(std::count(held.begin(), held.end(), kPlainCharm), 1);
    EXPECT_EQ(std::count(held.begin(), held.end(), 100) + std::count(held.begin(), held.end(), 103), 2);
    EXPECT_EQ(Lines(), std::vector<std::string>{sheets().GetCharmText(removed, true) + " => " + Text(518)});
    EXPECT_EQ(Icons(), std::vector<std::string>{Sprite(catalogue().SelkaCharm, removed)});
    // The flag of 103 drops only if that charm was the one removed. Reading it also shows that the
    // heroine's flags were reloaded.
    EXPECT_EQ(heroine().CharmList[103], removed == 103 ? 0 : 1);
}

TEST_F(EventItemTypeTest, RemovingAllCursedCharmsTakesEachHeldOneAndKeepsTheRest) {
    // Both copies of 100 must go, as must 103 and 114. Erasing while walking the list could skip
    // the neighbour of an erased entry, which the adjacent cursed charms at the end of the run
    // would reveal.
    record().ItemMods = {100, kPlainCharm, 103, 100, 114, 115};
    heroine().CharmListReload();
    Apply(29, 0);
    EXPECT_EQ(record().ItemMods, (std::vector<int>{kPlainCharm, 115})) << "115 is past the cursed charms";
    EXPECT_EQ(heroine().CharmList[100], 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{Text(522)});
    EXPECT_EQ(Icons(), std::vector<std::string>{ItemIcon(15)});
}

TEST_F(EventItemTypeTest, CursedCharmRemovalsRefreshThePauseWindowsCharmIcons) {
    for (int code : {28, 29}) {
        SetBaseline();
        PauseWindow_Root* pause = hub().pausewindow_p();
        ASSERT_NE(pause, nullptr);
        // Emptied first, so the expected single entry can only come from a refresh made by the
        // removal.
        pause->SelkaIcon_InstantID.clear();
        // Only one cursed charm is held, so the random removal and the full one must end with the
        // same list.
        record().ItemMods = {kPlainCharm, 104};
        heroine().CharmListReload();
        Apply(code, 0);
        EXPECT_EQ(pause->SelkaIcon_InstantID, std::vector<int>{kPlainCharm}) << code;
    }
}

TEST_F(EventItemTypeTest, CursedCharmRemovalsWithNoneHeldReportItAndChangeNothing) {
    for (int code : {28, 29}) {
        SetBaseline();
        // 99 and 115 are the ids directly outside the cursed charms, which run from 100 to 114, so
        // an error of one at either end would remove one of them.
        record().ItemMods = {kPlainCharm, 99, 115};
        Apply(code, 0);
        EXPECT_EQ(record().ItemMods, (std::vector<int>{kPlainCharm, 99, 115})) << code;
        EXPECT_EQ(Lines(), std::vector<std::string>{Text(517)}) << code;
        EXPECT_EQ(Icons(), std::vector<std::string>{ItemIcon(12)}) << code;
    }
}

TEST_F(EventItemTypeTest, AModificationRerollDrawsAsManyModsWithALineEach) {
    for (int slot : {0, 1}) {
        SetBaseline();
        GunsStatus& gun = Gun(slot);
        gun.GunMods.clear();
        for (int mod : {1, 2, 3}) {
            gun.GunMods.push_back(mod);
        }
        // Code 32 rerolls the gun in slot 0 and code 33 the one in slot 1. The draw is random, so
        // the test checks the count, the absence of repeats and the flags, not particular mods.
        Apply(32 + slot, 0);
        ASSERT_EQ(gun.GunMods.size(), 3u) << slot;
        std::vector<std::string> lines;
        // The expected lines are built from the gun's new list, so they also fix the order: one
        // line per mod, in the order the gun holds them.
        for (int mod : gun.GunMods) {
            lines.push_back(sheets().GetGunModText(mod, false));
            // ActiveGunMods is indexed by mod id, not by position in GunMods, and must be brought
            // up to date along with the list.
            EXPECT_EQ(gun.ActiveGunMods[static_cast<size_t>(mod)], 1) << slot << " mod " << mod;
        }
        EXPECT_EQ(std::set<int>(gun.GunMods->begin(), gun.GunMods->end()).size(), 3u) << "no mod twice";
        EXPECT_EQ(Lines(), lines) << slot;
        EXPECT_EQ(Icons(), std::vector<std::string>(3, ItemIcon(19 + slot))) << slot;
    }
}

TEST_F(EventItemTypeTest, AModificationRerollOfAGunWithoutModsSaysSo) {
    Gun(0).GunMods.clear();
    Apply(32, 0);
    EXPECT_EQ(Gun(0).GunMods.size(), 0u);
    // Nothing to reroll still gives one line and one icon, so the player sees a result.
    EXPECT_EQ(Lines(), std::vector<std::string>{Text(533)});
    EXPECT_EQ(Icons(), std::vector<std::string>{ItemIcon(19)});
}

// A gun with a weak bomb can take every mod but the two bomb mods: 48 of the 50.
TEST_F(EventItemTypeTest, AModificationRerollStopsWhenNoModIsLeftToDraw) {
    constexpr int kDrawableMods = GunModsStatus::WeaponModsCount - 2;
    // The gun holds the first number of mods and must end up with the second. With 48 held, each
    // draw succeeds. With 49 held, the last draw finds nothing, and the gun is left with 48.
    for (auto [held, drawn] : std::vector<std::pair<int, int>>{{kDrawableMods, kDrawableMods},
                                                               {kDrawableMods + 1, kDrawableMods}}) {
        SetBaseline();
        GunsStatus& gun = Gun(0);
        // Makes the bomb weak, which rules out the two bomb mods and brings the drawable ones down
        // from 50 to 48.
        gun.BombAttack = 0;
        gun.GunMods.clear();
        for (int mod : AllModsBut(held)) {
            gun.GunMods.push_back(mod);
        }
        Apply(32, 0);
        EXPECT_EQ(static_cast<int>(gun.GunMods.size()), drawn) << held;
        // The draw reports an empty result with kNoItem. Stored as a mod, it would be used as an
        // index, so it must never reach the list.
        EXPECT_EQ(std::count(gun.GunMods->begin(), gun.GunMods->end(), ItemManager::kNoItem), 0) << held;
        EXPECT_EQ(static_cast<int>(Lines().size()), drawn) << held;
        EXPECT_EQ(static_cast<int>(Icons().size()), drawn) << held;
    }
}

TEST_F(EventItemTypeTest, EveryKeyItemSetsTheFlagOfTheRunsStoryPhase) {
    // The icon is listed separately because it does not follow from the code: 500 to 503 use icons
    // 0 to 3, but 504 uses 5.
    struct KeyItem {
        int code;
        int text;
        int icon;
    };
    for (const KeyItem& item : {KeyItem{500, 194, 0}, KeyItem{501, 190, 1}, KeyItem{502, 191, 2},
                                KeyItem{503, 192, 3}, KeyItem{504, 195, 5}}) {
        SetBaseline();
        Apply(item.code, 0);
        const std::vector<int>& flags = UnlockManager::Required().StoryFragList;
        // The flag is chosen by the run's StoryFragID and not by the item, so all five codes set
        // the same index here.
        EXPECT_EQ(flags[kStoryPhase], 1) << item.code;
        // Exactly one flag may be set, which rules out an item that also marks another phase.
        EXPECT_EQ(std::count(flags.begin(), flags.end(), 1), 1) << item.code;
        EXPECT_EQ(Lines(), std::vector<std::string>{Text(item.text)}) << item.code;
        EXPECT_EQ(Icons(), std::vector<std::string>{Sprite(catalogue().EventItemIcon, item.icon)})
            << item.code;
    }
}

TEST_F(EventItemTypeTest, TwoKeyItemsInOneRunSetTheSameFlag) {
    Apply(500, 0);
    Apply(503, 0);
    const std::vector<int>& flags = UnlockManager::Required().StoryFragList;
    EXPECT_EQ(flags[kStoryPhase], 1);
    // The second item finds the flag already set and writes 1 again. It does not move on to the
    // next phase, though it still adds its own line.
    EXPECT_EQ(std::count(flags.begin(), flags.end(), 1), 1);
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(EventItemTypeTest, AKeyItemInAPhaseWithoutAFlagIsRefused) {
    const std::vector<int>& flags = UnlockManager::Required().StoryFragList;
    ASSERT_FALSE(flags.empty());
    // The size is one past the last valid index, so the item must be refused without a write and
    // without a line. One less is the last phase and must work.
    record().StoryFragID = static_cast<int>(flags.size());
    Apply(500, 0);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), 1), 0);
    EXPECT_TRUE(Lines().empty());
    record().StoryFragID = static_cast<int>(flags.size()) - 1;
    Apply(500, 0);
    EXPECT_EQ(flags.back(), 1) << "the last phase has its flag";
}

// The check is a static function of type and id, so it needs no booted game and no fixture.
TEST(EventItemTypeCheck, ADrawOfNothingBecomesCursedScrap) {
    struct Case {
        int type;
        int id;
        int expected;
    };
    // Id 9999 turns types 0, 1 and 2 into code 4, cursed scrap. Its neighbours 9998 and 10000
    // leave the type as it was, so only the exact value counts as an empty draw.
    for (const Case& check : {Case{0, 9999, 4}, Case{1, 9999, 4}, Case{2, 9999, 4}, Case{0, 9998, 0},
                              Case{1, 0, 1}, Case{0, 10000, 0}, Case{21, 2, 21}}) {
        EXPECT_EQ(SoulPodWindow::ItemTypeCheck(check.type, check.id), check.expected)
            << check.type << "/" << check.id;
    }
}

}  // namespace
}  // namespace game

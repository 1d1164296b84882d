// The gun window: its status lines and names, mod lines that never outlive a close, the modes and what
// closes each, the gun-box swap, the reroll and its prices on the line, and the confirmation buttons.
#include "game/ui/hub/WeaponWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/GameSetting.h"
#include "game/core/MainManager.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TokenStatus.h"
#include "game/shell/AdMobManager.h"
#include "game/ui/battle/BossRushModeWindow.h"
#include "game/ui/hub/FillButton.h"
#include "tests/game/ui/hub/WeaponWindowFixture.h"

namespace game {
namespace {

// Opens the gun window in its different modes and checks what it shows, which controls close it
// and what its buttons change in the guns, the box, the settings and the balance. The modes share
// one window, so whatever a mode or gun switches on has to be reset by the next opening or close.
// A swap first fills panel 0 with the heroine's gun and panel 1 with the box's, and the box must
// be set as the target before that. Closing runs an animation, so the window is hidden and time
// resumes some frames after it counts as closed.
class WeaponWindowTest : public WeaponWindowFixture {};

TEST_F(WeaponWindowTest, StatusLinesShowTheUpgradedAttackInSinglePrecision) {
    struct Case {
        int attack, bomb, burst, level;
        int shownAttack, shownBomb;  // floor((3 x level x 0.01 + 1) x value), each step rounded to float
    };
    const Case cases[] = {
        {10, 20, 1, 0, 10, 20},
        {50, 20, 3, 2, 52, 21},  // 1.06 is 1.0599999 in float: 52.99999 floors to 52, not 53
        {100, 7, 2, 5, 115, 8},  // 1.15 is 1.1499999 in float, yet 114.99999 rounds up to 115
        {33, 0, 4, 5, 37, 0},
    };
    // The bomb value goes through the same formula: 20 at level 2 gives 21.2 and shows 21, and 7
    // at level 5 gives 8.05 and shows 8.
    for (const Case& c : cases) {
        GunsStatus& gun = MakeGun(0, 1);
        gun.Attack = c.attack;
        gun.BombAttack = c.bomb;
        gun.BurstShotCount = c.burst;
        gun.UpgradeLv = c.level;
        gun.CriticalPer = 5.5f;
        gun.CriticalDamage = 150.0f;
        gun.ElementDebuffPer = 20.0f;
        gun.ElementDebuffPer_Bomb = 0.25f;
        gun.UseElementPoint = 12.5f;
        gun.ShotRecast = 0.3f;
        Open(0, gun, WindowType::Inspector);
        // The second case reads 52(21)x3 after its label. The burst count is printed even when it
        // is 1, and whole floats lose their decimals, so 150.0 shows as 150.
        EXPECT_EQ(window().Text_Status_0[0]->text(),
                  Text(30) + std::to_string(c.shownAttack) + "(" + std::to_string(c.shownBomb) + ")x" +
                      std::to_string(c.burst) + "\n" + Text(31) + "5.5%\n" + Text(32) + "150\n")
            << "attack " << c.attack << " at level " << c.level;
        EXPECT_EQ(window().Text_Status_1[0]->text(),
                  Text(33) + "20%(0.25%)\n" + Text(34) + "12.5\n" + Text(35) + "0.3\n");
    }
}

TEST_F(WeaponWindowTest, OnlyANonZeroLevelAddsItsSuffixToTheName) {
    GunsStatus& gun = MakeGun(1, 4);
    gun.UpgradeLv = 0;
    Open(0, gun, WindowType::Inspector);
    const std::string plain = window().Text_GunName[0]->text();
    const std::string flavour = window().Text_Flavor[0]->text();
    EXPECT_EQ(plain, ExcelSheetManager::Required().GetGunName(1, 4, 0, 0));
    EXPECT_EQ(plain.find('+'), std::string::npos);
    gun.UpgradeLv = 3;
    // Opened again without a close between, so the texts have to be refreshed by the opening
    // itself.
    Open(0, gun, WindowType::Inspector);
    EXPECT_EQ(window().Text_GunName[0]->text(), plain + " +3");
    EXPECT_EQ(window().Text_Flavor[0]->text(), flavour);
}

TEST_F(WeaponWindowTest, ARunResultGunTakesItsLevelAndModsFromTheRunRecord) {
    InGameDataManager& record = InGameDataManager::Required();
    // Indexed by gun colour: the red gun gets level 2 and the blue one 0.
    record.Gun_UpGradeLv = {2, 0};
    record.GunMods_Red.get() = {7};
    GunsStatus& gun = MakeGun(0, 1);
    gun.UpgradeLv = 0;
    // Deliberately different from the record, as is the level of 0, so a value read from the gun
    // itself would fail the checks.
    gun.GunMods.get() = {3, 4, 5};
    gun.Attack = 50;
    Open(0, gun, WindowType::Inspector, true);
    EXPECT_EQ(window().Text_GunName[0]->text(), ExcelSheetManager::Required().GetGunName(0, 1, 0, 2));
    // An attack of 50 at the recorded level 2 shows 52, while the gun's own level 0 would show 50.
    // The two extra characters are those digits.
    EXPECT_EQ(window().Text_Status_0[0]->text().substr(0, Text(30).size() + 2), Text(30) + "52");
    EXPECT_EQ(ModLines(0), std::vector<std::string>{ExcelSheetManager::Required().GetGunModText(7, false)});
}

TEST_F(WeaponWindowTest, ModLinesFollowTheListAndNoCloseLeavesAStaleOne) {
    GunsStatus& modded = MakeGun(0, 2);
    // Not in ascending order, so the check also shows that the lines keep the order of the gun's
    // list.
    modded.GunMods.get() = {9, 4};
    Open(0, modded, WindowType::Inspector);
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    EXPECT_EQ(ModLines(0),
              (std::vector<std::string>{texts.GetGunModText(9, false), texts.GetGunModText(4, false)}));
    CloseAndWait();
    ASSERT_TRUE(Hidden());
    // The lines are already gone after the close, not just replaced by the next opening.
    EXPECT_TRUE(ModLines(0).empty());
    GunsStatus& plain = MakeGun(0, 3);
    // Emptied by hand, so the result does not depend on which mods the new gun came with.
    plain.GunMods.get().clear();
    Open(0, plain, WindowType::Inspector);
    EXPECT_TRUE(ModLines(0).empty());
}

TEST_F(WeaponWindowTest, EachModeClosesOnlyByItsOwnControls) {
    struct Case {
        WindowType type;
        bool byBackground, byBackKey, byCloseButton;
    };
    const Case cases[] = {
        {WindowType::Inspector, true, true, false},
        {WindowType::BossRushSetting_Set, false, false, true},
        {WindowType::BossRushSetting_Remove, false, false, true},
        {WindowType::UnlockSelect, false, true, true},
    };
    engine::GameObject* loadout = engine::GameObject::Create("BossRushModeWindow");
    // The two BossRushSetting modes work with the item selected in this window, so the hub needs
    // one before they open.
    hub().bossrushmodewindow = loadout->AddComponent<BossRushModeWindow>();
    GunsStatus& gun = MakeGun(0, 1);
    for (const Case& c : cases) {
        const int type = static_cast<int>(c.type);
        Open(0, gun, c.type);
        EXPECT_EQ(window().BR_CloseButton->activeSelf(), c.byCloseButton) << type;
        window().BG_Push();
        EXPECT_EQ(!window().isOpen, c.byBackground) << "background, mode " << type;
        // Needed whether or not the background closed the window, so the back key is tried on a
        // fresh opening.
        CloseAndWait();
        Open(0, gun, c.type);
        Frames(1);
        PressBack();
        EXPECT_EQ(!window().isOpen, c.byBackKey) << "back key, mode " << type;
        CloseAndWait();
    }
}

TEST_F(WeaponWindowTest, InspectingAfterASwapHidesTheSecondPanelAndTheSwapControls) {
    PlayerBase& heroine = MakeHeroine(1, 2);
    AccessObject& box = MakeGunBox(0);
    // Switches on everything that the inspection must hide; the assertions after it make sure the
    // later checks have something to prove.
    OpenSwap(box, heroine);
    ASSERT_TRUE(window().WeaponFrame[1]->activeSelf());
    ASSERT_TRUE(window().fillbuttons[0]->enabled());
    ASSERT_TRUE(window().ChangeVerButton[0]->activeSelf());
    EXPECT_EQ(window().CategoryText->text(), Text(23));
    CloseAndWait();
    Open(0, *heroine.GunsStatus[0], WindowType::Inspector);
    EXPECT_TRUE(window().WeaponFrame[0]->activeSelf());
    EXPECT_FALSE(window().WeaponFrame[1]->activeSelf());
    EXPECT_FALSE(window().ChangeVerButton[0]->activeSelf());
    EXPECT_FALSE(window().CategoryObj->activeSelf());
    // Both panels are checked, because panel 0 stays visible while its hold button has to go.
    for (int panel = 0; panel < WeaponWindow::kPanelCount; ++panel) {
        EXPECT_FALSE(window().fillbuttons[panel]->enabled()) << panel;
        EXPECT_FALSE(window().fillbuttons[panel]->PreImage->gameObject().activeSelf()) << panel;
        EXPECT_FALSE(window().WeaponFrame_Image[panel]->raycastTarget) << panel;
    }
}

TEST_F(WeaponWindowTest, TheSwapTradesTheGunsAndTheBoxCanTradeThemBack) {
    PlayerBase& heroine = MakeHeroine(1, 2);
    AccessObject& box = MakeGunBox(1);
    // The guns are remembered by address, because the swap moves the objects themselves and makes
    // no copies.
    GunsStatus* heroineGun = heroine.GunsStatus[1].get();
    GunsStatus* boxGun = &BoxGun(box);
    const GunsStatus* otherColour = heroine.GunsStatus[0].get();
    OpenSwap(box, heroine);
    ASSERT_TRUE(FillButton::PushEnabled);
    // Completes the hold on panel 1, the box's gun, which is the choice to take it.
    window().fillbuttons[1]->PushSubmit();
    EXPECT_EQ(heroine.GunsStatus[1].get(), boxGun);
    // The new gun is the holder's single child, so the old one has really left the heroine.
    EXPECT_EQ(heroine.GunHolder[1]->children(), std::vector<engine::GameObject*>{&boxGun->gameObject()});
    EXPECT_EQ(heroine.GunsStatus[0].get(), otherColour);
    EXPECT_EQ(box.StorageList.size(), 1u);
    EXPECT_EQ(box.StorageList[0].get(), &heroineGun->gameObject());
    // The box now describes the gun it received, the heroine's blue gun with ID 2.
    EXPECT_EQ(box.ItemID, 2);
    EXPECT_FALSE(window().isOpen);
    Frames(30);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The same box opens again with the roles reversed: panel 0 shows the gun just taken and panel
    // 1 the one given away.
    OpenSwap(box, heroine);
    window().WeaponChange();
    EXPECT_EQ(heroine.GunsStatus[1].get(), heroineGun);
    EXPECT_EQ(box.StorageList[0].get(), &boxGun->gameObject());
}

TEST_F(WeaponWindowTest, TheBackKeyLeavesBothGunsAndGivesTimeAndControlBack) {
    PlayerBase& heroine = MakeHeroine(1, 2);
    AccessObject& box = MakeGunBox(0);
    GunsStatus* heroineGun = heroine.GunsStatus[0].get();
    GunsStatus* boxGun = &BoxGun(box);
    OpenSwap(box, heroine);
    // Opening the swap stops time and takes control away; without these checks the last two would
    // prove nothing.
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_FALSE(MainManager::Required().isPlayerControllEnabled);
    window().BG_Push();
    EXPECT_TRUE(window().isOpen) << "a background tap never ends the swap";
    Frames(1);
    PressBack();
    Frames(30);
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(heroine.GunsStatus[0].get(), heroineGun);
    // Leaving by the back key must not touch the box either, so it still holds the same gun.
    EXPECT_EQ(&BoxGun(box), boxGun);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(MainManager::Required().isPlayerControllEnabled);
}

TEST_F(WeaponWindowTest, TheRerollButtonIsPricedOnTheLine) {
    // A reroll costs RerollCost_Gun (0) unstable cores, so -1 is the one balance short of it.
    ASSERT_EQ(MainManager::RerollCost_Gun, 0);
    struct Case {
        int cores, rerolls, free;
        bool usable, advert;
        std::string cost;
    };
    // A free reroll comes first: it replaces the price with the free count and keeps the button
    // usable at -1 cores, even with 0 counted rerolls. Without one, both a reroll and enough cores
    // are needed. The advert is offered when cores are what is missing, not when the rerolls have
    // run out.
    const std::vector<Case> cases = {
        {0, 3, 0, true, false, "-0 (0)"},           {-1, 3, 0, false, true, "-0 (-1)"},
        {-1, 3, 1, true, false, Text(253) + "(1)"}, {0, 0, 0, false, false, "-0 (0)"},
        {-1, 0, 2, true, false, Text(253) + "(2)"},
    };
    PlayerBase& heroine = MakeHeroine(1, 2);
    AccessObject& box = MakeGunBox(0);
    OpenSwap(box, heroine);
    for (const Case& c : cases) {
        TokenStatus::Required().Core_Unstable = c.cores;
        box.RerollCount = c.rerolls;
        box.RerollCount_Free = c.free;
        // Closed on purpose, so the check shows that reloading the button opens the lock again,
        // also when the button ends up unusable.
        FillButton::PushEnabled = false;
        window().RerollButtonReload();
        const std::string label = std::to_string(c.cores) + " cores, " + std::to_string(c.rerolls) +
                                  " rerolls, " + std::to_string(c.free) + " free";
        EXPECT_TRUE(FillButton::PushEnabled) << label;
        EXPECT_EQ(window().RerollButtonCanvasGroup->interactable, c.usable) << label;
        // Follows interactable, so a dimmed button does not catch taps either.
        EXPECT_EQ(window().RerollButtonCanvasGroup->blocksRaycasts, c.usable) << label;
        EXPECT_EQ(window().RerollButtonCanvasGroup->alpha(), c.usable ? 1.0f : 0.3f) << label;
        EXPECT_EQ(window().AdButton->activeSelf(), c.advert) << label;
        EXPECT_EQ(window().RerollCostText->text(), c.cost) << label;
        // The 3 after the slash is the box's full number of rerolls and stays while the first
        // number falls.
        EXPECT_EQ(window().RerollCountText->text(), Text(63) + " " + std::to_string(c.rerolls) + "/3")
            << label;
        EXPECT_EQ(window().RerollIconImage->sprite, ItemResourceStorage::Required().TokenSprite[5]);
    }
}

TEST_F(WeaponWindowTest, EveryRerollFreeOrPaidUsesOneOfTheBoxsRerolls) {
    // Set before the box is made, because the box works out its reroll counts when it starts.
    SkillTreeStatus::Required().CommonSkillTree[6] = 1;  // 3 + 1 rerolls, 1 of them free
    PlayerBase& heroine = MakeHeroine(1, 2);
    AccessObject& box = MakeGunBox(1);
    ASSERT_EQ(box.RerollCount, 4);
    ASSERT_EQ(box.RerollCount_Free, 1);
    OpenSwap(box, heroine);
    const int cores = TokenStatus::Required().Core_Unstable;
    struct Step {
        int rerollsLeft, freeLeft;
    };
    // The first push uses up the free reroll and still lowers the total from 4 to 3; the other
    // three are paid.
    for (const Step& expected : {Step{3, 0}, Step{2, 0}, Step{1, 0}, Step{0, 0}}) {
        const GunsStatus* before = &BoxGun(box);
        window().RerollButtonPush();
        Frames(1);
        EXPECT_EQ(box.RerollCount, expected.rerollsLeft);
        EXPECT_EQ(box.RerollCount_Free, expected.freeLeft);
        EXPECT_NE(&BoxGun(box), before) << "a new gun in the box";
        EXPECT_EQ(box.Element, 1) << "a reroll keeps the colour";
        // Panel 1 has to be refilled for the new gun, so its line count must match that gun's mods
        // and not the old one's.
        EXPECT_EQ(ModLines(1).size(), BoxGun(box).GunMods.size());
        EXPECT_EQ(window().RerollCountText->text(),
                  Text(63) + " " + std::to_string(expected.rerollsLeft) + "/4");
    }
    // One reroll was free and the paid ones cost 0, so the balance is the same after four.
    EXPECT_EQ(TokenStatus::Required().Core_Unstable, cores);
    const GunsStatus* last = &BoxGun(box);
    window().RerollButtonPush();
    EXPECT_EQ(&BoxGun(box), last) << "no rerolls left: the push does nothing";
    EXPECT_EQ(box.RerollCount, 0);
}

TEST_F(WeaponWindowTest, ARerollThatCannotBePaidAsksForAnAdvertInstead) {
    // Has to exist before the push, because the request for an advert is recorded in it.
    auto* adverts = engine::GameObject::Create("AdMobManager")->AddComponent<AdMobManager>();
    PlayerBase& heroine = MakeHeroine(1, 2);
    AccessObject& box = MakeGunBox(0);
    OpenSwap(box, heroine);
    // One short of the price of 0; the free rerolls are cleared next, since one of them would pay
    // for the push.
    TokenStatus::Required().Core_Unstable = -1;
    box.RerollCount_Free = 0;
    const int rerolls = box.RerollCount;
    const GunsStatus* boxGun = &BoxGun(box);
    // The lock is closed as it would be after a completed hold, to see who opens it when no advert
    // follows.
    FillButton::PushEnabled = false;
    window().RerollButtonPush();
    EXPECT_EQ(adverts->adrewardtype, AdMobManager::AdRewardType::Reroll_GunCase);
    EXPECT_TRUE(FillButton::PushEnabled) << "no advert shown: the lock opens again";
    // Asking for an advert costs nothing yet: neither the count nor the gun in the box has
    // changed.
    EXPECT_EQ(box.RerollCount, rerolls);
    EXPECT_EQ(&BoxGun(box), boxGun);
}

TEST_F(WeaponWindowTest, TheBossRushModesShowTheItemsCostAndAddOrRemoveIt) {
    auto* loadout = engine::GameObject::Create("BossRushModeWindow")->AddComponent<BossRushModeWindow>();
    hub().bossrushmodewindow = loadout;
    // Starts with another gun in the list, so the checks show that adding puts 12 behind it and
    // removing leaves it alone.
    GameSetting::Required().BR_GunID_Red = {0};
    // Type 0 is the red guns' list here. The buttons act on this selection, so it has to match the
    // gun being shown.
    loadout->SelectType = 0;
    loadout->SelectItemID = 12;  // rarity 3 costs 20
    GunsStatus& gun = MakeGun(0, 12);
    Open(0, gun, WindowType::BossRushSetting_Set);
    EXPECT_EQ(window().CategoryText->text(), Text(548) + ":20");
    EXPECT_TRUE(window().CategoryObj->activeSelf());
    EXPECT_TRUE(window().BR_SetButton->activeSelf());
    EXPECT_FALSE(window().BR_RemoveButton->activeSelf());
    Click(window().BR_SetButton);
    EXPECT_EQ(GameSetting::Required().BR_GunID_Red, (std::vector<int>{0, 12}));
    EXPECT_FALSE(window().isOpen);
    // The set button has already closed the window; this lets the animation finish before the
    // other mode opens.
    CloseAndWait();
    Open(0, gun, WindowType::BossRushSetting_Remove);
    EXPECT_FALSE(window().BR_SetButton->activeSelf());
    // Takes out the selected item 12 and closes the window, just as adding did.
    Click(window().BR_RemoveButton);
    EXPECT_EQ(GameSetting::Required().BR_GunID_Red, std::vector<int>{0});
    EXPECT_FALSE(window().isOpen);
}

TEST_F(WeaponWindowTest, TheUnlockButtonIsUsableFromExactlyItsPrice) {
    GunsStatus& gun = MakeGun(1, 5);
    struct Case {
        int cores;
        bool usable;
        float alpha;
    };
    // The price is 300, so 299 is the highest balance that must fail and 300 the lowest that must
    // pass.
    for (const Case& c : {Case{299, false, 0.5f}, Case{300, true, 1.0f}}) {
        TokenStatus::Required().Core_Unstable = c.cores;
        // Opened after the balance is set, because opening is what compares it with the price. The
        // second round reopens the window without closing it.
        Open(0, gun, WindowType::UnlockSelect);
        EXPECT_TRUE(window().SelectUnlockButton->activeSelf());
        // The price is shown in full even when it cannot be paid; just the button dims.
        EXPECT_EQ(window().UnlockCostText->text(), "-300");
        EXPECT_EQ(window().SelectUnlockButton_CanvasGroup->interactable, c.usable) << c.cores;
        EXPECT_EQ(window().SelectUnlockButton_CanvasGroup->blocksRaycasts, c.usable) << c.cores;
        EXPECT_EQ(window().SelectUnlockButton_CanvasGroup->alpha(), c.alpha) << c.cores;
    }
}

}  // namespace
}  // namespace game

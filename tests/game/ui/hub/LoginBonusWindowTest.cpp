// The login bonus window through the hub: today's bonus paid once into its currency and saved as the
// window fills, the day count and the three days' icons with the cycle wrapping after its last entry,
// the closing that destroys the window, and the icon taps that explain each currency.
#include "game/ui/hub/LoginBonusWindow.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/LoginBonusItemButton.h"
#include "game/ui/hub/MiniPopUp.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// With three story flags set and four gacha unlocks: scrap 50 + 3 * 5, cores 100 + 4 * 5.
constexpr int kScrapAmount = 65;
constexpr int kCoreAmount = 120;

// Fixes the unlock state that prices the bonus, so that every test starts from 65 scrap and 120
// cores, and offers helpers to fill the window and read it back. Filling is the step that pays:
// tests set balances and unlocks first, call Fill, and then compare the tokens and the stored
// save. Tests that fill more than once destroy the window and its pop-up in between, so each fill
// works on a new one.
class LoginBonusWindowTest : public HubFixture {
protected:
    LoginBonusWindowTest() {
        UnlockManager& unlocks = UnlockManager::Required();
        // Only the entries set to 1 count towards the scrap amount, three of these five.
        unlocks.StoryFragList = {1, 0, 1, 1, 0};
        unlocks.UnlockGachaCount = 4;
    }
    // Gets the window from the hub, lets one frame pass and then fills it for the given day. The
    // bonus is paid within ParamSet, so the balances can be checked as soon as this returns.
    LoginBonusWindow& Fill(int day) {
        LoginBonusWindow* window = hub().loginbonuswindow_p();
        // A helper that returns a value cannot use an assertion, so a missing window is only
        // recorded here.
        EXPECT_NE(window, nullptr);
        Frames(1);
        window->ParamSet(day);
        return *window;
    }
    // Expected texts come from the same tables the game reads, so the tests hold whatever the
    // current wording is.
    static std::string Text(int id) { return ExcelSheetManager::Required().LanguageTextSearch(id, false); }
    static std::string Icon(int index) { return ItemResourceStorage::Required().ItemIcons.at(index); }
    // Follows the order of the children, which is the order of the days shown. A child without the
    // button component gives a null entry, which the caller has to check.
    static std::vector<LoginBonusItemButton*> Icons(LoginBonusWindow& window) {
        std::vector<LoginBonusItemButton*> icons;
        for (engine::GameObject* child : window.ItemIconRoot->children()) {
            icons.push_back(child->GetComponent<LoginBonusItemButton>());
        }
        return icons;
    }
};

// Day 1 starts at entry 1 and shows cores, cores, then scrap, the kinds 1, 1, 0. Day 3 is back at
// entry 0. Only the first of the three is paid; the other two are a preview.
TEST_F(LoginBonusWindowTest, EachDayShowsThreeEntriesFromItsOwnAndPaysTheFirstOnce) {
    // The cycle is scrap, cores, cores; day d starts at entry d modulo 3.
    struct Case {
        int day;
        std::vector<int> kinds;
        std::vector<std::string> sprites;
        std::vector<std::string> counts;
        int scrapPaid;
        int coresPaid;
        std::string popUp;
    };
    const std::vector<Case> cases = {
        {1,
         {1, 1, 0},
         {Icon(7), Icon(7), Icon(6)},
         {"120", "120", "65"},
         0,
         kCoreAmount,
         Text(56) + " x120 " + Text(29)},
        // Starts on the last entry and wraps to the first.
        {2,
         {1, 0, 1},
         {Icon(7), Icon(6), Icon(7)},
         {"120", "65", "120"},
         0,
         kCoreAmount,
         Text(56) + " x120 " + Text(29)},
        {3,
         {0, 1, 1},
         {Icon(6), Icon(7), Icon(7)},
         {"65", "120", "120"},
         kScrapAmount,
         0,
         Text(55) + " x65 " + Text(29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        TokenStatus& tokens = TokenStatus::Required();
        // Reset for each case, because the previous one has paid into them. The two balances
        // differ, so a payment into the wrong currency would show.
        tokens.Scrap_Pure = 1000;
        tokens.Core_Pure = 2000;
        LoginBonusWindow& window = Fill(c.day);
        EXPECT_EQ(window.DayCountText->text(), std::to_string(c.day));
        EXPECT_EQ(window.GetBonusID, c.kinds[0]);
        std::vector<int> kinds;
        std::vector<std::string> sprites;
        std::vector<std::string> counts;
        for (LoginBonusItemButton* icon : Icons(window)) {
            ASSERT_NE(icon, nullptr);
            kinds.push_back(icon->ItemID);
            sprites.push_back(icon->ItemIconImage->sprite);
            counts.push_back(icon->ItemCountText->text());
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(sprites, c.sprites);
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(tokens.Scrap_Pure, 1000 + c.scrapPaid);
        EXPECT_EQ(tokens.Core_Pure, 2000 + c.coresPaid);
        // Read from the save right after filling, with no further step, so the payment must be
        // stored as part of the fill and not on closing.
        const nlohmann::json saved = Stored(std::string(TokenStatus::kSaveKey));
        EXPECT_EQ(saved["Scrap_Pure"], 1000 + c.scrapPaid);
        EXPECT_EQ(saved["Core_Pure"], 2000 + c.coresPaid);
        MiniPopUp& popUp = *hub().minipopup;
        EXPECT_TRUE(popUp.isOpen);
        EXPECT_FALSE(popUp.isPause);
        EXPECT_TRUE(popUp.isCloseResume);
        EXPECT_EQ(popUp.PopText[0]->text(), c.popUp);
        EXPECT_EQ(popUp.IconImage[0]->sprite, c.kinds[0] == 0 ? Icon(6) : Icon(7));
        // The pop-up goes as well as the window, so that the next day's checks cannot read the
        // previous day's text.
        engine::Destroy(&window.gameObject());
        engine::Destroy(&popUp.gameObject());
        Frames(1);
        // If the hub still held the old window, the next fill would reuse it, so the remaining
        // cases are not run.
        ASSERT_FALSE(hub().loginbonuswindow);
    }
}

// Adding 120 to 99879 gives exactly 99999, and from 99880 the extra core is lost. In the last two
// cases the sum, or already the price 100 + 5 per unlock, exceeds an int, so the cap has to apply
// before the value is narrowed or it would wrap.
TEST_F(LoginBonusWindowTest, TodaysBonusIsPaidUpToTheCurrencyCap) {
    struct Case {
        const char* name;
        int gachaUnlocks;
        int coresBefore;
        int coresAfter;
    };
    constexpr int kIntMax = std::numeric_limits<int>::max();
    const Case cases[] = {
        {"reaching the cap exactly", 4, 99879, 99999},
        {"one past the cap", 4, 99880, 99999},
        {"a stored balance near the int maximum", 4, kIntMax - 50, 99999},
        {"a stored unlock count that prices the bonus past the int range", kIntMax, 0, 99999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the fill, because the amount is worked out from the unlock count while the
        // window fills.
        UnlockManager::Required().UnlockGachaCount = c.gachaUnlocks;
        TokenStatus::Required().Core_Pure = c.coresBefore;
        LoginBonusWindow& window = Fill(1);  // day 1 pays cores
        EXPECT_EQ(TokenStatus::Required().Core_Pure, c.coresAfter);
        EXPECT_EQ(Stored(std::string(TokenStatus::kSaveKey))["Core_Pure"], c.coresAfter);
        engine::Destroy(&window.gameObject());
        engine::Destroy(&hub().minipopup->gameObject());
        Frames(1);
    }
}

TEST_F(LoginBonusWindowTest, TheConfirmButtonClosesOnceReopensTheLockAndTheCloseAnimationDestroysIt) {
    LoginBonusWindow& window = Fill(1);
    EXPECT_TRUE(window.isOpen);
    EXPECT_TRUE(window.canvasgroup->interactable);
    // This lock is static. It is shut by hand here so that its reopening can be traced to the
    // close.
    FillButton::PushEnabled = false;
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("MainUI_Root/LoginBonusWindow/GetButton"));
    EXPECT_FALSE(window.isOpen);
    EXPECT_TRUE(FillButton::PushEnabled);
    EXPECT_FALSE(window.canvasgroup->interactable);
    EXPECT_FALSE(window.canvasgroup->blocksRaycasts);
    // The animation state changes within the press itself, before any frame runs.
    EXPECT_EQ(window.Anim->currentStateName(), "Close");
    // Closing again while it animates out changes nothing.
    FillButton::PushEnabled = false;
    // The lock was shut again just before, and a second close leaves it shut, which proves that it
    // returns early instead of repeating its work.
    window.WindowClose();
    EXPECT_FALSE(FillButton::PushEnabled);
    // Taken after the fill has paid, so that any second payment during the closing would show as a
    // difference.
    const int paid = TokenStatus::Required().Core_Pure;
    // The window destroys itself at the end of its animation, so the reference to it must not be
    // used after these frames; the checks below go through the hub.
    Frames(30);
    EXPECT_FALSE(hub().loginbonuswindow);
    EXPECT_EQ(HubChildrenNamed("LoginBonusWindow"), 0);
    EXPECT_EQ(TokenStatus::Required().Core_Pure, paid) << "closing only dismisses";
}

TEST_F(LoginBonusWindowTest, AnIconTapExplainsItsCurrencyWithAClearFrameAndNoTips) {
    struct Case {
        int kind;
        std::string icon;
        std::string title;
        std::string description;
    };
    // The title ids do not run on by kind: 55 and 56 are followed by 97, while the descriptions
    // are 90 to 92 in order.
    const std::vector<Case> cases = {
        {0, Icon(6), Text(55), Text(90)},
        {1, Icon(7), Text(56), Text(91)},
        {2, Icon(8), Text(97), Text(92)},
    };
    // A bare object is enough, since the tap is called directly and works from ItemID without the
    // icon's image or count label.
    engine::GameObject* object = engine::GameObject::Create("Icon");
    LoginBonusItemButton& button = *object->AddComponent<LoginBonusItemButton>();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // The tip list is shared by everything that opens the detail window, so a leftover would
        // appear under the currency unless the tap drops it.
        FlavorWindow::TipsList = {"a tip from elsewhere"};
        button.ItemID = c.kind;
        button.ButtonPush();
        FlavorWindow& detail = *hub().flavorwindow;
        EXPECT_TRUE(detail.isOpen);
        EXPECT_EQ(detail.IconImage->sprite, c.icon);
        EXPECT_EQ(detail.FrameImage->color, ColorStorage::ElaseColor);
        EXPECT_EQ(detail.TitleText->text(), c.title);
        EXPECT_EQ(detail.FlavorText->text(), c.description);
        EXPECT_FALSE(detail.GetButton->activeSelf());
        EXPECT_TRUE(FlavorWindow::TipsList.empty());
        // The background closes the window because no get button is shown, as checked above.
        ASSERT_TRUE(engine::EventSystem::current()->PressButton("MainUI_Root/FlavorWindow/BG"));
        EXPECT_FALSE(detail.isOpen);
        // Lets the close animation finish before the next kind opens the same window.
        Frames(30);
    }
}

// Kinds 0 to 2 have an explanation, and 3 is the first without one. The tips are dropped all the
// same, so the clearing does not depend on the kind.
TEST_F(LoginBonusWindowTest, AnIconOfAnotherKindOpensNothingButStillDropsTheTips) {
    engine::GameObject* object = engine::GameObject::Create("Icon");
    LoginBonusItemButton& button = *object->AddComponent<LoginBonusItemButton>();
    FlavorWindow::TipsList = {"a tip from elsewhere"};
    button.ItemID = 3;
    button.ButtonPush();
    // Either state will do: the hub has no detail window yet, or it has one that is not open.
    EXPECT_TRUE(!hub().flavorwindow || !hub().flavorwindow->isOpen);
    EXPECT_TRUE(FlavorWindow::TipsList.empty());
}

}  // namespace
}  // namespace game

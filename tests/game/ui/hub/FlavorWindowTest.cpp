// The item detail window through the hub: its tip slots filled from the tip list up to the slots it
// has, the buttons each mode shows, the unlock price against the player's cores, and its closing by
// background tap, close button and back key.
#include "game/ui/hub/FlavorWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/MainManager.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "game/ui/battle/BossRushModeWindow.h"
#include "game/ui/progression/CollectionWindow.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

using Mode = FlavorWindow::WindowMode;

// Checks the item detail window as the hub opens it, from the tips it lists to the ways it closes.
// The first test needs no fixture: it shows that the static tip list, shared by the whole process,
// is empty again once a later runtime is up. The other tests open the window with fixed arguments
// and a mode, read its parts directly, and press its buttons by their path under the hub. Closing
// has two stages, which the tests read apart: isOpen drops at once, while the object goes inactive
// only after the close animation has had frames to run.
TEST(FlavorWindow, TheTipsOneRunLeftAreGoneInTheNext) {
    {
        // The inner scope ends this runtime before the second is made, so the two never exist
        // together.
        engine::Runtime first;
        FlavorWindow::TipsList.push_back("tip");
    }
    engine::Runtime second;
    EXPECT_TRUE(FlavorWindow::TipsList.empty());
}

class FlavorWindowTest : public HubFixture {
protected:
    // The result is dereferenced without a check, and the tip slot test calls this before any
    // opening, so the hub's accessor must deliver a window at that point already.
    FlavorWindow& window() { return *hub().flavorwindow_p(); }
    // The fixed texts, rarity 1 and icon size 80 are the values that the filling test compares
    // against. Only the mode and isGetWindow vary; in Basic mode the latter decides whether the
    // get and close buttons appear.
    void Open(Mode mode, bool isGetWindow = false) {
        hub().FlavorWindow_Open("Sprite/Icon", engine::Color::White(), "Title", "Flavor", 1, isGetWindow,
                                80.0f, mode);
    }
    // The texts of the shown tip slots, in slot order.
    std::vector<std::string> ShownTips() {
        std::vector<std::string> shown;
        // TipsObj and TipsText are read in parallel, so slot i of one must belong to slot i of the
        // other. Hidden slots are skipped, which means the result gives the order of the texts but
        // not the position of a gap.
        for (size_t slot = 0; slot < window().tipSlotCount(); ++slot) {
            if (window().TipsObj[slot]->activeSelf()) {
                shown.push_back(window().TipsText[slot]->text());
            }
        }
        return shown;
    }
    bool Shown(const engine::Ref<engine::GameObject>& part) { return part->activeSelf(); }
    // This is the late stage of closing. It stays false while the close animation plays, even
    // though isOpen is already false.
    bool Hidden() { return !window().gameObject().activeSelf(); }
};

TEST_F(FlavorWindowTest, TipSlotsShowTheTipListUpToTheSlotsTheTemplateHas) {
    // One entry more than the window has slots, so that the last case has a tip that finds no
    // place.
    const std::vector<std::string> six = {"t0", "t1", "t2", "t3", "t4", "t5"};
    // The expected lists below are written for exactly five slots, so another count stops the test
    // here instead of failing case by case.
    ASSERT_EQ(window().tipSlotCount(), 5u);
    struct Case {
        size_t tips;
        std::vector<std::string> shown;
        bool logged;
    };
    const std::vector<Case> cases = {
        {0, {}, false},
        {4, {"t0", "t1", "t2", "t3"}, false},
        {5, {"t0", "t1", "t2", "t3", "t4"}, false},
        {6, {"t0", "t1", "t2", "t3", "t4"}, true},
    };
    for (const Case& c : cases) {
        // The list is static and keeps what the previous case put there, so it is replaced rather
        // than appended to. With c.tips at 4 it becomes t0 to t3.
        FlavorWindow::TipsList.assign(six.begin(), six.begin() + static_cast<long>(c.tips));
        // The fixture's sink collects lines for the whole test, so earlier ones must go before
        // this opening can be judged by its own.
        logLines.clear();
        Open(Mode::Basic);
        EXPECT_EQ(ShownTips(), c.shown) << c.tips << " tips";
        // Only a dropped tip may write to the log: five tips fill the slots silently, six show the
        // same five and log.
        EXPECT_EQ(!logLines.empty(), c.logged) << c.tips << " tips";
    }
}

TEST_F(FlavorWindowTest, OpeningFillsTheWindowThroughTheHub) {
    Open(Mode::Basic, true);
    EXPECT_TRUE(window().gameObject().activeSelf());
    EXPECT_TRUE(window().isOpen);
    EXPECT_EQ(window().TitleText->text(), "Title");
    EXPECT_EQ(window().FlavorText->text(), "Flavor");
    EXPECT_EQ(window().IconImage->sprite, "Sprite/Icon");
    // The opening takes a single size, 80, and it must end up as both the width and the height of
    // the icon.
    EXPECT_EQ(window().IconImage->rectTransform().sizeDelta().x, 80.0f);
    EXPECT_EQ(window().IconImage->rectTransform().sizeDelta().y, 80.0f);
    // Rarity 1 is the one tier with a tint of its own: orange.
    EXPECT_EQ(window().RarityFrameImage->color.g, 0.65f);
    EXPECT_TRUE(Shown(window().GetButton));
    EXPECT_TRUE(Shown(window().CloseButton));
    EXPECT_TRUE(window().canvasgroup->interactable);
}

// The modes are opened one after another on the same window without closing it, so each opening
// has to undo the buttons of the one before and not merely switch on its own.
TEST_F(FlavorWindowTest, EachModeShowsItsButtonsAndABasicOpeningClearsABossRushOne) {
    Open(Mode::BossRush_List);
    EXPECT_TRUE(Shown(window().SetButton));
    EXPECT_FALSE(Shown(window().RemoveButton));
    EXPECT_TRUE(Shown(window().CloseButton));
    Open(Mode::BossRush_Equip);
    EXPECT_FALSE(Shown(window().SetButton));
    EXPECT_TRUE(Shown(window().RemoveButton));
    // Planted so that the empty text expected below proves that a Basic opening clears the label,
    // rather than that nothing ever wrote to it.
    window().CostText->SetText("stale");
    Open(Mode::Basic);
    EXPECT_FALSE(Shown(window().SetButton));
    EXPECT_FALSE(Shown(window().RemoveButton));
    EXPECT_FALSE(Shown(window().BuyButton));
    EXPECT_FALSE(Shown(window().CloseButton));
    EXPECT_EQ(window().CostText->text(), "");
}

TEST_F(FlavorWindowTest, TheBossRushButtonsShowTheCostChangeTheLoadoutAndClose) {
    // Nothing passes this window to the hub or to the detail window. The test only sets its
    // selection, and the buttons are expected to act on that.
    auto& loadout = *engine::GameObject::Create("BossRushModeWindow")->AddComponent<BossRushModeWindow>();
    // A reference to the live list, so the checks after each press see what the button changed.
    std::vector<int>& charms = GameSetting::Required().BR_Charm;
    charms.clear();
    loadout.SelectType = 2;
    loadout.SelectItemID = 29;  // a charm of tier 3, priced 20
    Open(Mode::BossRush_List);
    // The label is language text 548 followed by a colon and the price of the selected item, here
    // 20.
    EXPECT_EQ(window().CostText->text(),
              ExcelSheetManager::Required().LanguageTextSearch(548, false) + ":20");
    // An assertion, so that a press which finds no button ends the test before the list is
    // compared.
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("MainUI_Root/FlavorWindow/SetButton"));
    EXPECT_EQ(charms, (std::vector<int>{29}));
    EXPECT_FALSE(window().isOpen);

    // The selection is still item 29, which the set button has just added, so removing it must
    // leave the list empty.
    Open(Mode::BossRush_Equip);
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("MainUI_Root/FlavorWindow/RemoveButton"));
    EXPECT_TRUE(charms.empty());
    EXPECT_FALSE(window().isOpen);
}

TEST_F(FlavorWindowTest, TheBuyButtonBuysTheCollectionsSelectedUnlockAndTheWindowCloses) {
    auto& collection = *engine::GameObject::Create("CollectionWindow")->AddComponent<CollectionWindow>();
    // The buy button acts on the collection window the hub refers to, so the one made here has to
    // be registered first.
    hub().collectionwindow = &collection;
    std::vector<int>& charms = UnlockManager::Required().UnlockStatus_SelkaCharm;
    // The first entry holding 0 is taken as the locked one. The iterator is read again after the
    // purchase, so the purchase must change the entry in place and not resize the list.
    const auto locked = std::find(charms.begin(), charms.end(), 0);
    ASSERT_NE(locked, charms.end());
    collection.UnlockSelectTypeID = 2;
    // The position in the list is the item id: a first zero at index 4 would select item 4.
    collection.UnlockSelectItemID = static_cast<int>(locked - charms.begin());
    // Exactly the price, the smallest balance with which the button can be used.
    TokenStatus::Required().Core_Unstable = MainManager::SelectUnlockCost;
    Open(Mode::UnlockSelect);
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("MainUI_Root/FlavorWindow/BuyButton"));
    EXPECT_EQ(*locked, 1);
    EXPECT_FALSE(window().isOpen);
}

TEST_F(FlavorWindowTest, TheUnlockPurchaseIsUsableFromExactlyItsPrice) {
    struct Case {
        int cores;
        bool usable;
        float alpha;
    };
    // 299 is one core short and 300 just enough. The window is opened anew for each balance, since
    // the state of the button is checked right after opening.
    for (const Case& c : {Case{299, false, 0.5f}, Case{300, true, 1.0f}}) {
        TokenStatus::Required().Core_Unstable = c.cores;
        Open(Mode::UnlockSelect);
        EXPECT_TRUE(Shown(window().BuyButton));
        EXPECT_TRUE(Shown(window().CloseButton));
        EXPECT_EQ(window().UnlockCostText->text(), "-300");
        // An unaffordable purchase stays visible at half alpha with its price; only its input is
        // taken away, through both interactable and blocksRaycasts.
        EXPECT_EQ(window().SelectUnlockButton_CanvasGroup->interactable, c.usable) << c.cores;
        EXPECT_EQ(window().SelectUnlockButton_CanvasGroup->blocksRaycasts, c.usable) << c.cores;
        EXPECT_EQ(window().SelectUnlockButton_CanvasGroup->alpha(), c.alpha) << c.cores;
    }
}

// The background press counts as delivered in all three openings, so only isOpen tells whether it
// was acted on. A set button or a get button keeps the window open; the plain Basic opening has
// neither and closes.
TEST_F(FlavorWindowTest, ABackgroundTapClosesOnlyAWindowWithoutActionButtons) {
    Open(Mode::BossRush_List);
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("MainUI_Root/FlavorWindow/BG"));
    EXPECT_TRUE(window().isOpen);
    Open(Mode::Basic, true);
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("MainUI_Root/FlavorWindow/BG"));
    EXPECT_TRUE(window().isOpen);
    Open(Mode::Basic);
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("MainUI_Root/FlavorWindow/BG"));
    EXPECT_FALSE(window().isOpen);
    // Input is cut in the same call that closes the window, before the animation has run a frame.
    EXPECT_FALSE(window().canvasgroup->interactable);
    Frames(30);
    EXPECT_TRUE(Hidden());
}

TEST_F(FlavorWindowTest, TheCloseButtonAndTheBackKeyCloseItAndTheCloseAnimationHidesIt) {
    Open(Mode::Basic, true);
    Frames(1);
    ASSERT_TRUE(engine::EventSystem::current()->PressButton("MainUI_Root/FlavorWindow/CloseButton"));
    EXPECT_FALSE(window().isOpen);
    Frames(30);
    ASSERT_TRUE(Hidden());

    // The same window opens again after having been hidden, this time with a remove button, which
    // shows that the back key also closes a window that offers an action.
    Open(Mode::BossRush_Equip);
    Frames(1);
    // PressBack runs a frame while the key is down, so the closing can be read straight after it.
    PressBack();
    EXPECT_FALSE(window().isOpen);
    Frames(30);
    EXPECT_TRUE(Hidden());
}

}  // namespace
}  // namespace game

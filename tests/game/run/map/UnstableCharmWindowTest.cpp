// The unstable-charm offer: opened by the map reset of a new area once the story allows it, drawn from
// the unseeded generator, bought for unstable cores or closed, all while the run goes on under it.
// The rule table's price is 0, so the cases of a price the cores can fall short of set the window's
// own price.
#include "game/run/map/UnstableCharmWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/PlayerSceneObjects.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/TokenStatus.h"
#include "game/run/map/MapWindow.h"
#include "game/shell/AdMobManager.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/progression/AdButton.h"
#include "tests/game/run/map/AccessPointWindowsFixture.h"

namespace game {
namespace {

// Unscaled seconds of the close animation and then some, one frame at a time.
constexpr int kCloseFrames = 30;

// Opens the unstable-charm offer by activating its window object and checks the draw, the price,
// the advert, the purchase and the close against the run's record and the held cores. The
// generator is seeded before the activation, because opening is what draws the charm. A test that
// needs a price sets it on the window, before `Open` if the advert has to be right from the start.
// Rounds that reopen the window first let the close animation hide it, since a window that is
// still open keeps its old offer. The class derived from this one reaches the same window through
// the map reset.
class UnstableCharmWindowTest : public AccessPointWindowsFixture {
protected:
    UnstableCharmWindow& window() { return *hub().unstablecharmwindow_p(); }

    // The hub shows the window as the map reset does; the unseeded generator starts from `seed`.
    UnstableCharmWindow& Open(int seed = 0) {
        UnstableCharmWindow& offer = window();
        // Seeded first: activating the window draws at once, and a later seed would leave the
        // charm to whatever state the generator was in.
        engine::Random::Global().InitState(seed);
        offer.gameObject().SetActive(true);
        Frames(1);
        return offer;
    }

    // Closed, and hidden by the end of its close animation, as after a purchase or the close button.
    void CloseAndHide() {
        window().WindowClose();
        Frames(kCloseFrames);
    }

    static void SetCores(int cores) { TokenStatus::Required().Core_Unstable = cores; }
    static int Cores() { return TokenStatus::Required().Core_Unstable; }
    static std::string CharmName(int id) { return ExcelSheetManager::Required().GetCharmText(id, true); }
    static std::string CharmEffect(int id) { return ExcelSheetManager::Required().GetCharmText(id, false); }
    static std::string CharmSprite(int id) { return ItemResourceStorage::Required().SelkaCharm.at(id); }
    static std::string CoreSprite() { return ItemResourceStorage::Required().ItemIcons.at(8); }

    bool AdvertShown() { return window().AdButton->activeSelf(); }
    bool GetButtonShown() { return window().GetButton->activeSelf(); }

    // The texts the pop-up shows at the moment, in order, and nothing if there is no pop-up or it
    // is hidden. Lines with a hidden frame are passed over, so text left in them from an earlier
    // message does not count.
    std::vector<std::string> PopUpLines() {
        std::vector<std::string> lines;
        MiniPopUp* popup = hub().minipopup.get();
        if (!popup || !popup->gameObject().activeSelf()) {
            return lines;
        }
        // Frames and texts are two parallel lists, read up to the end of the shorter one.
        for (size_t line = 0; line < popup->PopFrame.size() && line < popup->PopText.size(); ++line) {
            if (popup->PopFrame[line] && popup->PopFrame[line]->activeSelf() && popup->PopText[line]) {
                lines.push_back(popup->PopText[line]->text());
            }
        }
        return lines;
    }

    // The extra frame lets what the push started take effect. Where the state right after the push
    // matters, tests call `GetButtonPush` themselves.
    void Buy() {
        window().GetButtonPush();
        Frames(1);
    }
};

// The window starts inactive, which is what makes the activation in `Open` count as an opening.
TEST_F(UnstableCharmWindowTest, TheHubShowsItHiddenUntilActivated) {
    EXPECT_FALSE(window().gameObject().activeSelf());
    EXPECT_FALSE(window().isOpen);
}

TEST_F(UnstableCharmWindowTest, ActivatingItOpensTheOfferWithoutStoppingPlay) {
    UnstableCharmWindow& offer = Open(0);
    EXPECT_TRUE(offer.isOpen);
    EXPECT_TRUE(offer.canvasgroup->interactable);
    EXPECT_TRUE(offer.canvasgroup->blocksRaycasts);
    EXPECT_EQ(offer.Anim->currentStateName(), "Open");
    // Unlike the soul pod's window, this one leaves the time scale at 1 and control with the
    // player.
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(control());
    // Asserted, since the sprite and both texts below are looked up for this id.
    ASSERT_EQ(offer.ItemID, 122);
    EXPECT_EQ(offer.ItemImage->sprite, CharmSprite(122));
    EXPECT_EQ(offer.CharmNameText->text(), CharmName(122));
    EXPECT_EQ(offer.CharmEffectText->text(), CharmEffect(122));
    EXPECT_TRUE(GetButtonShown());
}

TEST_F(UnstableCharmWindowTest, ThePriceLineShowsTheRuleTablesPriceOfNothing) {
    // The tests that buy without setting a price of their own rest on this 0, so a change in the
    // rule table shows here first.
    ASSERT_EQ(MainManager::UnstableCharmCost, 0);
    EXPECT_EQ(Open().UseUnstableCountText->text(), "-0");
}

TEST_F(UnstableCharmWindowTest, TheCharmIsOneUniformDrawOfTheUnseededGeneratorOverTheSevenIds) {
    // Draw k = step % 7 of the generator seeded so; seed 5 lands on the last id.
    struct Case {
        int seed;
        int charm;
    };
    for (const Case& c : {Case{0, 122}, Case{3, 124}, Case{5, 128}, Case{6, 127}}) {
        // On a window still open, `Open` would draw nothing and the case would read the previous
        // charm. In the first pass the window is already closed and the call has no effect.
        CloseAndHide();
        EXPECT_EQ(Open(c.seed).ItemID, c.charm) << "seed " << c.seed;
    }
}

TEST_F(UnstableCharmWindowTest, ManyDrawsOfferEverySevenIdAndNothingElse) {
    UnstableCharmWindow& offer = Open();
    std::vector<int> seen(SelkaItemStatus::UnstableCharmID.size(), 0);
    // Draws again on the same open window, without closing it. The generator starts from seed 0,
    // so the 300 draws are the same in every run.
    for (int draw = 0; draw < 300; ++draw) {
        offer.ItemSetUp();
        // The bounds stop the test before the id is used as an index: 121 would turn into a huge
        // unsigned number and 129 would be one past the end.
        ASSERT_GE(offer.ItemID, 122);
        ASSERT_LE(offer.ItemID, 128);
        ++seen[static_cast<size_t>(offer.ItemID - 122)];
    }
    for (size_t id = 0; id < seen.size(); ++id) {
        EXPECT_GT(seen[id], 0) << "charm " << 122 + id;
    }
}

TEST_F(UnstableCharmWindowTest, TheCountOfHeldCoresFollowsEveryFrame) {
    UnstableCharmWindow& offer = Open();
    // The cores are changed behind the window's back, with no call to it, so the text can follow
    // only through its own frame update.
    SetCores(42);
    Frames(1);
    EXPECT_EQ(offer.UnstableCountText->text(), "42");
    SetCores(0);
    Frames(1);
    EXPECT_EQ(offer.UnstableCountText->text(), "0");
}

TEST_F(UnstableCharmWindowTest, TheAdvertShowsExactlyWhenTheCoresFallShortOfThePrice) {
    struct Case {
        int price;
        int cores;
        bool advert;
    };
    // The advert needs fewer cores than the price: 9 for 10 shows it and 10 for 10 does not. At a
    // price of 0 no count falls short, so it stays hidden even with no cores.
    const Case cases[] = {{0, 0, false}, {0, 5, false},   {10, 0, true},
                          {10, 9, true}, {10, 10, false}, {10, 11, false}};
    UnstableCharmWindow& offer = Open();
    for (const Case& c : cases) {
        offer.UnstableCharmCost = c.price;
        SetCores(c.cores);
        // Called directly, because no frame runs between the change of price or cores and the
        // check.
        offer.AdButtonActiveCheck();
        EXPECT_EQ(AdvertShown(), c.advert) << c.price << " for " << c.cores;
        // The get button does not depend on the cores; too few are refused when it is pushed.
        EXPECT_TRUE(GetButtonShown());
    }
}

TEST_F(UnstableCharmWindowTest, TheAdvertButtonAsksForTheUnstableCharmReward) {
    auto* adverts = engine::GameObject::Create("AdMobManager")->AddComponent<AdMobManager>();
    UnstableCharmWindow& offer = window();
    // Price and cores are set before the opening, which decides whether the advert button is there
    // to be clicked.
    offer.UnstableCharmCost = 10;
    SetCores(0);
    Open();
    ASSERT_TRUE(AdvertShown());
    Click(offer, "AdButton");
    EXPECT_EQ(adverts->adrewardtype, AdMobManager::AdRewardType::UnstableCharm);
}

TEST_F(UnstableCharmWindowTest, ThePictureShowsTheCharmsDetailWithoutTips) {
    UnstableCharmWindow& offer = Open(5);
    // An old tip is left in the shared list, so that finding it empty shows the click cleared it.
    FlavorWindow::TipsList = {"an old tip"};
    Click(offer, "ItemImage");
    FlavorWindow* detail = hub().flavorwindow.get();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isOpen);
    EXPECT_TRUE(FlavorWindow::TipsList.empty());
    EXPECT_EQ(detail->windowmode, FlavorWindow::WindowMode::Basic);
    EXPECT_EQ(detail->IconImage->sprite, CharmSprite(128));
    EXPECT_EQ(detail->FrameImage->color, ColorStorage::ItemCategoryColorList[2]);
    EXPECT_EQ(detail->TitleText->text(), CharmName(128));
    EXPECT_EQ(detail->FlavorText->text(), CharmEffect(128));
    EXPECT_FALSE(detail->GetButton->activeSelf()) << "a detail, not an offer to take";
}

TEST_F(UnstableCharmWindowTest, BuyingAtTheRuleTablesPriceAddsTheCharmSavesAndCloses) {
    // Buying is checked on the heroine's own charm list too, so she has to exist first.
    CreateHeroineAndCompanion();
    Frames(1);
    SetCores(0);
    // One charm is already held, which shows that the purchase adds to the list and does not
    // replace it.
    record().ItemMods = {3};
    UnstableCharmWindow& offer = Open(5);
    // The shared push lock is closed by hand, so finding it open afterwards is the purchase's
    // doing.
    FillButton::PushEnabled = false;
    Buy();
    // The charm has to arrive in three places: the record, the heroine's count of it, and the
    // saved run data.
    EXPECT_EQ(record().ItemMods, (std::vector<int>{3, 128}));
    EXPECT_EQ(PlayerBase::Required().CharmList.at(128), 1);
    EXPECT_EQ(Stored("InGameData")["ItemMods"], nlohmann::json::array({3, 128}));
    EXPECT_EQ(PopUpLines(), (std::vector<std::string>{Text(29) + ":" + CharmName(128), Text(143) + " x0"}));
    EXPECT_EQ(hub().minipopup->IconImage.at(0)->sprite, CharmSprite(128));
    EXPECT_EQ(hub().minipopup->IconImage.at(1)->sprite, CoreSprite());
    EXPECT_FALSE(hub().minipopup->isPause);
    // After a purchase the pop-up's `isCloseResume` is set, while after a refusal it is not.
    EXPECT_TRUE(hub().minipopup->isCloseResume);
    EXPECT_FALSE(offer.isOpen);
    EXPECT_TRUE(FillButton::PushEnabled);
    EXPECT_EQ(Cores(), 0);
}

TEST_F(UnstableCharmWindowTest, CoresEqualToThePriceBuyAndOneFewerIsRefused) {
    struct Case {
        int cores;
        bool bought;
    };
    for (const Case& c : {Case{10, true}, Case{9, false}}) {
        record().ItemMods.clear();
        // The window may still be open from a refused purchase, so it is closed and hidden before
        // each round.
        CloseAndHide();
        window().UnstableCharmCost = 10;
        SetCores(c.cores);
        UnstableCharmWindow& offer = Open(0);
        Buy();
        EXPECT_EQ(record().ItemMods.size(), c.bought ? 1u : 0u) << c.cores;
        EXPECT_EQ(offer.isOpen, !c.bought) << c.cores;
        // The pop-up is put away by hand so that it does not last into the next round.
        hub().minipopup->gameObject().SetActive(false);
    }
}

TEST_F(UnstableCharmWindowTest, ARefusalPopsUpBlinksTheGetButtonAndKeepsTheAdvertOffered) {
    UnstableCharmWindow& offer = window();
    offer.UnstableCharmCost = 10;
    SetCores(3);
    Open(0);
    ASSERT_TRUE(AdvertShown());
    FillButton::PushEnabled = false;
    // `Buy` is not used here: it would run a frame, and the get button's short absence has to be
    // seen before one passes.
    offer.GetButtonPush();
    EXPECT_EQ(PopUpLines(), (std::vector<std::string>{Text(97) + Text(82)}));
    EXPECT_EQ(hub().minipopup->IconImage.at(0)->sprite, CoreSprite());
    EXPECT_FALSE(hub().minipopup->isPause);
    EXPECT_FALSE(hub().minipopup->isCloseResume);
    EXPECT_TRUE(FillButton::PushEnabled);
    EXPECT_FALSE(GetButtonShown()) << "hidden for the blink's frame";
    // After two frames the button is back and playing its own animation.
    Frames(2);
    EXPECT_TRUE(GetButtonShown());
    EXPECT_EQ(offer.GetButtonAnim->currentStateName(), "Reload");
    // From here on the checks show that a refusal costs nothing: no charm, no cores, the same
    // offer still open and the advert still there.
    EXPECT_TRUE(record().ItemMods.empty());
    EXPECT_TRUE(offer.isOpen);
    EXPECT_EQ(offer.ItemID, 122);
    EXPECT_TRUE(AdvertShown());
    EXPECT_EQ(Cores(), 3);
}

TEST_F(UnstableCharmWindowTest, TheSameCharmCanBeBoughtInTwoAreas) {
    for (int area = 0; area < 2; ++area) {
        // Hidden in the first round because nothing has opened it, and in the second because the
        // purchase closed it and the frames at the end of the loop let the animation finish.
        ASSERT_FALSE(window().gameObject().activeSelf()) << "area " << area;
        // The same seed gives charm 126 both times, so the second round offers a charm already
        // held. It is neither left out of the draw nor refused, and the record lists it twice.
        ASSERT_EQ(Open(2).ItemID, 126);
        Buy();
        hub().minipopup->gameObject().SetActive(false);
        Frames(kCloseFrames);
    }
    EXPECT_EQ(record().ItemMods, (std::vector<int>{126, 126}));
}

TEST_F(UnstableCharmWindowTest, AHoldEndingAfterTheCloseTakesNothingAndOpensTheLock) {
    UnstableCharmWindow& offer = Open();
    Click(offer, "CloseButton");
    FillButton::PushEnabled = false;
    // The price is 0, so a lack of cores cannot be what stops the purchase: the push is ignored
    // because the window is closed, even though its close animation has not ended. The lock still
    // has to open, or other buttons would stay blocked.
    offer.GetButtonPush();
    EXPECT_TRUE(record().ItemMods.empty());
    EXPECT_TRUE(FillButton::PushEnabled);
    EXPECT_EQ(PopUpLines(), std::vector<std::string>{});
}

TEST_F(UnstableCharmWindowTest, EnablingAnOpenWindowKeepsItsOfferAndOnlyRechecksTheAdvert) {
    UnstableCharmWindow& offer = Open(5);
    offer.UnstableCharmCost = 10;
    SetCores(0);
    // Hidden without `WindowClose`, so the window still counts as open when it is enabled again.
    offer.gameObject().SetActive(false);
    // The generator's state before and after is compared, because a new draw could land on 128
    // again by chance.
    const engine::Random::State before = engine::Random::Global().state();
    offer.gameObject().SetActive(true);
    EXPECT_EQ(offer.ItemID, 128);
    EXPECT_EQ(engine::Random::Global().state(), before) << "nothing was drawn";
    // The price is 10 by now, so the old "-0" can only be the text from the opening. The advert,
    // checked anew with 0 cores for 10, does appear.
    EXPECT_EQ(offer.UseUnstableCountText->text(), "-0") << "the price line was not written again";
    EXPECT_TRUE(AdvertShown());
}

TEST_F(UnstableCharmWindowTest, GrantedAdvertsHideTheAdvertOnceTheCoresReachThePrice) {
    auto* adverts = engine::GameObject::Create("AdMobManager")->AddComponent<AdMobManager>();
    UnstableCharmWindow& offer = window();
    // Two rewards' worth, so the first reward falls short of the price and the second reaches it
    // exactly.
    offer.UnstableCharmCost = 2 * MainManager::AdView_GetCoreCount;
    SetCores(0);
    Open(3);
    ASSERT_TRUE(AdvertShown());
    // Set directly in place of a click on the advert button; the rewards below are then credited
    // as unstable cores.
    adverts->adrewardtype = AdMobManager::AdRewardType::UnstableCharm;
    struct Step {
        int cores;
        bool advert;
    };
    // A reward brings 10 cores against a price of 20: after the first, 10 is still short and the
    // advert stays; after the second, 20 is enough and it goes. Neither reward draws a new charm
    // or closes the offer.
    for (const Step& step : {Step{10, true}, Step{20, false}}) {
        FillButton::PushEnabled = false;
        adverts->HandleUserEarnedReward();
        EXPECT_EQ(Cores(), step.cores);
        EXPECT_EQ(AdvertShown(), step.advert) << step.cores;
        EXPECT_TRUE(FillButton::PushEnabled);
        EXPECT_EQ(offer.ItemID, 124);
        EXPECT_TRUE(offer.isOpen);
        hub().minipopup->gameObject().SetActive(false);
    }
}

TEST_F(UnstableCharmWindowTest, TheCloseButtonClosesItOnceAndTheAnimationHidesIt) {
    UnstableCharmWindow& offer = Open();
    FillButton::PushEnabled = false;
    Click(offer, "CloseButton");
    EXPECT_FALSE(offer.isOpen);
    EXPECT_FALSE(offer.canvasgroup->interactable);
    EXPECT_FALSE(offer.canvasgroup->blocksRaycasts);
    EXPECT_EQ(offer.Anim->currentStateName(), "Close");
    EXPECT_TRUE(FillButton::PushEnabled);
    // The lock is closed again before the second close. If that close ran its steps once more, it
    // would open the lock.
    FillButton::PushEnabled = false;
    offer.WindowClose();
    EXPECT_FALSE(FillButton::PushEnabled) << "a closed window's close changes nothing";
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(control());
    // `WindowClose` only starts the animation; the window object is hidden when that ends.
    Frames(kCloseFrames);
    EXPECT_FALSE(offer.gameObject().activeSelf());
}

TEST_F(UnstableCharmWindowTest, OpeningAndClosingLeaveTimeAndControlAsTheyWere) {
    // Starts from stopped time and no control, the opposite of the other tests, so that a window
    // which set either one back to normal on opening or closing would be caught.
    engine::Time::SetTimeScale(0.0f);
    MainManager::Required().isPlayerControllEnabled = false;
    UnstableCharmWindow& offer = Open();
    ASSERT_TRUE(offer.isOpen);
    offer.WindowClose();
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(control());
}

TEST_F(UnstableCharmWindowTest, TheBackKeyClosesIt) {
    UnstableCharmWindow& offer = Open();
    PressBack();
    EXPECT_FALSE(offer.isOpen);
}

// Reaches the offer by the map reset instead of activating the window, with the story flags as the
// condition.
class UnstableCharmMapResetTest : public UnstableCharmWindowTest {
protected:
    // Replaces the whole flag list, so that its length is under test as well as its values. The
    // frame after the reset lets the window finish opening.
    void ResetMapWithStoryFlag(std::vector<int> flags) {
        UnlockManager::Required().StoryFragList = std::move(flags);
        hub().mapwindow_p()->MapReset();
        Frames(1);
    }
    // A missing window counts as no offer, and one that is active but already closed does not
    // count either.
    bool Offered() {
        UnstableCharmWindow* offer = hub().unstablecharmwindow.get();
        return offer && offer->gameObject().activeSelf() && offer->isOpen;
    }
};

TEST_F(UnstableCharmMapResetTest, TheMapResetOffersTheCharmOnlyWithStoryFlagOne) {
    struct Case {
        std::vector<int> flags;
        bool offered;
    };
    // Only the flag at index 1 matters: {0, 0, 1} has a 0 there, {0} and the empty list do not
    // reach that far, and {0, 1} has it set. The offered case stands last because its window stays
    // open and would make a later case look offered.
    const Case cases[] = {{{0, 0, 1}, false}, {{0}, false}, {{}, false}, {{0, 1}, true}};
    for (const Case& c : cases) {
        ResetMapWithStoryFlag(c.flags);
        EXPECT_EQ(Offered(), c.offered) << c.flags.size() << " flags";
    }
}

}  // namespace
}  // namespace game

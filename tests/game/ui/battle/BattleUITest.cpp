// The battle HUD: its labels, life bar and shield row follow the records, its icon pops shrink back in
// unscaled time (so they also finish while the game is paused) and its alpha follows isViewUI.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/TokenStatus.h"
#include "game/ui/battle/BattleUI.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

class BattleUITest : public HubFixture {
protected:
    BattleUITest() { hud = BattleUI::CreateInScene(); }
    BattleUI& HUD() { return *hud; }
    // The width stands for the icon's size; the height is not checked.
    float IconSize(int icon) { return HUD().IconRect[static_cast<size_t>(icon)]->sizeDelta().x; }
    // Takes any row of slots, so the shield and revive shield tests can count frames and icons the
    // same way.
    static int ShownCount(const std::vector<engine::Ref<engine::GameObject>>& slots) {
        int shown = 0;
        for (const engine::Ref<engine::GameObject>& slot : slots) {
            shown += slot->activeSelf() ? 1 : 0;
        }
        return shown;
    }

    engine::Ref<BattleUI> hud;
};

TEST_F(BattleUITest, IsTheOneHudOfTheScene) {
    EXPECT_EQ(BattleUI::Instance.get(), hud.get());
    EXPECT_TRUE(HUD().TestTargetButton);
}

// A pop sets the icon to 64 units and it shrinks to its resting 32. The same frame counts must
// give the same sizes at time scale 1 and 0, which shows that the scale plays no part.
TEST_F(BattleUITest, AnIconPopShrinksBackAtFiftyUnitsAnUnscaledSecondAlsoWhilePaused) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        HUD().IconEffect(BattleUI::LifeIcon);
        EXPECT_FLOAT_EQ(IconSize(BattleUI::LifeIcon), 64.0f);
        // Another icon is checked as well, so that a pop cannot resize the whole row.
        EXPECT_FLOAT_EQ(IconSize(BattleUI::ScrapCursed), 32.0f);
        Frames(12);  // 0.2 s: 10 units
        EXPECT_NEAR(IconSize(BattleUI::LifeIcon), 54.0f, 1e-3f);
        Frames(26);  // 38 frames: 31.67 units, just short of the resting size
        EXPECT_NEAR(IconSize(BattleUI::LifeIcon), 32.3333f, 1e-3f);
        Frames(1);  // the 39th frame would take it below: it rests at 32
        EXPECT_FLOAT_EQ(IconSize(BattleUI::LifeIcon), 32.0f);
        // Extra frames check that the shrinking really stops at 32 and does not go on below it.
        Frames(5);
        EXPECT_FLOAT_EQ(IconSize(BattleUI::LifeIcon), 32.0f);
    }
}

TEST_F(BattleUITest, IconNumbersOutsideTheHudChangeNothing) {
    // These are the values just outside each end of the valid range, 0 to kIconCount - 1.
    for (int icon : {-1, BattleUI::kIconCount}) {
        HUD().IconEffect(icon);
    }
    for (int icon = 0; icon < BattleUI::kIconCount; ++icon) {
        EXPECT_FLOAT_EQ(IconSize(icon), 32.0f);
    }
    // The last valid number must still work, so the range check may not cut off one icon too many.
    HUD().IconEffect(BattleUI::kIconCount - 1);
    EXPECT_FLOAT_EQ(IconSize(BattleUI::kIconCount - 1), 64.0f);
}

// The first frame's step is measured instead of being written as a number, so the test holds at
// whatever speed the HUD fades. The same step must then come off in the first frame of the
// fade-out.
TEST_F(BattleUITest, TheAlphaFollowsIsViewUIAFrameAtATime) {
    engine::CanvasGroup& group = *HUD().canvasgroup;
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    HUD().isViewUI = true;
    Frames(1);
    float afterOneFrame = group.alpha();
    EXPECT_GT(afterOneFrame, 0.0f);
    EXPECT_LT(afterOneFrame, 1.0f);
    // 120 frames are 2 s, ample for the fade to finish; the alpha must then stay at exactly 1 and
    // not run past it.
    Frames(120);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_TRUE(group.interactable);

    HUD().isViewUI = false;
    Frames(1);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f - afterOneFrame);
    // Input is cut in the first frame of the fade-out, while the HUD is still partly visible, and
    // not when the alpha reaches zero.
    EXPECT_FALSE(group.interactable);
    Frames(120);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
}

// Each amount is different, so two labels exchanged by mistake would fail. The order is cursed
// scrap, pure scrap, pure core, the two element crystals and unstable core.
TEST_F(BattleUITest, TheMoneyLabelsShowTheRunAndAccountCurrencies) {
    InGameDataManager& run = InGameDataManager::Required();
    TokenStatus& tokens = TokenStatus::Required();
    run.Scrap_Cursed = 11;
    run.ElementCrystal = {4, 5};
    tokens.Scrap_Pure = 220;
    tokens.Core_Pure = 33;
    tokens.Core_Unstable = 0;
    HUD().MoneyReload();
    const char* expected[BattleUI::kMoneyLabelCount] = {"11", "220", "33", "4", "5", "0"};
    for (int label = 0; label < BattleUI::kMoneyLabelCount; ++label) {
        EXPECT_EQ(HUD().MoneyText[static_cast<size_t>(label)]->text(), expected[label]) << label;
    }
}

TEST_F(BattleUITest, LifeAndShieldsAreDrawnAgainstTheHeroinesMaxima) {
    PlayerBase* heroine = engine::GameObject::Create("Player")->AddComponent<PlayerBase>();
    // The rows below are worked out for a maximum of 100, so the test stops here if that ever
    // changes.
    ASSERT_EQ(heroine->GetMaxLife(), 100);
    InGameDataManager& run = InGameDataManager::Required();
    struct Case {
        int life;
        const char* lifeText;
        float fill;
    };
    // 40 of 100 fills 0.4 of the bar. A life of 130 is drawn as 100 with a full bar, so the label
    // is capped too and not just the fill.
    for (const Case& c : {Case{40, "40", 0.4f}, Case{100, "100", 1.0f}, Case{130, "100", 1.0f}}) {
        SCOPED_TRACE(c.life);
        run.Life = c.life;
        HUD().LifeReload();
        EXPECT_EQ(HUD().LifeText->text(), c.lifeText);
        EXPECT_EQ(HUD().MaxLifeText->text(), "100");
        EXPECT_FLOAT_EQ(HUD().LifeBar->fillAmount(), c.fill);
    }

    // The maximum sets the number of frames and the held count the number of icons. Holding 5
    // against a maximum of 3 draws 3 icons, so no icon appears without a frame.
    run.AddLv_MaxShieldCount = 3;
    for (int held : {2, 3, 5}) {
        SCOPED_TRACE(held);
        run.ShieldCount = held;
        HUD().ShieldReload();
        EXPECT_EQ(ShownCount(HUD().ShieldFrame), 3);
        EXPECT_EQ(ShownCount(HUD().ShieldIcon), std::min(held, 3));
    }
    // During the prologue the heroine holds one revive shield at most.
    for (int revive : {0, 1}) {
        // The frame stays visible with no revive shield held; only the icon follows the count.
        heroine->ReviveShieldCount = revive;
        HUD().ShieldReload();
        EXPECT_EQ(ShownCount(HUD().ReviveShieldFrame), 1);
        EXPECT_EQ(ShownCount(HUD().ReviveShieldIcon), revive);
    }
}

// A new run sets the heroine's life after the HUD has first drawn it: the next frame shows it.
TEST_F(BattleUITest, LabelsCatchUpWithTheRecordsOnTheNextFrame) {
    engine::GameObject::Create("Player")->AddComponent<PlayerBase>();
    InGameDataManager& run = InGameDataManager::Required();
    // The frame with a life of 0 makes the HUD draw that value first. The later change is made
    // without any Reload call, so the HUD has to notice it by itself.
    run.Life = 0;
    Frames(1);
    EXPECT_EQ(HUD().LifeText->text(), "0");
    run.Life = 100;
    run.Scrap_Cursed = 7;
    Frames(1);
    EXPECT_EQ(HUD().LifeText->text(), "100");
    EXPECT_FLOAT_EQ(HUD().LifeBar->fillAmount(), 1.0f);
    EXPECT_EQ(HUD().MoneyText[BattleUI::ScrapCursed]->text(), "7");
}

TEST_F(BattleUITest, ThePauseButtonAsksTheHubForThePause) {
    // Player control is switched on first, so the pause is asked for in a state where the player
    // is in command.
    MainManager::Required().isPlayerControllEnabled = true;
    // The button is looked up by its object's name, so renaming it in the HUD breaks this test.
    engine::GameObject* button = &HUD().transform().Find("PauseButton")->gameObject();
    // Invoking onClick runs the handlers a press would run, which tests the wiring from the button
    // to the hub and on to the stopped time scale.
    button->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(hub().isPause);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

}  // namespace
}  // namespace game

// The heroine's shot requests at the two ends of the signed gauge, the colour lock, the gauge maxima
// and the charge ring.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/combat/player/TouchInputManager.h"
#include "game/combat/player/TouchInputObjects.h"
#include "game/core/SkillTreeStatus.h"
#include "game/ui/battle/FlyTextCanvas.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

// Drives the heroine's input handlers directly and reads back what they leave in her fields,
// mostly without running a frame. The gauge is one signed number in the save record: red shots
// push it down toward -ElementMax[0], blue ones up toward ElementMax[1], and a request is refused
// once its own end is reached. The fixture gives her two bare guns, then works out the maxima,
// creates the warning text and touch input, and steps one frame before each test body. Since time
// stands still between direct calls, the tests write the lock timers themselves.
class PlayerShotsTest : public HeroineFixture {
protected:
    void SetUp() override {
        HeroineFixture::SetUp();
        SetPrologueStep(10);
        engine::GameObject* holder = engine::GameObject::Create("TestGuns");
        for (size_t slot = 0; slot < guns.size(); ++slot) {
            guns[slot] = engine::GameObject::Create("Gun", holder)->AddComponent<GunsStatus>();
            heroine().GunsStatus[slot] = guns[slot];
        }
        heroine().ElementMax_Reload();
        flyText = FlyTextCanvas::CreateInScene();
        touch = &CreateTouchInput();
        runtime->Step();
    }
    static float& Gauge() { return record().ElementValue; }
    // A release that finds neither a wall nor a room object: the red request.
    static void RedRelease() {
        heroine().isAttackMode = true;
        heroine().TeleportTargetPos = engine::Vector3::Zero();
        heroine().InputUp();
    }
    // A drag straight up from her floor, well past the dead margin: blue aim and the blue request.
    void BlueDrag() {
        // The two touch positions are the input to InputDrag, so they have to be in place before
        // the call. They differ in y alone, which makes the drag point straight up.
        touch->TouchBeforePos = {0.0f, 0.0f, 0.0f};
        touch->TouchAfterPos = {0.0f, 1000.0f, 0.0f};
        heroine().InputDrag(0.0f);
    }
    // Clears the old request, which could pass for a new one, and the warning lock, which would
    // silence the next warning. The gauge, her colour and ElementOverAfterTime stay as they were.
    void ResetRequest() {
        heroine().shottrigger = PlayerBase::ShotTrigger::None;
        heroine().ElementOverSE_Recast = 0.0f;
    }

    // The same pointers as the heroine's own slots, so a change made here is what she sees.
    std::array<GunsStatus*, 2> guns{};
    FlyTextCanvas* flyText = nullptr;
    TouchInputManager* touch = nullptr;
};

TEST_F(PlayerShotsTest, RedIsRequestedAboveItsEndAndRefusedOnItWithOneWarning) {
    const float redEnd = -heroine().ElementMax[0];
    ASSERT_EQ(redEnd, -100.0f);

    // At -99.99 almost nothing is left for a shot, yet the request goes through: it depends on the
    // end not being reached, not on the shot's full cost fitting in.
    Gauge() = redEnd + 0.01f;
    RedRelease();
    EXPECT_EQ(heroine().shottrigger, PlayerBase::ShotTrigger::Red);

    ResetRequest();
    Gauge() = redEnd;
    // 3.0 is a marker. A warning sets this field to 0, so a 3.0 that survives a release shows that
    // no warning was given.
    heroine().ElementOverAfterTime = 3.0f;
    RedRelease();
    EXPECT_EQ(heroine().shottrigger, PlayerBase::ShotTrigger::None);
    EXPECT_FLOAT_EQ(heroine().ElementOverSE_Recast, 0.5f);
    EXPECT_EQ(heroine().ElementOverAfterTime, 0.0f);
    EXPECT_TRUE(flyText->isShowing());

    // No reset and no frame come between the two releases, so the 0.5 lock from the first warning
    // is still whole here.
    heroine().ElementOverAfterTime = 3.0f;
    RedRelease();
    EXPECT_EQ(heroine().ElementOverAfterTime, 3.0f) << "no second warning while the first one's lock runs";
}

// The first drag does two things in one call: it turns her blue and starts the 0.5 lock, which
// then refuses that same drag's request. Later drags find her blue already and do not restart the
// lock.
TEST_F(PlayerShotsTest, ChangingToBlueLocksBlueUntilTheLockRunsOutThenTheBlueEndRefusesIt) {
    ASSERT_EQ(heroine().AttackElement, 0);
    Gauge() = 0.0f;
    BlueDrag();
    EXPECT_EQ(heroine().AttackElement, 1);
    EXPECT_FLOAT_EQ(heroine().WeaponChangeRecastTime, 0.5f);
    EXPECT_EQ(heroine().shottrigger, PlayerBase::ShotTrigger::None) << "locked right after the change";

    // Any remainder above zero still refuses, however small; the request passes once the lock is
    // exactly 0.
    heroine().WeaponChangeRecastTime = 0.001f;
    BlueDrag();
    EXPECT_EQ(heroine().shottrigger, PlayerBase::ShotTrigger::None);

    heroine().WeaponChangeRecastTime = 0.0f;
    BlueDrag();
    EXPECT_EQ(heroine().shottrigger, PlayerBase::ShotTrigger::Blue);

    const float blueEnd = heroine().ElementMax[1];
    ResetRequest();
    Gauge() = blueEnd - 0.01f;
    BlueDrag();
    EXPECT_EQ(heroine().shottrigger, PlayerBase::ShotTrigger::Blue) << "just below the blue end";

    ResetRequest();
    Gauge() = blueEnd;
    BlueDrag();
    EXPECT_EQ(heroine().shottrigger, PlayerBase::ShotTrigger::None);
    EXPECT_FLOAT_EQ(heroine().ElementOverSE_Recast, 0.5f);
    // The drag before this one started the 0.5 warning lock. The marker is set after it, so the
    // next drag can show that a refusal under the lock leaves the field alone.
    heroine().ElementOverAfterTime = 3.0f;
    BlueDrag();
    EXPECT_EQ(heroine().shottrigger, PlayerBase::ShotTrigger::None) << "refused every frame";
    EXPECT_EQ(heroine().ElementOverAfterTime, 3.0f) << "but warned once per lock";
}

TEST_F(PlayerShotsTest, ARedShotTurnsHerRedAndRestartsTheColourLock) {
    heroine().AttackElement = 1;
    heroine().WeaponChangeRecastTime = 0.0f;
    // Both counts start above zero and differ, so the zeros below prove that the shot resets both
    // guns and not just the first.
    guns[0]->ShotCount_MoveReset = 4;
    guns[1]->ShotCount_MoveReset = 2;

    heroine().Attack_RedShot_Receive();

    EXPECT_EQ(heroine().AttackElement, 0);
    EXPECT_TRUE(heroine().isAiming);
    EXPECT_FLOAT_EQ(heroine().WeaponChangeRecastTime, 0.5f);
    EXPECT_EQ(guns[0]->ShotCount_MoveReset, 0);
    EXPECT_EQ(guns[1]->ShotCount_MoveReset, 0);

    // She is red by now. With the lock cleared by hand, a second red shot would show 0.5 again if
    // the lock restarted on every shot instead of on a change of colour.
    heroine().WeaponChangeRecastTime = 0.0f;
    heroine().Attack_RedShot_Receive();
    EXPECT_EQ(heroine().WeaponChangeRecastTime, 0.0f) << "staying red is no change of colour";
}

// The expected values follow (100 + 5 per level + 3 per skill level + crystal bonus) x (1 + summed
// charm percentages), but never under 30. The percentages add up: with charms 26 and 114 red gets
// 1 - 0.3 - 0.2 = 0.5 and blue 1 + 0.3 - 0.2 = 1.1. The crystal bonus is a fifth of the red
// crystals, rounded down and capped at 20, so 99 give 19. It comes before the percentage: (100 +
// 10) x 1.3 = 143.
TEST_F(PlayerShotsTest, GaugeMaximaFollowLevelsSkillsCrystalsAndCharmsDownToTheFloor) {
    struct Case {
        const char* what;
        std::vector<int> levels;
        int skillLevel;
        std::vector<int> charms;
        int redCrystals;
        float red;
        float blue;
    };
    const std::vector<Case> cases = {
        {"base", {0, 0}, 0, {}, 0, 100, 100},
        {"two red levels and a blue one", {2, 1}, 0, {}, 0, 110, 105},
        {"skill node 3 at level 2 for both", {0, 0}, 2, {}, 0, 106, 106},
        {"charm 25: red wider, blue narrower", {0, 0}, 0, {25}, 0, 130, 70},
        {"charm 26: blue wider, red narrower", {0, 0}, 0, {26}, 0, 70, 130},
        {"charms 25 and 26 cancel", {0, 0}, 0, {25, 26}, 0, 100, 100},
        {"charm 114 narrows both", {0, 0}, 0, {114}, 0, 80, 80},
        {"charm 114 with charm 96", {0, 0}, 0, {114, 96}, 0, 100, 100},
        {"charm 151 with 50 red crystals: +10", {0, 0}, 0, {151}, 50, 110, 100},
        {"charm 151 with 99 red crystals: +19", {0, 0}, 0, {151}, 99, 119, 100},
        {"charm 151 with 150 red crystals: +20 at most", {0, 0}, 0, {151}, 150, 120, 100},
        {"charm 151 with 50 crystals before the percent", {0, 0}, 0, {151, 25}, 50, 143, 70},
        {"on the floor: 60 x 0.5", {-8, 0}, 0, {26, 114}, 0, 30, 110},
        {"below the floor: 50 x 0.5", {-10, 0}, 0, {26, 114}, 0, 30, 110},
        {"a level list cut short in the save", {}, 0, {}, 0, 100, 100},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        // Every input is written in every round because the record and skill tree carry over from
        // the last case. CharmListReload has to follow the new ItemMods and precede
        // ElementMax_Reload, or the maxima would be worked out from the previous charms.
        record().AddLv_ElementValue = check.levels;
        SkillTreeStatus::Instance->SelkaSkillTree[3] = check.skillLevel;
        record().ItemMods = check.charms;
        heroine().CharmListReload();
        record().ElementCrystal = {check.redCrystals, 0};

        heroine().ElementMax_Reload();

        EXPECT_FLOAT_EQ(heroine().ElementMax[0], check.red);
        EXPECT_FLOAT_EQ(heroine().ElementMax[1], check.blue);
    }
}

TEST_F(PlayerShotsTest, AGaugeItemAddsOneLevelToItsElementOnly) {
    // An empty list is padded with zeros up to the item's index, giving {0, 1}. The item also
    // recalculates the maxima itself, as no reload is called here.
    record().AddLv_ElementValue = {};
    heroine().GetAddElementGageItem(1);
    EXPECT_EQ(record().AddLv_ElementValue, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(heroine().ElementMax[1], 105.0f);
    EXPECT_FLOAT_EQ(heroine().ElementMax[0], 100.0f);

    heroine().GetAddElementGageItem(2);
    heroine().GetAddElementGageItem(-1);
    EXPECT_EQ(record().AddLv_ElementValue, (std::vector<int>{0, 1})) << "no gauge of the other ids";
}

TEST_F(PlayerShotsTest, TheChargeRingGrowsOnlyForAChargeGunWhileTheFingerRestsInRed) {
    ASSERT_TRUE(heroine().ChargeRing);
    struct Case {
        const char* what;
        GunsStatus::ShotType shotType;
        bool isTouch;
        bool isCharging;
    };
    const std::vector<Case> cases = {
        {"a plain red gun", GunsStatus::ShotType::Allways, true, false},
        {"a charge gun with the finger up", GunsStatus::ShotType::Charge, false, false},
        {"a charge gun with the finger resting", GunsStatus::ShotType::Charge, true, true},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        guns[0]->shottype = check.shotType;
        guns[0]->ChargeTime = 1.0f;
        // A quarter of the full charge, which should turn the bar by 0.25 x -360 = -90 degrees.
        guns[0]->ChargeTimeCount = 0.25f;
        // Starting from zero makes the scale after one step equal to that single frame's growth.
        heroine().ChargeRing->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        heroine().isChargeng = false;
        heroine().AttackElement = 0;
        heroine().isAttackMode = true;
        touch->isTouch = check.isTouch;

        runtime->Step();

        EXPECT_EQ(heroine().isChargeng, check.isCharging);
        // For a charge gun with the finger up, the ring's visibility is deliberately left
        // unchecked; just the charging flag counts there.
        if (check.shotType != GunsStatus::ShotType::Charge) {
            EXPECT_FALSE(heroine().ChargeRing->activeSelf());
        }
        if (check.isCharging) {
            EXPECT_TRUE(heroine().ChargeRing->activeSelf());
            // One frame at 3 units per second along the diagonal toward (0.32, 0.32): 0.05 / sqrt(2) a side.
            EXPECT_NEAR(heroine().ChargeRing->transform().localScale().x, 0.0353553f, 1e-5f);
            EXPECT_NEAR(heroine().ChargeRing->transform().localScale().y, 0.0353553f, 1e-5f);
            EXPECT_FLOAT_EQ(heroine().ChargeBar->transform().localRotation(), -90.0f);
        }
    }
}

}  // namespace
}  // namespace game

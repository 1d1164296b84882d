// The fade, the loading mark and the flash, all with the game's time stopped: they run on unscaled
// time, so every expected frame below follows from the rate and 60 frames per second alone.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/ui/hub/ShaderTimeParamSetter.h"
#include "tests/game/flow/ScreenObjects.h"

namespace game {
namespace {

// Drives one effect layer frame by frame and compares its fields with values worked out by hand.
// The constructor builds the layer and stops scaled time; a test then starts a cover, an uncover
// or a flash and steps the runtime, so a count of frames stands for a length of time. The fade
// lives in two places, FadeParam on the layer and the static SceneChangeEffectValue, and the tests
// pin when the two agree and when they differ.
class ScreenEffectManagerTest : public ::testing::Test {
protected:
    ScreenEffectManagerTest() : effects(&testing::BuildScreenEffectLayer()) {
        engine::Time::SetTimeScale(0.0f);
    }

    bool FadeShown(int pattern) const {
        return effects->Fade_Obj[static_cast<size_t>(pattern)]->activeSelf();
    }
    bool MarkShown() const { return effects->LoadMarkRect->gameObject().activeSelf(); }

    // Declared before effects because members are built in this order, and the initialiser of
    // effects already creates game objects.
    engine::Runtime runtime;
    ScreenEffectManager* effects;
};

TEST_F(ScreenEffectManagerTest, ACoverReachesEachThresholdOnTheFrameItsRateGives) {
    // Frames = threshold / (speed / 60): 0.9 / (1/60) = 54, 0.95 / (1/60) = 57, 0.95 / (0.2/60) = 285.
    struct Case {
        float speed;
        float threshold;
        int frame;
    };
    for (Case c : {Case{1.0f, 0.9f, 54}, Case{1.0f, 0.95f, 57}, Case{0.2f, 0.95f, 285}}) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.speed << ", threshold " << c.threshold);
        // At 1000 per second one frame takes off about 16.7, more than the whole range of 1, so a
        // single step brings the value left by the case before back to 0.
        effects->FadeOff(1000.0f);
        runtime.Step();
        ASSERT_EQ(effects->FadeParam, 0.0f);

        effects->FadeOn(c.speed, 0);
        // Stopping one frame short and then stepping once ties the threshold to a single frame: at
        // speed 1, 53 frames give about 0.883, and the 54th reaches 0.9.
        runtime.RunFrames(c.frame - 1);
        EXPECT_LT(effects->FadeParam, c.threshold);
        runtime.Step();
        EXPECT_GE(effects->FadeParam, c.threshold);
        EXPECT_EQ(ShaderTimeParamSetter::SceneChangeEffectValue, effects->FadeParam);
    }
}

TEST_F(ScreenEffectManagerTest, TheCoverSpansTheScreenAboveTheInterfaceAndIsAsOpaqueAsTheFade) {
    const engine::RectTransform& rect = engine::RectTransform::Of(*effects->Fade_Obj[0]);
    EXPECT_EQ(rect.anchorMin(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(rect.anchorMax(), (engine::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(rect.sizeDelta(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_GT(effects->GetComponent<engine::Canvas>()->sortingOrder, 0);

    effects->FadeOn(1.0f, 0);
    runtime.RunFrames(30);
    const engine::Image* cover = effects->Fade_Obj[0]->GetComponent<engine::Image>();
    EXPECT_EQ(cover->color.a, effects->FadeParam);
    runtime.RunFrames(30);
    EXPECT_EQ(cover->color.a, 1.0f);
}

// The second FadeOn clears FadeParam but leaves the shared value at 1. The next step therefore
// reads 1 again, not 1/60, and a caller that reads FadeParam straight after FadeOn must expect 0.
TEST_F(ScreenEffectManagerTest, FadeOnReadsZeroForTheRestOfItsFrameThenGoesOnFromTheSharedValue) {
    effects->FadeOn(1.0f, 0, true);
    runtime.Step();
    ASSERT_EQ(effects->FadeParam, 1.0f);

    effects->FadeOn(1.0f, 0);
    EXPECT_EQ(effects->FadeParam, 0.0f) << "also when the screen is already covered";
    EXPECT_EQ(ShaderTimeParamSetter::SceneChangeEffectValue, 1.0f);
    runtime.Step();
    EXPECT_EQ(effects->FadeParam, 1.0f);
}

TEST_F(ScreenEffectManagerTest, AQuickCoverWithPatternOneCoversAtOnceWithoutTheLoadingMark) {
    effects->FadeOn(1.0f, 1, true);
    EXPECT_EQ(effects->FadeParam, 1.0f);
    EXPECT_EQ(ShaderTimeParamSetter::SceneChangeEffectValue, 1.0f);
    EXPECT_TRUE(FadeShown(1));
    EXPECT_FALSE(FadeShown(0));
    EXPECT_EQ(effects->UsedActiveFadeID, 1);
    // The mark is checked after a step, so that the frame update has had its chance to show it.
    runtime.Step();
    EXPECT_FALSE(MarkShown());
}

TEST_F(ScreenEffectManagerTest, UncoveringSwitchesTheFadeObjectsOffAtTheFirstValueOfAtMostFivePercent) {
    effects->FadeOn(1.0f, 0, true);
    effects->FadeOff(1.0f);
    // 1 - 0.05 = 0.95 of cover to lose at 1/60 per frame: 57 frames.
    runtime.RunFrames(56);
    // After 56 frames the value is 1 - 56/60, about 0.067 and still above 0.05.
    EXPECT_TRUE(FadeShown(0));
    EXPECT_TRUE(effects->isObjActive);
    runtime.Step();
    EXPECT_FALSE(FadeShown(0));
    EXPECT_FALSE(effects->isObjActive);
    EXPECT_GT(effects->FadeParam, 0.0f) << "the objects go off before the value reaches 0";
}

TEST_F(ScreenEffectManagerTest, TheLoadingMarkFollowsPatternZeroAndTurnsOnlyWhileCovering) {
    effects->FadeOn(1.0f, 0);
    runtime.Step();
    ASSERT_TRUE(MarkShown());
    // Opaque white by the frame's share of a second: alpha 0 + (1 - 0) x 1/60.
    EXPECT_NEAR(effects->LoadMarkImage->color.a, 1.0f / 60.0f, 1e-6f);
    runtime.RunFrames(29);
    // 60 degrees per second for half a second.
    EXPECT_NEAR(effects->LoadMarkRect->transform().localRotation(), 30.0f, 1e-3f);

    // Uncovering starts from about 0.5. The angle must stay at 30 although the mark may still be
    // on screen, and 60 more frames are ample for the roughly 27 that the way down to 0.05 takes.
    effects->FadeOff(1.0f);
    runtime.Step();
    EXPECT_NEAR(effects->LoadMarkRect->transform().localRotation(), 30.0f, 1e-3f);
    runtime.RunFrames(60);
    EXPECT_FALSE(FadeShown(0));
    EXPECT_FALSE(MarkShown());
}

TEST_F(ScreenEffectManagerTest, AFlashFadesByItsFactorAndGoesOffWhenItsTimeIsUp) {
    effects->Flash({1.0f, 0.5f, 0.0f, 0.6f}, 1.0f, 3.0f);
    ASSERT_TRUE(effects->FlashImage->enabled());
    runtime.Step();
    // Toward alpha 0 by 3 x 1/60 = 0.05 of the way: 0.6 x 0.95.
    EXPECT_NEAR(effects->FlashImage->color.a, 0.57f, 1e-6f);
    runtime.RunFrames(58);
    EXPECT_TRUE(effects->FlashImage->enabled());
    runtime.Step();
    EXPECT_FALSE(effects->FlashImage->enabled()) << "off on the 60th frame";
    // Time ends the flash, not its alpha: 0.6 x 0.95 to the power of 60 is still about 0.028.
    EXPECT_GT(effects->FlashImage->color.a, 0.0f) << "whatever alpha it still has";
}

TEST_F(ScreenEffectManagerTest, ABasicFlashRestartsARunningFlashWithItsOwnColourAndTime) {
    effects->Flash(ScreenEffectManager::ColorList[0], 3.0f, 3.0f);
    runtime.RunFrames(30);
    // The first flash has 2.5 of its 3 seconds left here. The restart must replace that remainder
    // with 1 second, which the 59 frames and the one after them measure.
    ScreenEffectManager::BasicFlash();
    EXPECT_EQ(effects->FlashImage->color, (engine::Color{1.0f, 1.0f, 1.0f, 0.6f}));
    EXPECT_EQ(effects->ElaseTimeCount, 1.0f);
    runtime.RunFrames(59);
    EXPECT_TRUE(effects->FlashImage->enabled());
    runtime.Step();
    EXPECT_FALSE(effects->FlashImage->enabled()) << "after its own second, not the first flash's three";
}

}  // namespace
}  // namespace game

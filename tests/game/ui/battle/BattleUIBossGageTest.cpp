// The HUD's boss gauge: hidden until a boss pops it, filled in unscaled time while it holds the battle
// start back, its marks one per extra gauge, its bar the share of the current gauge's life.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/battle/BattleUI.h"
#include "tests/game/flow/SilentSoundClip.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

class BattleUIBossGageTest : public HubFixture {
protected:
    // The sound is supplied before any pop, so a gauge that asks for it has a clip to play, which
    // GaugeSoundPlaying can then find.
    BattleUIBossGageTest() {
        hud = BattleUI::CreateInScene();
        GiveSilentSound(BattleUI::kBossGagePopSound);
    }
    // The time scale is global and one test sets it to zero, so it is put back here even when a
    // test ends early.
    ~BattleUIBossGageTest() override { engine::Time::SetTimeScale(1.0f); }

    float Fill() const { return hud->BossGageBar->fillAmount(); }
    bool Shown() const { return hud->BossGage->activeSelf(); }
    // Counts the active marks and not the length of the list, since marks that are not needed may
    // stay in it hidden.
    int MarksShown() const {
        int shown = 0;
        for (const engine::Ref<engine::GameObject>& mark : hud->BossGageStock) {
            shown += mark->activeSelf() ? 1 : 0;
        }
        return shown;
    }
    static bool GaugeSoundPlaying() {
        bool playing = false;
        // Every voice is visited, so the result is accumulated and a later idle voice cannot undo
        // a match. The null check on the clip has to come before its name is read.
        SoundPool::Required().ForEachVoice([&](SoundObject& voice) {
            playing = playing || (voice.gameObject().activeSelf() && voice.clip() != nullptr &&
                                  voice.clip()->name().starts_with("SE_16"));
        });
        return playing;
    }

    BattleUI* hud = nullptr;
};

TEST_F(BattleUIBossGageTest, IsHiddenAndEmptyUntilABossPopsIt) {
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_EQ(MarksShown(), 0);
    EXPECT_FALSE(hud->isAnimationWait);
}

TEST_F(BattleUIBossGageTest, APopFillsTheBarInUnscaledTimeWhileItHoldsTheBattleStartBack) {
    // With scaled time at a standstill, any progress of the bar must come from the unscaled clock.
    engine::Time::SetTimeScale(0.0f);
    hud->BossGagePop(3, true, 0.5f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(MarksShown(), 3);
    EXPECT_TRUE(hud->isAnimationWait);
    EXPECT_TRUE(GaugeSoundPlaying());
    Frames(24);  // 0.4 of the 0.8 s: half of the way to 0.5
    EXPECT_NEAR(Fill(), 0.25f, 1e-3f);
    EXPECT_TRUE(hud->isAnimationWait);
    // At 60 frames a second the 0.8 s fill ends around frame 48. Checking at 45 and at 50 frames
    // brackets that moment without depending on rounding at the exact frame.
    Frames(21);  // 0.75 s
    EXPECT_TRUE(hud->isAnimationWait);
    Frames(5);  // 0.83 s
    EXPECT_FALSE(hud->isAnimationWait);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(BattleUIBossGageTest, APopWithoutSoundIsSilent) {
    hud->BossGagePop(0, false, 1.0f);
    EXPECT_FALSE(GaugeSoundPlaying());
    EXPECT_EQ(MarksShown(), 0);
}

// In the main story a pop sets isContinueWaiting and saves it; in a boss rush it leaves the flag
// false.
TEST_F(BattleUIBossGageTest, AStoryPopMarksTheProgressAsWaitingForAContinueAndSavesIt) {
    struct Case {
        InGameDataManager::GameMode mode;
        bool waiting;
    };
    for (Case c : {Case{InGameDataManager::GameMode::BossRush, false},
                   Case{InGameDataManager::GameMode::MainStory, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        InGameDataManager::Required().gamemode = c.mode;
        GameSetting::Required().isContinueWaiting = false;
        // Writes the cleared flag first, so the stored value checked below cannot be left over
        // from earlier.
        ASSERT_TRUE(GameSetting::Required().DataSave());
        hud->BossGagePop(1, false, 1.0f);
        EXPECT_EQ(GameSetting::Required().isContinueWaiting, c.waiting);
        EXPECT_EQ(Stored("GameSettingData")["isContinueWaiting"], c.waiting) << "as saved";
    }
}

TEST_F(BattleUIBossGageTest, TheMarksShowExactlyTheExtraGaugesLeftHoweverManyABossHas) {
    // The counts rise and fall on the same HUD: going from 7 to 2 must hide marks again, and 12
    // asks for more than any count before it.
    for (int count : {7, 2, 0, 12, 1}) {
        SCOPED_TRACE(count);
        hud->StockSet(count);
        EXPECT_EQ(MarksShown(), count);
    }
}

TEST_F(BattleUIBossGageTest, TheBarIsTheShareOfTheGaugesLifeAndAnEmptyGaugeReadsEmpty) {
    hud->BossGagePop(0, false, 1.0f);
    // 60 frames are 1 s, longer than the 0.8 s fill, so the animation has ended and no longer
    // competes with BossGageLifeSet for the bar.
    Frames(60);
    struct Case {
        float now;
        float max;
        float fill;
    };
    // 136 / 544 gives 0.25. A life of -20 would give a negative share and reads as 0, and a
    // maximum of 0 also gives 0 where a plain division would not.
    for (Case c : {Case{544.0f, 544.0f, 1.0f}, Case{136.0f, 544.0f, 0.25f}, Case{0.0f, 544.0f, 0.0f},
                   Case{-20.0f, 544.0f, 0.0f}, Case{10.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.now << " / " << c.max);
        hud->BossGageLifeSet(c.now, c.max);
        EXPECT_FLOAT_EQ(Fill(), c.fill);
    }
}

TEST_F(BattleUIBossGageTest, AnEraseInTheMiddleOfTheFillHidesEmptiesAndReleasesTheBattleStart) {
    hud->BossGagePop(2, false, 1.0f);
    // Ten frames are about 0.17 s, well inside the 0.8 s fill, so the erase meets an animation
    // that is still running.
    Frames(10);
    hud->BossGage_Elase();
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_EQ(MarksShown(), 0);
    EXPECT_FALSE(hud->isAnimationWait);
    // Long enough for the rest of the fill to have run, so a fill that was merely hidden and not
    // stopped would show up as a bar above zero.
    Frames(60);
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "the stopped fill does not come back";
}

}  // namespace
}  // namespace game

// The heroine's frame step: her charm flags rebuilt from the run record, the prologue's revive shield,
// the timers with and without player control, the gauge-emptying charms, the lights, the companion's
// visibility, the delayed gun reload and the effects and animator state the step keeps.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Shader.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

// Six such frames make 0.1 seconds, the span the timer expectations are built on.
constexpr double kFrame = 1.0 / 60.0;
constexpr float kTolerance = 1e-5f;

// The tests set fields of the heroine or the run record, then run a few frames or call one method
// and read back the result. Step 10 puts her past the prologue, which covers the steps below it.
class PlayerFrameLoopTest : public HeroineFixture {
protected:
    void SetUp() override {
        HeroineFixture::SetUp();
        SetPrologueStep(10);
        // The time scale is global, and two tests below leave it at 0.
        engine::Time::SetTimeScale(1.0f);
    }
    static MainManager& manager() { return MainManager::Required(); }
    // Grows the list when the id lies past its end; resize fills the new entries with 0, so
    // stories in between count as unset.
    static void SetStory(size_t id, int value) {
        std::vector<int>& frags = UnlockManager::Required().StoryFragList;
        if (frags.size() <= id) {
            frags.resize(id + 1);
        }
        frags[id] = value;
    }
    // The record has to be written and not just the flags, since each frame rebuilds the flags
    // from it; the reload makes them count before the first frame as well.
    static void HoldCharmList(const std::vector<int>& charms) {
        record().ItemMods = charms;
        heroine().CharmListReload();
    }
    static int HeldCount() {
        int held = 0;
        for (int flag : heroine().CharmList) {
            held += flag;
        }
        return held;
    }
};

TEST_F(PlayerFrameLoopTest, TheFlagsFollowTheRunRecordEveryFrameAndAnUnknownIdIsLoggedOnceAndSkipped) {
    const size_t charms = static_cast<size_t>(ItemResourceStorage::Required().CharmCount());
    ASSERT_GT(charms, 161u);
    EXPECT_EQ(heroine().CharmList, std::vector<int>(charms, 0)) << "one flag per charm of the table";

    record().ItemMods = {5, 161};
    Frames(1, kFrame);
    EXPECT_EQ(heroine().CharmList[5], 1);
    EXPECT_EQ(heroine().CharmList[161], 1);
    EXPECT_EQ(HeldCount(), 2);

    engine::LogCapture log(engine::LogLevel::Warning);
    // The table size is the first id past its end and -1 lies before its start; the 5 beside them
    // shows that a known id still counts.
    record().ItemMods = {5, static_cast<int>(charms), -1};
    Frames(3, kFrame);
    EXPECT_EQ(heroine().CharmList.size(), charms) << "the table's size, whatever the record holds";
    EXPECT_EQ(heroine().CharmList[161], 0) << "a charm taken away is gone in the next frame";
    EXPECT_EQ(HeldCount(), 1);
    int reports = 0;
    for (const std::string& line : log.Texts()) {
        reports += line.find("charm " + std::to_string(charms)) != std::string::npos ? 1 : 0;
        reports += line.find("charm -1") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 2) << "each unknown id once, not once per frame";
}

TEST_F(PlayerFrameLoopTest, EveryPrologueFrameStartsWithOneReviveShieldAndLaterFramesLeaveItAlone) {
    // 0 and 9 are the ends of the prologue and 10 is the first step after it. The count is zeroed
    // each time, so a 1 can come only from the frame.
    for (int step : {0, 9, 10}) {
        SCOPED_TRACE(step);
        SetPrologueStep(step);
        heroine().ReviveShieldCount = 0;
        Frames(1, kFrame);
        EXPECT_EQ(heroine().ReviveShieldCount, step < 10 ? 1 : 0);
    }
}

TEST_F(PlayerFrameLoopTest, TheTimersRunWithoutControlButTheBattleAndBossRushClocksOnlyWithIt) {
    struct Case {
        bool control;
        bool fastColourChange;
        float battleClock;
        float colourLock;
    };
    record().gamemode = InGameDataManager::GameMode::BossRush;
    // Over 0.1 seconds the colour lock goes from 0.5 to 0.4, and to 0.3 with charm 15, which makes
    // it run twice as fast. The battle and boss rush clocks stay at 0 without control.
    for (Case c :
         {Case{false, false, 0.0f, 0.4f}, Case{true, false, 0.1f, 0.4f}, Case{true, true, 0.1f, 0.3f}}) {
        SCOPED_TRACE(std::to_string(c.control) + " " + std::to_string(c.fastColourChange));
        PlayerBase& she = heroine();
        manager().isPlayerControllEnabled = c.control;
        record().ItemMods = c.fastColourChange ? std::vector<int>{15} : std::vector<int>{};
        // Lets the frame step take up the new charm flags before the counters are set, so the
        // measured frames all run under the right charm.
        Frames(1, kFrame);
        she.BattleStartAfterTime = 0.0f;
        record().BR_TimeCount = 0.0f;
        for (float* count :
             {&she.EnemyDestroyAfterTime, &she.LastHitTimeCount, &she.ElementOverAfterTime,
              &she.ElementCollapseAfterTime, &she.LastShotTimeCount, &she.MoveAfterTimeCount}) {
            *count = 0.0f;
        }
        she.InvinsibleTimeCount = 1.0f;
        she.WeaponChangeRecastTime = 0.5f;

        Frames(6, kFrame);

        EXPECT_NEAR(she.BattleStartAfterTime, c.battleClock, kTolerance);
        EXPECT_NEAR(record().BR_TimeCount, c.battleClock, kTolerance);
        for (float count : {she.EnemyDestroyAfterTime, she.LastHitTimeCount, she.ElementOverAfterTime,
                            she.ElementCollapseAfterTime, she.LastShotTimeCount}) {
            EXPECT_NEAR(count, 0.1f, kTolerance);
        }
        EXPECT_NEAR(she.InvinsibleTimeCount, 0.9f, kTolerance);
        EXPECT_NEAR(she.WeaponChangeRecastTime, c.colourLock, kTolerance);
    }
}

// At time scale 0 the frame adds nothing, so the counters sit exactly on the lines set here.
TEST_F(PlayerFrameLoopTest, TheHitChainCountersLapseOnlyOnceTheLastHitIsMoreThanHalfASecondAgo) {
    engine::Time::SetTimeScale(0.0f);
    // The nearest float above 0.5 shows that the limit itself still keeps the chain: 0.5 leaves
    // all three counts at 4, its neighbour drops them to 0.
    for (float sinceHit : {0.5f, std::nextafter(0.5f, 1.0f)}) {
        SCOPED_TRACE(sinceHit);
        record().Charm28_Count = record().Charm29_Count = record().Charm30_Count = 4;
        heroine().LastHitTimeCount = sinceHit;
        Frames(1, kFrame);
        const int expected = sinceHit > 0.5f ? 0 : 4;
        EXPECT_EQ((std::vector<int>{record().Charm28_Count, record().Charm29_Count, record().Charm30_Count}),
                  std::vector<int>(3, expected));
    }
}

TEST_F(PlayerFrameLoopTest, Charm93AlwaysAndCharm154ForFiveSecondsAfterACollapseKeepTheGaugeEmpty) {
    engine::Time::SetTimeScale(0.0f);
    struct Case {
        std::vector<int> charms;
        float sinceCollapse;
        float gauge;
    };
    // Charm 93 has no time limit, so 100 seconds after a collapse the gauge is still emptied.
    // Charm 154 does it up to and including 5.0 seconds; one float later the 40 stays. The last
    // row shows that a fresh collapse alone empties nothing.
    for (const Case& c : {Case{{93}, 100.0f, 0.0f}, Case{{154}, 5.0f, 0.0f},
                          Case{{154}, std::nextafter(5.0f, 6.0f), 40.0f}, Case{{}, 0.0f, 40.0f}}) {
        SCOPED_TRACE(c.sinceCollapse);
        HoldCharmList(c.charms);
        heroine().ElementCollapseAfterTime = c.sinceCollapse;
        record().ElementValue = 40.0f;
        Frames(1, kFrame);
        EXPECT_EQ(record().ElementValue, c.gauge);
    }
}

TEST_F(PlayerFrameLoopTest, TheCompanionShaderPositionIsTheHeroinesOutsideThePrologueAndFarAwayInIt) {
    heroine().transform().SetPosition({1.5f, -2.0f, 0.0f});
    for (int step : {9, 10}) {
        SCOPED_TRACE(step);
        SetPrologueStep(step);
        Frames(1, kFrame);
        EXPECT_EQ(engine::Shader::GetGlobalFloat("_ZorizaPosX"), step < 10 ? 100.0f : 1.5f);
        EXPECT_EQ(engine::Shader::GetGlobalFloat("_ZorizaPosY"), step < 10 ? 100.0f : -2.0f);
    }
}

TEST_F(PlayerFrameLoopTest, TheMainLightFollowsHerOrAnEventTargetAndComesBackOnceTheTargetIsGone) {
    PlayerBase& she = heroine();
    engine::Light2D& light = *she.Light[0];
    engine::GameObject* target = engine::GameObject::Create("LightTarget");
    // Depth 5 is there to be ignored: were it followed, the light would leave z = 0 and lose part
    // of its speed on x.
    target->transform().SetPosition({1.0f, 0.0f, 5.0f});
    she.LightModeSet(PlayerBase::LightMovingMode::Event, target, 3.0f, 6.0f);

    Frames(1, kFrame);
    EXPECT_NEAR(light.transform().position().x, 10.0f / 60.0f, kTolerance) << "10 units per second";
    EXPECT_EQ(light.transform().position().z, 0.0f) << "toward the target at depth 0";
    EXPECT_NEAR(light.radius, 1.1f, kTolerance) << "6 per second from 1 toward 3";

    // Destroy works at the end of a frame, so the light still has its target in the next frame and
    // notices the loss only in the one after.
    engine::Destroy(target);
    Frames(1, kFrame);  // the target goes at the end of this frame
    EXPECT_EQ(she.lightmovingmode, PlayerBase::LightMovingMode::Event);
    Frames(1, kFrame);
    EXPECT_EQ(she.lightmovingmode, PlayerBase::LightMovingMode::Player);
    she.transform().SetPosition({-2.0f, 1.0f, 0.0f});
    // She has jumped, yet one frame is enough: following her is not held to the 10 units per
    // second of the event mode.
    Frames(1, kFrame);
    EXPECT_EQ(engine::Vector2(light.transform().position()), (engine::Vector2{-2.0f, 1.0f}));
}

TEST_F(PlayerFrameLoopTest, TheCompanionIsHiddenWhileStoryTenIsSetWithoutElevenOrWithCharm129) {
    struct Case {
        int storyTen;
        int storyEleven;
        std::vector<int> charms;
        bool shown;
    };
    // Story eleven matters only while ten is set: 1 and 0 hide the companion, 1 and 1 bring her
    // back, and 0 and 1 change nothing. Charm 129 hides her with neither story set.
    for (const Case& c : {Case{0, 0, {}, true}, Case{1, 0, {}, false}, Case{1, 1, {}, true},
                          Case{0, 1, {}, true}, Case{0, 0, {129}, false}}) {
        SCOPED_TRACE(std::to_string(c.storyTen) + std::to_string(c.storyEleven) +
                     std::to_string(c.charms.size()));
        SetStory(10, c.storyTen);
        SetStory(11, c.storyEleven);
        HoldCharmList(c.charms);
        heroine().ZorizaActiveCheck();
        EXPECT_EQ(heroine().ZorizaObj->activeSelf(), c.shown);
    }
}

TEST_F(PlayerFrameLoopTest, GainingCharm93EmptiesTheGaugeAndCharm87HealsHerFully) {
    // No charm is held and no frame runs, so the changes come from the gain itself and not from
    // the frame step that empties the gauge under charm 93. The full life is read first, before
    // Life is lowered.
    HoldCharms({});
    const int full = heroine().GetMaxLife();
    record().Life = 10;
    record().ElementValue = 30.0f;
    heroine().CharmAddEffect(5);
    EXPECT_EQ(record().Life, 10);
    EXPECT_EQ(record().ElementValue, 30.0f);
    heroine().CharmAddEffect(93);
    EXPECT_EQ(record().ElementValue, 0.0f);
    heroine().CharmAddEffect(87);
    EXPECT_EQ(record().Life, full);
}

TEST_F(PlayerFrameLoopTest, TheDelayedGunReloadTakesTheNewGunOneFrameLater) {
    PlayerBase& she = heroine();
    for (engine::GameObject* old : she.GunHolder[0]->children()) {
        engine::Destroy(old);
    }
    // Destroyed guns leave at the end of a frame; without this one the reload might still find an
    // old gun in the holder.
    Frames(1, kFrame);
    auto* gun = engine::GameObject::Create("NewRed", she.GunHolder[0].get())->AddComponent<GunsStatus>();
    she.GunStatus_DelayReload();
    EXPECT_NE(she.GunsStatus[0].get(), gun);
    Frames(1, kFrame);
    EXPECT_EQ(she.GunsStatus[0].get(), gun);
}

TEST_F(PlayerFrameLoopTest, TheInvincibilityEffectGrowsToItsSizeWhileSheIsInvincibleAndShrinksAfter) {
    PlayerBase& she = heroine();
    she.InvinsibleTimeCount = 1.0f;
    Frames(1, kFrame);
    // 5 units per second along the diagonal of the three axes.
    EXPECT_NEAR(she.InvinsibleEffect->transform().localScale().x, 5.0f / 60.0f / std::sqrt(3.0f), kTolerance);
    // The full size is 0.32 * sqrt(3) = 0.55 along the diagonal, about seven frames at 5 units per
    // second, so 20 leave room. The exact comparison shows that the growth stops at the size and
    // does not run past it.
    Frames(20, kFrame);
    EXPECT_EQ(she.InvinsibleEffect->transform().localScale(), (engine::Vector3{0.32f, 0.32f, 0.32f}));
    she.InvinsibleTimeCount = -0.5f;
    Frames(20, kFrame);
    EXPECT_EQ(she.InvinsibleEffect->transform().localScale(), engine::Vector3::Zero());
}

TEST_F(PlayerFrameLoopTest, TheAnimatorGetsTheAimStateAndStandsStillUnderAGimmickLock) {
    PlayerBase& she = heroine();
    she.isAiming = true;
    she.isAttackMode = true;
    she.AnimAimRad = 45;
    she.AttackElement = 1;
    // The lock stops only the playback speed; the parameters set above still have to reach the
    // animator in the same frame.
    she.GimmickLock = true;
    Frames(1, kFrame);
    engine::Animator& anim = *she.PlayerAnim;
    EXPECT_TRUE(anim.GetBool("isAiming"));
    EXPECT_TRUE(anim.GetBool("isAttackMode"));
    EXPECT_EQ(anim.GetInteger("AimRad"), 45);
    EXPECT_EQ(anim.GetInteger("AttackElement"), 1);
    EXPECT_EQ(anim.speed, 0.0f);
    she.GimmickLock = false;
    Frames(1, kFrame);
    EXPECT_EQ(anim.speed, 1.0f);
}

TEST_F(PlayerFrameLoopTest, TheStartMarkerFollowsHerOnlyWhileShown) {
    PlayerBase& she = heroine();
    she.transform().SetPosition({1.0f, 1.0f, 0.0f});
    she.PlayerMakerEffect->SetActive(true);
    Frames(1, kFrame);
    // The conversion to Vector2 drops z, so only her place on the plane is compared.
    EXPECT_EQ(engine::Vector2(she.PlayerMakerEffect->transform().position()), (engine::Vector2{1.0f, 1.0f}));
}

TEST_F(PlayerFrameLoopTest, TheDevelopmentChordsEmptyHerDefencesOrSendTheCompanionAwayOnlyInDevelopBuilds) {
    engine::InputSystem input;
    for (MainManager::BuildMode mode : {MainManager::BuildMode::Release, MainManager::BuildMode::Develop}) {
        const bool isDevelop = mode == MainManager::BuildMode::Develop;
        SCOPED_TRACE(isDevelop);
        manager().buildmode = mode;
        record().ShieldCount = 1;
        record().KiaiUseCount = 0;
        heroine().ZorizaObj->SetActive(true);
        // Shift stays down for both chords, with 1 let go before a goes down, so each frame sees a
        // single chord.
        input.KeyDown("left shift");
        input.KeyDown("1");
        Frames(1, kFrame);
        input.KeyUp("1");
        EXPECT_EQ(heroine().ZorizaObj->activeSelf(), !isDevelop);
        input.KeyDown("a");
        Frames(1, kFrame);
        input.KeyUp("a");
        input.KeyUp("left shift");
        // One more frame after the keys are up: the use count has to stay at 1.
        Frames(1, kFrame);
        EXPECT_EQ(record().ShieldCount, isDevelop ? 0 : 1);
        EXPECT_EQ(record().KiaiUseCount, isDevelop ? 1 : 0);
    }
}

}  // namespace
}  // namespace game

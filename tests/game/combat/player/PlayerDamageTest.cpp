// The heroine's hits: the damage figures worked out by hand, the absorption order, the invincibility
// line, the revivals and the death that follows them.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/core/AchieveManager.h"
#include "game/core/MainManager.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/UnlockManager.h"
#include "game/flow/SceneChanger.h"
#include "game/ui/battle/ContinueWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

// Hits go through DamageHit, and the tests compare what was lost, which counters moved and whether
// the death sequence began. The setup makes the other factors neutral, so a plain 10-point hit
// costs 10 life. A hit that is taken restarts the invincibility, so a test must make her
// vulnerable again before the next one, and player control must be on. A lethal hit may be stopped
// by a saving effect. If none applies, control is switched off and a coroutine plays the death,
// ending in the continue window or the return to the title.
class PlayerDamageTest : public HeroineFixture {
protected:
    void SetUp() override {
        HeroineFixture::SetUp();
        SetPrologueStep(10);
        // Difficulty 1 and no log bonus leave the damage as it is, and one area multiplies it by
        // 1.05. The empty area element list removes the remaining factor, so a 10-point hit comes
        // to 10.5 and costs 10.
        GameSetting::Instance->CausalityLv = 1;
        UnlockManager::Instance->UnlockBonus_Log = 0.0f;
        record().AreaCount = 1;
        record().AreaElement_List.clear();
        record().Life = 100;
        record().ShieldCount = 0;
        heroine().ReviveShieldCount = 0;
        Vulnerable();
    }
    // As if her last invincibility had just run out.
    static void Vulnerable() { heroine().InvinsibleTimeCount = -0.01f; }
    // Element 0 is red and 1 is blue in the area cases below. Red is the default, so tests that do
    // not care about colour leave it out.
    static void Hit(float points, int element = 0) {
        heroine().DamageHit(points, PlayerBase::DamageType::EnemyAttack, element);
    }
    // The invincibility is cleared first because the hit before it may have started a new one. The
    // 1000 points are far above the 100 life she can have, so whatever life remains comes from a
    // saving effect.
    static void LethalHit() {
        Vulnerable();
        Hit(1000.0f);
    }
    // Returns null both when the window does not exist and when it or one of its parents is
    // inactive, so a non-null result means that it is showing.
    static ContinueWindow* OpenContinueWindow() {
        ContinueWindow* window = MainUI_Root::Instance->continuewindow.get();
        return window && window->gameObject().activeInHierarchy() ? window : nullptr;
    }
};

// Every figure: floor(max(1, max(0.3, 1 + percent / 100) x base x area factor x difficulty x (1 + 0.05 x
// areas) x (100 - log bonus) / 100)), from 100 life.
TEST_F(PlayerDamageTest, HitsOnLifeCostTheFiguresOfTheDamageFormula) {
    // The defaults describe the neutral hit, so a case names only what it changes. A sinceShot of
    // 0 counts as just after a shot, which is why the cases holding charm 149 without setting it
    // still get its 30 percent.
    struct Case {
        const char* what;
        float base;
        int element;
        std::vector<int> charms = {};
        std::vector<int> areaElements = {};
        int difficulty = 1;
        int areas = 1;
        float logBonus = 0.0f;
        bool moving = false;
        bool charging = false;
        float sinceShot = 0.0f;
        int lost;
    };
    // Percentages are summed before they multiply. Charms 0, 149, 132 and 133 together give -65,
    // so 100 x 0.35 x 1.05 = 36.75 costs 36. Area element 4 takes the sum to -85, which is raised
    // to 0.3, and 31.5 costs 31. Charm 94 skips the factors: a base of 500 at difficulty 8 still
    // costs 20 of 100. The smallest hit, 0.1 x 1.05, is raised to 1.
    const std::vector<Case> cases = {
        {.what = "10 x 2.5 x 1.25 x 0.8",
         .base = 10,
         .element = 0,
         .difficulty = 8,
         .areas = 5,
         .logBonus = 20,
         .lost = 25},
        {.what = "no factor but the first area: 10.5", .base = 10, .element = 0, .lost = 10},
        {.what = "difficulty 4: 10 x 1.4 x 1.05 = 14.7",
         .base = 10,
         .element = 0,
         .difficulty = 4,
         .lost = 14},
        {.what = "area element 3 adds 20 percent", .base = 10, .element = 0, .areaElements = {3}, .lost = 12},
        {.what = "area element 4 takes 20 percent", .base = 10, .element = 0, .areaElements = {4}, .lost = 8},
        {.what = "only the first area element counts",
         .base = 10,
         .element = 0,
         .areaElements = {5, 3},
         .lost = 10},
        {.what = "area 16: red x 1.5", .base = 10, .element = 0, .areaElements = {16}, .lost = 15},
        {.what = "area 16: blue x 0.5", .base = 10, .element = 1, .areaElements = {16}, .lost = 5},
        {.what = "area 17: red x 0.5", .base = 10, .element = 0, .areaElements = {17}, .lost = 5},
        {.what = "area 17: blue x 1.5", .base = 10, .element = 1, .areaElements = {17}, .lost = 15},
        {.what = "area 16: an enemy colour is unchanged",
         .base = 10,
         .element = 3,
         .areaElements = {16},
         .lost = 10},
        {.what = "charm 37 standing adds 20 percent", .base = 10, .element = 0, .charms = {37}, .lost = 12},
        {.what = "charm 37 moving halves the base",
         .base = 10,
         .element = 0,
         .charms = {37},
         .moving = true,
         .lost = 5},
        {.what = "charm 0 standing takes 20 percent", .base = 10, .element = 0, .charms = {0}, .lost = 8},
        {.what = "charm 0 moving adds nothing",
         .base = 10,
         .element = 0,
         .charms = {0},
         .moving = true,
         .lost = 10},
        {.what = "charm 38 moving takes 20 percent",
         .base = 10,
         .element = 0,
         .charms = {38},
         .moving = true,
         .lost = 8},
        {.what = "charm 38 standing", .base = 10, .element = 0, .charms = {38}, .lost = 10},
        {.what = "charm 81 while charging",
         .base = 10,
         .element = 0,
         .charms = {81},
         .charging = true,
         .lost = 8},
        {.what = "charm 101 adds 30 percent", .base = 10, .element = 0, .charms = {101}, .lost = 13},
        {.what = "charm 101 with charm 96", .base = 10, .element = 0, .charms = {101, 96}, .lost = 10},
        {.what = "charm 161 adds 20 percent", .base = 10, .element = 0, .charms = {161}, .lost = 12},
        {.what = "charm 149 0.1 s after a shot",
         .base = 10,
         .element = 0,
         .charms = {149},
         .sinceShot = 0.1f,
         .lost = 7},
        {.what = "charm 149 later than 0.1 s",
         .base = 10,
         .element = 0,
         .charms = {149},
         .sinceShot = 0.11f,
         .lost = 10},
        {.what = "two overclock cores add 20 percent",
         .base = 10,
         .element = 0,
         .charms = {115, 116},
         .lost = 12},
        {.what = "percent -65 stays above the floor: 0.35",
         .base = 100,
         .element = 0,
         .charms = {0, 149, 132, 133},
         .lost = 36},
        {.what = "percent -70 is the floor: 0.3",
         .base = 100,
         .element = 0,
         .charms = {0, 149},
         .areaElements = {4},
         .lost = 31},
        {.what = "percent -85 is raised to 0.3",
         .base = 100,
         .element = 0,
         .charms = {0, 149, 132, 133},
         .areaElements = {4},
         .lost = 31},
        {.what = "charm 94: 20 percent of the maximum, whatever the hit",
         .base = 500,
         .element = 0,
         .charms = {94},
         .difficulty = 8,
         .areas = 5,
         .lost = 20},
        {.what = "a hit below 1 still costs 1", .base = 0.1f, .element = 0, .lost = 1},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        HoldCharms({});
        // The charm list is replaced and reloaded for each case, since flags left over from the
        // previous one would shift the percentage.
        record().ItemMods = check.charms;
        heroine().CharmListReload();
        record().AreaElement_List = check.areaElements;
        GameSetting::Instance->CausalityLv = check.difficulty;
        record().AreaCount = check.areas;
        UnlockManager::Instance->UnlockBonus_Log = check.logBonus;
        heroine().isMoving = check.moving;
        heroine().isChargeng = check.charging;
        heroine().LastShotTimeCount = check.sinceShot;
        // Full life makes the loss readable as 100 minus what is left. Clearing the invincibility
        // is needed because the previous case's hit started it, and this one would otherwise be
        // ignored.
        record().Life = 100;
        Vulnerable();

        Hit(check.base, check.element);

        EXPECT_EQ(100 - record().Life, check.lost);
    }
}

TEST_F(PlayerDamageTest, SkillsGunModsAndTheCompanionShiftThePercent) {
    heroine().GunStatus_Reload();
    struct Case {
        const char* what;
        int damageCutLevel;
        int gunsWithMod34;
        bool companionAttacking;
        int lost;  // of a 10-point hit in the second area
    };
    // Two areas give the factor 1.1, and rounding down comes last: 9 x 1.1 = 9.9 costs 9, 15 x 1.1
    // = 16.5 costs 16 and 8.5 x 1.1 = 9.35 costs 9.
    const std::vector<Case> cases = {
        {"skill 6 at level 5 takes 10 percent: 9 x 1.1", 5, 0, false, 9},
        {"mod 34 on one gun adds 50 percent: 15 x 1.1", 0, 1, false, 16},
        {"mod 34 on both guns adds 100 percent: 20 x 1.1", 0, 2, false, 22},
        {"charm 78 while the companion attacks after a teleport: 8.5 x 1.1", 0, 0, true, 9},
        {"charm 78 otherwise", 0, 0, false, 11},
    };
    record().AreaCount = 2;
    engine::GameObject* holder = engine::GameObject::Create("TestGuns");
    std::array<GunsStatus*, 2> guns{};
    for (size_t slot = 0; slot < guns.size(); ++slot) {
        guns[slot] = engine::GameObject::Create("Gun", holder)->AddComponent<GunsStatus>();
        // Her slots are pointed at guns made here, so the mods of the guns she carried before
        // cannot affect the figures.
        heroine().GunsStatus[slot] = guns[slot];
    }
    // Charm 78 is held in every case. The last one has no other modifier and costs the plain 11,
    // which shows that the charm does nothing unless the companion is attacking after a teleport.
    HoldCharms({78});
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        SkillTreeStatus::Instance->SelkaSkillTree[6] = check.damageCutLevel;
        for (int slot = 0; slot < 2; ++slot) {
            // With one modded gun, slot 0 gets a list holding a single 34 and slot 1 an empty
            // list. Assigning a count of 0 also removes the mod left by the previous case, and the
            // reload on the next line has to follow the change.
            guns[static_cast<size_t>(slot)]->GunMods->assign(slot < check.gunsWithMod34 ? 1 : 0, 34);
            guns[static_cast<size_t>(slot)]->ActiveGunMods_Reload();
        }
        ZorizaBase::Instance->isTeleportAfterAttack = check.companionAttacking;
        record().Life = 100;
        Vulnerable();

        Hit(10.0f);

        EXPECT_EQ(100 - record().Life, check.lost);
    }
}

TEST_F(PlayerDamageTest, ReviveShieldThenShieldThenLifeTakeTheHitsAndInvincibilityIgnoresTheOnesBetween) {
    record().AddLv_MaxShieldCount = 1;
    record().ShieldCount = 1;
    heroine().ReviveShieldCount = 1;
    // Charm 90 counts hits that reach her life. Holding it from the start shows that the two hits
    // taken by shields leave its counter at 0.
    HoldCharms({90});

    Hit(10.0f);
    EXPECT_EQ(heroine().ReviveShieldCount, 0);
    EXPECT_EQ(record().ShieldCount, 1);
    EXPECT_EQ(record().Life, 100);
    EXPECT_FLOAT_EQ(heroine().InvinsibleTimeCount, 1.0f) << "a broken shield starts the invincibility";

    // This hit comes straight after the first, with a full second of invincibility left. It must
    // not use up the ordinary shield, and it is missing from the damage count at the end.
    Hit(10.0f);
    EXPECT_EQ(record().ShieldCount, 1) << "ignored inside the invincibility";

    Vulnerable();
    Hit(10.0f);
    EXPECT_EQ(record().ShieldCount, 0);
    EXPECT_EQ(record().Life, 100);
    EXPECT_EQ(record().Charm90_Count, 0) << "a shield hit never reaches the survivor charm";

    Vulnerable();
    Hit(10.0f);
    EXPECT_EQ(record().Life, 90);
    EXPECT_EQ(record().Charm90_Count, 1);
    EXPECT_EQ(record().PlayerDamageCount, 3) << "the ignored hit is not counted";
    EXPECT_FALSE(AchieveManager::Instance->isNoDamageFrag);
}

TEST_F(PlayerDamageTest, HitsAreIgnoredFromInvincibilityZeroWithoutControlAndWhenDodged) {
    struct Case {
        const char* what;
        float invincible;
        bool control;
        std::vector<int> charms;
        float sinceDash;
        bool taken;
    };
    // Zero still protects her, and only a value below zero lets a hit through. Charm 153 includes
    // its limit: 0.1 seconds after a dash the hit is dodged, at 0.11 it lands. The first three
    // cases use 1 second since the dash, well past that window.
    const std::vector<Case> cases = {
        {"invincibility at exactly 0", 0.0f, true, {}, 1.0f, false},
        {"invincibility just run out", -0.0001f, true, {}, 1.0f, true},
        {"player control off", -1.0f, false, {}, 1.0f, false},
        {"charm 153 dodges 0.1 s after a dash", -1.0f, true, {153}, 0.1f, false},
        {"charm 153 later than 0.1 s", -1.0f, true, {153}, 0.11f, true},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        record().ItemMods = check.charms;
        heroine().CharmListReload();
        // Control and the dash timer are set again for each case, because the case with control
        // off would otherwise make the later ones ignore their hits for the wrong reason.
        MainManager::Instance->isPlayerControllEnabled = check.control;
        heroine().MoveAfterTimeCount = check.sinceDash;
        heroine().InvinsibleTimeCount = check.invincible;
        record().Life = 100;
        record().PlayerDamageCount = 0;

        Hit(10.0f);

        EXPECT_EQ(record().Life, check.taken ? 90 : 100);
        EXPECT_EQ(record().PlayerDamageCount, check.taken ? 1 : 0);
    }
}

TEST_F(PlayerDamageTest, InvincibilityAfterAHitGrowsWithSkill7AndCharm88) {
    SkillTreeStatus::Instance->SelkaSkillTree[7] = 3;
    HoldCharms({88});
    Hit(10.0f);
    // A hit without these bonuses gives 1 second, so level 3 of the skill and the charm together
    // add 1.3.
    EXPECT_FLOAT_EQ(heroine().InvinsibleTimeCount, 2.3f);
}

TEST_F(PlayerDamageTest, Charm55HealsWhenTheLastShieldBreaks) {
    HoldCharms({55});
    record().Life = 50;
    // The ordinary shields are at 0, so this revive shield is the last one. It absorbs the hit
    // completely, and the rise from 50 to 60 is the charm's heal alone.
    heroine().ReviveShieldCount = 1;
    Hit(10.0f);
    EXPECT_EQ(record().Life, 60);
}

TEST_F(PlayerDamageTest, Charm11ThenSkill8SaveHerOnceEachAndTheThirdDeathStartsTheEnd) {
    HoldCharms({11});
    SkillTreeStatus::Instance->SelkaSkillTree[8] = 1;
    // One continue is available, so the third death waits for a continue instead of a result.
    record().ContinueCount = 1;
    record().Life = 5;

    LethalHit();
    EXPECT_EQ(record().Life, 1);
    EXPECT_EQ(record().Charm11_Count, 1);
    EXPECT_EQ(record().KiaiUseCount, 0);

    // Charm 11 has already been used, so the skill has to save her this time. Its own counter
    // moves from 0 to 1, and control stays on because no death sequence starts.
    LethalHit();
    EXPECT_EQ(record().Life, 1);
    EXPECT_EQ(record().KiaiUseCount, 1);
    EXPECT_TRUE(MainManager::Instance->isPlayerControllEnabled);

    LethalHit();
    EXPECT_EQ(record().Life, 0);
    EXPECT_FALSE(MainManager::Instance->isPlayerControllEnabled) << "the death sequence has begun";
    EXPECT_TRUE(GameSetting::Instance->isContinueWaiting);
}

TEST_F(PlayerDamageTest, ThePrideEmergencyEncounterLeavesOneLifeAndQueuesItsScene) {
    // With this boss id a lethal hit is not a death even though she holds no saving charm: one
    // life is left, control stays on and scene 206 joins the waiting list.
    record().BossResumeID = 3;
    LethalHit();
    EXPECT_EQ(record().Life, 1);
    EXPECT_TRUE(MainManager::Instance->isPlayerControllEnabled);
    const std::vector<int>& queued = MainUI_Root::Instance->WaitNobelID;
    EXPECT_NE(std::find(queued.begin(), queued.end(), 206), queued.end());
}

TEST_F(PlayerDamageTest, DeathOffersAContinueOnlyWhenOneIsLeft) {
    using Mode = InGameDataManager::GameMode;
    struct Case {
        const char* what;
        Mode mode;
        int continues;
        bool freeContinueCharm;
        int freeContinueUsed;
        int bossResume;
        int finalBossContinues;
        int bossesDestroyed;
        bool offered;
    };
    // With bossResume at 2, finalBossContinues decides and the ordinary count is ignored, so 1
    // ordinary and 0 final means no offer. The second case is the reverse: 5 final continues do
    // not help outside that fight. Charm 61 gives one offer without a continue, as long as its
    // counter is 0. Boss rush refuses before the first boss is beaten, except in the final boss
    // case.
    const std::vector<Case> cases = {
        {"a continue left", Mode::MainStory, 1, false, 0, 0, 0, 0, true},
        {"none left", Mode::MainStory, 0, false, 0, 0, 5, 0, false},
        {"charm 61 unused", Mode::MainStory, 0, true, 0, 0, 0, 0, true},
        {"charm 61 used", Mode::MainStory, 0, true, 1, 0, 0, 0, false},
        {"final boss: its own count, none left", Mode::MainStory, 1, false, 0, 2, 0, 0, false},
        {"final boss: its own count, one left", Mode::MainStory, 0, false, 0, 2, 1, 0, true},
        {"boss rush before the first boss", Mode::BossRush, 1, false, 0, 0, 0, 0, false},
        {"boss rush after a boss", Mode::BossRush, 1, false, 0, 0, 0, 1, true},
        {"boss rush, final boss second form", Mode::BossRush, 0, false, 0, 2, 1, 0, true},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        // The death coroutine of the previous case is still pending and would otherwise run on
        // into this one. The time scale, control and both waiting flags are put back as well,
        // since a hit without control is ignored and an old flag would look like a new result.
        heroine().StopAllCoroutines();
        engine::Time::SetTimeScale(1.0f);
        MainManager::Instance->isPlayerControllEnabled = true;
        GameSetting::Instance->isContinueWaiting = false;
        GameSetting::Instance->isResultWaiting = false;
        record().gamemode = check.mode;
        record().ContinueCount = check.continues;
        record().ItemMods = check.freeContinueCharm ? std::vector<int>{61} : std::vector<int>{};
        heroine().CharmListReload();
        record().Charm61_Count = check.freeContinueUsed;
        record().BossResumeID = check.bossResume;
        record().ContinueRimit_Rire = check.finalBossContinues;
        record().BossDestroyCount = check.bossesDestroyed;
        record().Life = 10;

        LethalHit();

        // The choice is made during the hit itself, so no frame is stepped before these checks.
        // One flag must be set and the other clear.
        EXPECT_EQ(GameSetting::Instance->isContinueWaiting, check.offered);
        EXPECT_EQ(GameSetting::Instance->isResultWaiting, !check.offered);
    }
}

TEST_F(PlayerDamageTest, DeathDriftsHerBackAndOpensTheContinueWindowUnderTheCover) {
    heroine().transform().SetPosition({0.0f, 0.0f, 0.0f});
    record().ContinueCount = 1;
    LethalHit();

    int frames = 0;
    // The limit of 600 frames keeps a sequence that never opens the window from hanging the test.
    // The assertion after the loop then reports the failure.
    while (!OpenContinueWindow() && frames < 600) {
        runtime->Step();
        ++frames;
    }
    ASSERT_NE(OpenContinueWindow(), nullptr);
    // 60 physics steps of 0.02 s at 0.1 units per second: 0.12 toward (-0.2, 0.2), up and back.
    EXPECT_NEAR(heroine().transform().position().x, -0.0848528f, 1e-4f);
    EXPECT_NEAR(heroine().transform().position().y, 0.0848528f, 1e-4f);
    // The game is paused by the time the window shows, so the drift measured above is final.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_GE(frames, 60 + 2 * 60) << "the drift and the two seconds come before the cover";
    EXPECT_FALSE(SceneChanger::Instance->isSequenceRunning());
}

TEST_F(PlayerDamageTest, DeathWithoutAContinueEndsTheRunThroughTheReturnToTheTitle) {
    record().ContinueCount = 0;
    LethalHit();
    int frames = 0;
    // The loop ends when the scene sequence starts or after 600 frames. The checks that follow
    // tell the two apart and confirm that no continue window was showing at that moment.
    while (!SceneChanger::Instance->isSequenceRunning() && frames < 600) {
        runtime->Step();
        ++frames;
    }
    EXPECT_TRUE(SceneChanger::Instance->isSequenceRunning());
    EXPECT_EQ(OpenContinueWindow(), nullptr);
    EXPECT_TRUE(GameSetting::Instance->isResultWaiting);
}

}  // namespace
}  // namespace game

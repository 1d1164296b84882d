// The enemy core's scaling when enabled: life by area, enemy level, difficulty and boss rush; speeds
// and timers by the difficulty table, the area element and the heroine's charms, only with a navigation
// mesh; every enable scales from the template's own values, and table indices out of range fall back.
#include "game/combat/enemies/EnemyBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/flow/EventManager.h"
#include "tests/game/combat/enemies/EnemyFixture.h"

namespace game {
namespace {

using GameMode = InGameDataManager::GameMode;

class EnemyBaseScalingTest : public EnemyFixture {
protected:
    using EnemySize = EnemyBase::EnemySize;

    // The baseline for the tests: main story with area, enemy level and difficulty all 1, and
    // neither area elements nor charms. A test that needs other values has to set them before it
    // makes an enemy, since scaling happens at enabling.
    void SetUp() override {
        EnemyFixture::SetUp();
        Run(GameMode::MainStory, 1, 1, 1);
        record().AreaElement_List.clear();
        HoldCharms({});
    }

    static void Run(GameMode mode, int area, int enemyLv, int causality) {
        record().gamemode = mode;
        record().AreaCount = area;
        record().EnemyLv = enemyLv;
        GameSetting::Required().CausalityLv = causality;
    }

    // An ordinary enemy that moves with the navigation mesh.
    static EnemyBase& Walker(EnemySize size = EnemySize::Small, bool nav = true) {
        return MakeEnemy([size, nav](EnemyBase& enemy) {
            enemy.enemysize = size;
            enemy.UseNavMesh = nav;
        });
    }

    // The final boss's second form with gauges of 1000, 2000, ... 8000.
    static EnemyBase& RireB() {
        return MakeEnemy([](EnemyBase& enemy) {
            enemy.isBoss = true;
            enemy.enemysize = EnemySize::Boss;
            enemy.bosstype = EnemyBase::BossType::Rire_B;
            enemy.ExtraLife = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000};
            // None of the scaled lives in these tests is 55, so a test can tell whether Life was
            // left as the content set it.
            enemy.Life = 55;
        });
    }
};

TEST_F(EnemyBaseScalingTest, LifeScalesByAreaLevelDifficultyAndBossRush) {
    struct Case {
        GameMode mode;
        int content;
        int area;
        int enemyLv;
        int causality;
        int life;
    };
    // Each life is 100 times its factors, cut to a whole number. Area 1 at level 1 and difficulty
    // 1 is 100 x 1.5 x 1.1 x 1.1 = 181.5, so 181. Area 3 has 3.3 in place of one 1.1, giving 544;
    // areas 4 and 5 also carry area factors of 1.8 and 2.5. Difficulty 8 triples the life, and
    // level 0 drops the other 1.1: 165 x 3 = 495. Boss rush takes 181.5 times 2 for contents 3, 5
    // and 12, and times 1.5 for 0, 2 and 13.
    const Case cases[] = {
        {GameMode::MainStory, 99, 2, 1, 4, 544},  {GameMode::MainStory, 99, 1, 1, 1, 181},
        {GameMode::MainStory, 99, 0, 1, 1, 165},  {GameMode::MainStory, 99, 3, 1, 1, 544},
        {GameMode::MainStory, 99, 4, 1, 1, 1306}, {GameMode::MainStory, 99, 5, 1, 1, 2268},
        {GameMode::MainStory, 99, 1, 0, 8, 495},  {GameMode::BossRush, 0, 1, 1, 1, 272},
        {GameMode::BossRush, 2, 1, 1, 1, 272},    {GameMode::BossRush, 3, 1, 1, 1, 363},
        {GameMode::BossRush, 5, 1, 1, 1, 363},    {GameMode::BossRush, 12, 1, 1, 1, 363},
        {GameMode::BossRush, 13, 1, 1, 1, 272},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(check.mode) << " content " << check.content << " area "
                     << check.area << " level " << check.enemyLv << " difficulty " << check.causality);
        Run(check.mode, check.area, check.enemyLv, check.causality);
        GameSetting::Required().ExtraContents_SelectID = check.content;
        EnemyBase& enemy = Walker();
        EXPECT_EQ(enemy.MaxLife, check.life);
        EXPECT_EQ(enemy.Life, check.life);
        // DifFixLife is the same calculation on its own, fed here with the template's life of 100.
        EXPECT_EQ(enemy.DifFixLife(100), check.life);
    }
}

TEST_F(EnemyBaseScalingTest, AnAreaPastTheFactorTableIsRefusedWithFactorOne) {
    engine::LogCapture log;
    Run(GameMode::MainStory, 6, 1, 1);
    EXPECT_EQ(Walker().MaxLife, 1089);  // 100 x 1 x 1.5 x 6.6 x 1.1
    EXPECT_TRUE(log.Contains("EnemyBase: AreaCount 6 has no area life factor; 1 is used"));
}

TEST_F(EnemyBaseScalingTest, EnablingAgainScalesFromTheTemplatesValues) {
    Run(GameMode::MainStory, 2, 1, 8);
    record().AreaElement_List = {9};
    HoldCharms({48, 106});
    EnemyBase& enemy = MakeEnemy([](EnemyBase& core) {
        core.UseNavMesh = true;
        // Two speeds, because a single one has its sign drawn at each enabling and could differ
        // from the first time.
        core.RotateObject_Speed = {90.0f, 45.0f};
    });
    // A snapshot after the first enabling, filled by position, so its order has to match the
    // fields of ContentValues.
    const EnemyBase::ContentValues first{
        enemy.MaxLife,        enemy.ActiveDelay,       enemy.SearchMoveSpeed,    enemy.NavMoveSpeed,
        enemy.ModeChangeTime, enemy.AttackRecast,      enemy.ModeChangeLostTime, enemy.TeleportDelay,
        enemy.EvadeDelay,     enemy.RotateObject_Speed};
    // A damaged enemy is enabled twice more. Scaling from already scaled values would compound,
    // taking 1089 past 10,000 on the next pass; starting from the kept template values gives 100 x
    // 1.5 x 2.2 x 3 x 1.1 = 1089 each time and refills Life.
    enemy.Life = 3;
    Reenable(enemy);
    Reenable(enemy);
    EXPECT_EQ(enemy.MaxLife, 1089);
    EXPECT_EQ(enemy.Life, 1089);
    EXPECT_EQ(enemy.MaxLife, first.MaxLife);
    EXPECT_FLOAT_EQ(enemy.ActiveDelay, first.ActiveDelay);
    EXPECT_FLOAT_EQ(enemy.SearchMoveSpeed, first.SearchMoveSpeed);
    EXPECT_FLOAT_EQ(enemy.NavMoveSpeed, first.NavMoveSpeed);
    EXPECT_FLOAT_EQ(enemy.ModeChangeTime, first.ModeChangeTime);
    EXPECT_FLOAT_EQ(enemy.AttackRecast, first.AttackRecast);
    EXPECT_FLOAT_EQ(enemy.ModeChangeLostTime, first.ModeChangeLostTime);
    EXPECT_FLOAT_EQ(enemy.TeleportDelay, first.TeleportDelay);
    EXPECT_FLOAT_EQ(enemy.EvadeDelay, first.EvadeDelay);
    EXPECT_EQ(enemy.RotateObject_Speed, first.RotateObject_Speed);
    EXPECT_EQ(enemy.contentValues().MaxLife, 100);
    EXPECT_FLOAT_EQ(enemy.contentValues().NavMoveSpeed, 0.3f);
}

TEST_F(EnemyBaseScalingTest, TheDifficultyTableScalesSpeedsAndTimersAndActiveDelayStopsAtOneSecond) {
    struct Case {
        int causality;
        float activeDelay;
        float scaledDelay;
    };
    // Difficulty 8 multiplies the delay by 0.4: 3 becomes 1.2 and 2.5 just reaches 1, while 1.5
    // would be 0.6 and is raised to 1. Difficulty 1 uses 0.7, so 1.5 gives 1.05 and stays above
    // the limit.
    const Case cases[] = {
        {8, 1.5f, 1.0f}, {7, 1.5f, 1.0f}, {1, 1.5f, 1.05f}, {8, 3.0f, 1.2f}, {8, 2.5f, 1.0f}};
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message()
                     << "difficulty " << check.causality << " delay " << check.activeDelay);
        Run(GameMode::MainStory, 1, 1, check.causality);
        EnemyBase& enemy = MakeEnemy([&check](EnemyBase& core) {
            core.UseNavMesh = true;
            core.ActiveDelay = check.activeDelay;
        });
        EXPECT_NEAR(enemy.ActiveDelay, check.scaledDelay, 1e-6f);
    }

    Run(GameMode::MainStory, 1, 1, 8);
    EnemyBase& enemy = Walker();
    EXPECT_NEAR(enemy.SearchMoveSpeed, 0.15f * 2.4f, 1e-6f);
    EXPECT_NEAR(enemy.NavMoveSpeed, 0.3f * 2.4f, 1e-6f);
    EXPECT_NEAR(enemy.ModeChangeTime, 3.0f * 0.4f, 1e-6f);
    EXPECT_NEAR(enemy.ModeChangeTimeCount, 3.0f, 1e-6f);  // taken before the scaling
    EXPECT_NEAR(enemy.AttackRecast, 0.35f, 1e-6f);
    EXPECT_NEAR(enemy.ModeChangeLostTime, 5.0f * 3.5f, 1e-5f);
    EXPECT_NEAR(enemy.TeleportDelay, 3.0f * 0.6f, 1e-6f);
    EXPECT_NEAR(enemy.EvadeDelay, 5.0f * 0.6f, 1e-6f);
    // An enabled enemy starts at its search speed, not at the faster NavMoveSpeed.
    EXPECT_NEAR(enemy.NavAgent->speed(), enemy.SearchMoveSpeed, 1e-6f);
    EXPECT_TRUE(enemy.NavAgent->enabled());
}

TEST_F(EnemyBaseScalingTest, AreaElementsAndCharmsChangeSpeedsAndWaits) {
    struct Case {
        int areaElement;
        std::vector<int> charms;
        float navSpeed;
        float searchSpeed;
        float modeChangeTime;
    };
    // At difficulty 1 the table alone gives 0.3 x 1.5 = 0.45 and 3 x 0.7 = 2.1. Element 10 takes
    // the speeds to 0.7 of that, and element 9 with charm 48 to 1.08. Charm 106 shortens the wait
    // by a tenth to 1.89, but not when charm 96 is held as well.
    const Case cases[] = {
        {9, {48}, 0.486f, 0.243f, 2.1f},       {10, {}, 0.315f, 0.1575f, 2.1f},
        {0, {106}, 0.45f, 0.225f, 1.89f},      {0, {106, 96}, 0.45f, 0.225f, 2.1f},
        {9, {48, 106}, 0.486f, 0.243f, 1.89f},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message()
                     << "area element " << check.areaElement << " charms " << check.charms.size());
        record().AreaElement_List = {check.areaElement, 2};
        record().ItemMods = check.charms;
        // The scaling depends on the heroine's charms, so after ItemMods is changed directly her
        // list has to be reloaded before the enemy is made.
        heroine().CharmListReload();
        EnemyBase& enemy = Walker();
        EXPECT_NEAR(enemy.NavMoveSpeed, check.navSpeed, 1e-6f);
        EXPECT_NEAR(enemy.SearchMoveSpeed, check.searchSpeed, 1e-6f);
        EXPECT_NEAR(enemy.ModeChangeTime, check.modeChangeTime, 1e-6f);
    }
}

// The setting is that of the re-enabling test, where speeds and timers do change. Here life still
// reaches 1089, while the other values stay as the template has them and the agent is off.
TEST_F(EnemyBaseScalingTest, WithoutANavigationMeshTimersKeepTheirValuesButLifeScales) {
    Run(GameMode::MainStory, 2, 1, 8);
    record().AreaElement_List = {9};
    HoldCharms({48, 106});
    EnemyBase& enemy = Walker(EnemySize::Small, false);
    EXPECT_EQ(enemy.MaxLife, 1089);
    EXPECT_FLOAT_EQ(enemy.ActiveDelay, 1.5f);
    EXPECT_FLOAT_EQ(enemy.SearchMoveSpeed, 0.15f);
    EXPECT_FLOAT_EQ(enemy.NavMoveSpeed, 0.3f);
    EXPECT_FLOAT_EQ(enemy.ModeChangeTime, 3.0f);
    EXPECT_FLOAT_EQ(enemy.AttackRecast, 1.0f);
    EXPECT_FLOAT_EQ(enemy.ModeChangeLostTime, 5.0f);
    EXPECT_FLOAT_EQ(enemy.TeleportDelay, 3.0f);
    EXPECT_FLOAT_EQ(enemy.EvadeDelay, 5.0f);
    EXPECT_FALSE(enemy.NavAgent->enabled());
}

TEST_F(EnemyBaseScalingTest, OnlyASmallEnemyGetsAnAvoidancePriorityFromItsTemplateSpeed) {
    Run(GameMode::MainStory, 1, 1, 8);
    // 0.3 x 100 = 30. At difficulty 8 the scaled speed is 0.72, so a priority of 72 would mean
    // that the scaled value had been used.
    EXPECT_EQ(Walker(EnemySize::Small).NavAgent->avoidancePriority(), 30);
    EXPECT_EQ(Walker(EnemySize::Middle).NavAgent->avoidancePriority(), 0);
    EXPECT_EQ(Walker(EnemySize::Boss).NavAgent->avoidancePriority(), 0);
}

TEST_F(EnemyBaseScalingTest, TheSecondFormOfTheFinalBossResumesItsSavedGauge) {
    GameSetting& setting = GameSetting::Required();
    setting.ExtraContents_SelectID = 99;
    // The saved gauge count also picks the gauge: 3 selects ExtraLife[3] = 4000, and 4000 x 1.815
    // = 7260, of which the saved share of 0.5 leaves 3630. Boss rush makes that 10890, and a
    // quarter is 2722.5, cut to 2722. A share of 0 or -1, or a count of -1 or 8, resets to a count
    // of 7 with ExtraLife[0]: 1000 x 1.815 = 1815.
    struct Case {
        GameMode mode;
        float lifePer;
        int gauges;
        const char* log;
        int extraLifeCount;
        int maxLife;
        int life;
    };
    // Boss rush lives carry the full rush's x1.5 (content 99).
    const Case cases[] = {
        {GameMode::MainStory, 0.5f, 3, "RireLife -> Load", 3, 7260, 3630},
        {GameMode::MainStory, 0.5f, 7, "RireLife -> Load", 7, 14520, 7260},
        {GameMode::MainStory, 0.5f, 8, "RireLife -> Reset", 7, 1815, 1815},
        {GameMode::MainStory, 0.5f, -1, "RireLife -> Reset", 7, 1815, 1815},
        {GameMode::MainStory, 0.0f, 3, "RireLife -> Reset", 7, 1815, 1815},
        {GameMode::BossRush, 0.25f, 3, "RireLife -> Load(BR)", 3, 10890, 2722},
        {GameMode::BossRush, -1.0f, 3, "RireLife -> Reset(BR)", 7, 2722, 2722},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(check.mode) << " share "
                                        << check.lifePer << " gauges " << check.gauges);
        record().gamemode = check.mode;
        // The mode not under test gets 0.9 and 1, values found in none of the cases, so reading
        // the wrong pair would show in the gauge count and the life.
        setting.Rire_LifePer = check.mode == GameMode::MainStory ? check.lifePer : 0.9f;
        setting.Rire_ExtraLifeCount = check.mode == GameMode::MainStory ? check.gauges : 1;
        setting.BR_Rire_LifePer = check.mode == GameMode::BossRush ? check.lifePer : 0.9f;
        setting.BR_Rire_ExtraLifeCount = check.mode == GameMode::BossRush ? check.gauges : 1;
        engine::LogCapture log;
        EnemyBase& boss = RireB();
        EXPECT_TRUE(log.Contains(check.log));
        EXPECT_EQ(boss.ExtraLifeCount, check.extraLifeCount);
        EXPECT_EQ(boss.MaxLife, check.maxLife);
        EXPECT_EQ(boss.Life, check.life);
        engine::Destroy(&boss.gameObject());
    }
}

TEST_F(EnemyBaseScalingTest, TheSecondFormAlwaysResumesIntoItsFightAndKeepsItsLifeInTheThirdMode) {
    record().gamemode = GameMode::TimeOfSea;
    record().BossResumeID = 0;
    // In this mode MaxLife is still worked out from the first gauge, 1000 x 1.815, but Life keeps
    // the 55 from RireB.
    EnemyBase& boss = RireB();
    EXPECT_EQ(record().BossResumeID, 2);
    EXPECT_EQ(boss.MaxLife, 1815);
    EXPECT_EQ(boss.Life, 55);
}

TEST_F(EnemyBaseScalingTest, EnablingTurnsTheSpriteRootByOneSeededDraw) {
    // The angle comes from a counted draw, and the counter going up by exactly one shows that
    // enabling used a single draw for it.
    const int counter = record().AddItemRand[1];
    EnemyBase& enemy = MakeEnemy([](EnemyBase& core) { core.RandomRotate = {90, 180, 270}; });
    EXPECT_EQ(record().AddItemRand[1], counter + 1);
    const float turned = enemy.SpriteRoot->transform().localRotation();
    EXPECT_TRUE(turned == 90.0f || turned == 180.0f || turned == 270.0f) << turned;
}

TEST_F(EnemyBaseScalingTest, ASingleSpinningPartKeepsItsSpeedAndMayTurnEitherWay) {
    bool sawEach[2] = {false, false};
    // The sign is drawn anew for each enemy. If both are equally likely, 40 draws all falling on
    // one side have a chance of 2 in 2^40, so seeing both is practically certain.
    for (int enable = 0; enable < 40; ++enable) {
        EnemyBase& enemy = MakeEnemy([](EnemyBase& core) { core.RotateObject_Speed = {90.0f}; });
        ASSERT_EQ(enemy.RotateObject_Speed.size(), 1u);
        const float speed = enemy.RotateObject_Speed.front();
        ASSERT_TRUE(speed == 90.0f || speed == -90.0f) << speed;
        sawEach[speed > 0.0f ? 0 : 1] = true;
        engine::Destroy(&enemy.gameObject());
    }
    EXPECT_TRUE(sawEach[0] && sawEach[1]);
}

TEST_F(EnemyBaseScalingTest, ABossIsTheEventTargetAndStartsItsFightByModeAndResumePoint) {
    struct Case {
        GameMode mode;
        int resumeID;
        bool events;
        bool scenarioFlags;
        bool targeted;
        bool fightStarts;
    };
    // Boss rush opens the fight even without an EventManager. The main story needs the manager,
    // the scenario flags and a resume point of 2 or 3; at 4 the boss still becomes the event
    // target but no fight starts.
    const Case cases[] = {
        {GameMode::BossRush, 0, true, false, true, true},
        {GameMode::BossRush, 0, false, false, false, true},
        {GameMode::MainStory, 2, true, true, true, true},
        {GameMode::MainStory, 3, true, true, true, true},
        {GameMode::MainStory, 4, true, true, true, false},
        {GameMode::MainStory, 2, true, false, false, false},
        {GameMode::MainStory, 2, false, true, false, false},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(check.mode) << " resume " << check.resumeID << " events "
                     << check.events << " flags " << check.scenarioFlags);
        EventManager* events =
            check.events ? engine::GameObject::Create("EventManager")->AddComponent<EventManager>() : nullptr;
        UnlockManager::Required().ScenarioFragList.assign(check.scenarioFlags ? 3 : 0, 0);
        // Losing player control is the sign of an opened fight, so it has to be on before the boss
        // is made; an earlier case may have taken it away.
        MainManager::Required().isPlayerControllEnabled = true;
        record().gamemode = check.mode;
        record().BossResumeID = check.resumeID;
        EnemyBase& boss = MakeEnemy([](EnemyBase& core) {
            core.isBoss = true;
            core.enemysize = EnemySize::Boss;
            core.ExtraLife = {100};
        });
        if (events != nullptr) {
            EXPECT_EQ(events->EventTargetEnemy.get() == &boss, check.targeted);
            engine::Destroy(&events->gameObject());
        }
        // The fight's opening takes player control away.
        EXPECT_EQ(!MainManager::Required().isPlayerControllEnabled, check.fightStarts);
        engine::Destroy(&boss.gameObject());
        Frames(1, 1.0 / 60.0);
    }
}

}  // namespace
}  // namespace game

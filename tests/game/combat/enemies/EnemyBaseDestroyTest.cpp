// The destruction of an enemy: it happens once, pays into the run and heals by the heroine's charms; an
// ordinary enemy goes at once, a boss keeps its object, ends its music (the Pride boss's first form
// only in the boss rush content that ends it) and grants its defeat achievements.
#include "game/combat/enemies/EnemyBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "game/core/AchieveManager.h"
#include "game/core/GameSetting.h"
#include "game/core/SkillTreeStatus.h"
#include "game/flow/BGMPool.h"
#include "tests/game/combat/enemies/EnemyHitFixture.h"

namespace game {
namespace {

// Calls EnemyDestroy directly, mostly without a hit before it, and checks what the destruction
// leaves in the run record, the progress, the music and the object itself. The run's state has to
// be in place first, because the destruction reads causality, player type, area, life and charms
// at that moment. DefeatAchievements packs this into one call: it clears the achievements, sets up
// the run, defeats a boss and collects what was granted. Whether an object is gone shows only
// after a frame step, through a reference taken beforehand.
class EnemyBaseDestroyTest : public EnemyHitFixture {
protected:
    // A boss of the id defeated under the given run; the achievements it granted, in id order.
    std::vector<int> DefeatAchievements(int bossID, int causality, bool noDamage, int playerType = 0,
                                        int area = 0, int heroineLife = 50) {
        GameSetting& progress = GameSetting::Required();
        // The achievements outlive a single defeat, so without this a case would also report those
        // of the cases before it.
        std::fill(progress.AchieveStatus.begin(), progress.AchieveStatus.end(), 0);
        progress.CausalityLv = causality;
        progress.PlayerType = playerType;
        AchieveManager::Required().isNoDamageFrag = noDamage;
        record().AreaElement_List = {area};
        record().Life = heroineLife;
        EnemyBase& boss = Boss({200}, 0, 0, 1, 300);
        boss.BossID = bossID;

        boss.EnemyDestroy();
        // A defeated boss keeps its object, so it has to be removed by hand or it would stay for
        // the next case.
        engine::Destroy(&boss.gameObject());

        std::vector<int> granted;
        for (size_t id = 0; id < progress.AchieveStatus.size(); ++id) {
            if (progress.AchieveStatus[id] == 1) {
                granted.push_back(static_cast<int>(id));
            }
        }
        return granted;
    }

    static float MusicFade() { return BGMPool::Required().FeadTimeList.front(); }
};

TEST_F(EnemyBaseDestroyTest, AnOrdinaryEnemyIsDestroyedOnceAndCounted) {
    EnemyBase& enemy = Target();
    const engine::Ref<EnemyBase> alive = &enemy;
    heroine().EnemyDestroyAfterTime = 2.0f;
    const int before = record().DestroyEnemyCount;

    enemy.EnemyDestroy();
    // Comes before the frame step, while the object still exists, and must not count or pay a
    // second time.
    enemy.EnemyDestroy();
    runtime->Step();

    EXPECT_FALSE(alive);
    EXPECT_EQ(record().DestroyEnemyCount - before, 1);
    // Not compared with zero, because the step after the reset may already have added a frame's
    // time.
    EXPECT_LT(heroine().EnemyDestroyAfterTime, 0.1f);
}

TEST_F(EnemyBaseDestroyTest, AnEnemyWithoutTokenDropIsNotCountedAndABufferEndsItsBuff) {
    EnemyBase& enemy = Target();
    enemy.isTokenDrop = false;
    enemy.isBuffer = true;
    // Shared by all enemies, so it is set by hand here to see that the buffer's end clears it.
    EnemyBase::GlobalBuffID = 1;
    const int before = record().DestroyEnemyCount;

    enemy.EnemyDestroy();

    EXPECT_EQ(record().DestroyEnemyCount, before);
    EXPECT_EQ(EnemyBase::GlobalBuffID, 0);
}

TEST_F(EnemyBaseDestroyTest, Charm53HealsAFifthOfTheMaximumForAMiddleEnemyOnly) {
    // Both are zeroed so that nothing raises the maximum life. It is then 100, and a fifth of it
    // lifts the life from 10 to 30.
    SkillTreeStatus::Required().SelkaSkillTree[1] = 0;
    record().AddLv_MaxLife = 0;
    Wear({53});
    struct Case {
        EnemyBase::EnemySize size;
        int life;
    };
    for (const Case check : {Case{EnemyBase::EnemySize::Middle, 30}, Case{EnemyBase::EnemySize::Small, 10}}) {
        record().Life = 10;
        EnemyBase& enemy = Target();
        enemy.enemysize = check.size;
        enemy.EnemyDestroy();
        EXPECT_EQ(record().Life, check.life) << static_cast<int>(check.size);
    }
}

TEST_F(EnemyBaseDestroyTest, ADefeatedBossKeepsItsObjectAndLosesItsDebuffs) {
    EnemyBase& boss = Boss({200}, 0, 0, 1, 300);
    const engine::Ref<EnemyBase> kept = &boss;
    // The object stays after the defeat, so slots that were not cleared would remain visible on
    // it.
    boss.ElementDebuff = {true, true, false, true};
    const int breaks = record().GageBreakCount;

    boss.EnemyDestroy();
    runtime->Step();

    ASSERT_TRUE(kept);
    EXPECT_TRUE(boss.isDestroy);
    EXPECT_EQ(boss.ElementDebuff, (std::array<bool, 4>{}));
    EXPECT_EQ(record().GageBreakCount - breaks, 1);
}

TEST_F(EnemyBaseDestroyTest, TheBossAchievementsFollowTheTable) {
    struct Case {
        int bossID;
        int causality;
        bool noDamage;
        int playerType;
        int area;
        int life;
        std::vector<int> granted;
    };
    // Bosses 0, 3 and 5 grant their id plus 1, and their id plus 11 in the rows with causality 8
    // and no damage. Boss 7 grants 7 from causality 6 and adds 17 at 8 without damage. Boss 9 adds
    // 9 at causality 8, and 10 when the player type is also 5. Boss 6 grants 18 in area 12 at
    // causality 8, and 36 when the heroine has one life left. Boss 8 grants nothing.
    const Case cases[] = {
        {0, 8, true, 0, 0, 50, {1, 11}},     {5, 8, true, 0, 0, 50, {6, 16}}, {3, 7, true, 0, 0, 50, {4}},
        {3, 8, false, 0, 0, 50, {4}},        {7, 6, false, 0, 0, 50, {7}},    {7, 5, true, 0, 0, 50, {}},
        {7, 8, true, 0, 0, 50, {7, 17}},     {9, 7, true, 5, 0, 50, {8}},     {9, 8, false, 0, 0, 50, {8, 9}},
        {9, 8, false, 5, 0, 50, {8, 9, 10}}, {6, 8, true, 0, 0, 50, {}},      {8, 8, true, 0, 0, 50, {}},
        {6, 8, false, 0, 12, 50, {18}},      {6, 7, false, 0, 12, 50, {}},    {6, 1, false, 0, 0, 1, {36}},
        {6, 1, false, 0, 0, 2, {}},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << check.bossID << " causality " << check.causality
                                        << " no damage " << check.noDamage << " type " << check.playerType
                                        << " area " << check.area << " life " << check.life);
        EXPECT_EQ(DefeatAchievements(check.bossID, check.causality, check.noDamage, check.playerType,
                                     check.area, check.life),
                  check.granted);
    }
}

TEST_F(EnemyBaseDestroyTest, ADefeatEndsTheMusicExceptThePrideBossesFirstFormOutsideContent9) {
    struct Case {
        EnemyBase::BossType type;
        int content;
        bool ended;
    };
    const Case cases[] = {{EnemyBase::BossType::None, 0, true},
                          {EnemyBase::BossType::Rire_A, 0, true},
                          {EnemyBase::BossType::Pride_A, 0, false},
                          {EnemyBase::BossType::Pride_A, 9, true}};
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << static_cast<int>(check.type) << " content " << check.content);
        GameSetting::Required().ExtraContents_SelectID = check.content;
        // An ended music leaves a fade time of 5 here, so it goes back to zero before each case;
        // otherwise the Pride_A row without content 9 would read the value of the row before.
        BGMPool::Required().FeadTimeList.front() = 0.0f;
        EnemyBase& boss = Boss({200}, 0, 0, 1, 300);
        boss.bosstype = check.type;

        boss.EnemyDestroy();

        EXPECT_FLOAT_EQ(MusicFade(), check.ended ? 5.0f : 0.0f);
        engine::Destroy(&boss.gameObject());
    }
}

TEST_F(EnemyBaseDestroyTest, TheDestructionPartsBurstAndHideAndMissingOnesAreSkipped) {
    EnemyBase& boss = Boss({200}, 0, 0, 1, 300);
    engine::GameObject* arm = engine::GameObject::Create("Arm", &boss.gameObject());
    engine::GameObject* gone = engine::GameObject::Create("Gone", &boss.gameObject());
    boss.DestroyExplosionObj = {arm, gone};
    // The list keeps its entry while the object behind it goes, so the call below meets one living
    // part and one that no longer exists.
    engine::Destroy(gone);
    runtime->Step();

    boss.DestroyObjExplosion();

    EXPECT_FALSE(arm->activeSelf());
}

}  // namespace
}  // namespace game

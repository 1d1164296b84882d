// The debuff slots of the enemy core: a hit's roll sets its bullet's slot, the slots run out on the frame
// step, and three element debuffs at once set off the collapse, which hits every enemy in its circle
// (the exploding one too) and leaves the collapse slot; and the crystals an enemy's element drops.
#include "game/combat/enemies/EnemyBase.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/SkillTreeStatus.h"
#include "tests/game/combat/enemies/EnemyHitFixture.h"

namespace game {
namespace {

// Drives the debuff slots through real hits and frame steps, then checks the slots, timers, icons
// and life that result. Debuff sets a chosen slot with a hit that costs no life, and RedDebuffs
// repeats a roll to tell a certain chance from an uncertain one. Slot timers and the collapse move
// only on runtime->Step(), so a test that skips the step sees timers at their full length. Other
// tests call ElementExplosion directly and need no debuffs first. SetUp fixes the explosion at an
// attack of 100, the base of the expected losses.
class EnemyBaseDebuffTest : public EnemyHitFixture {
protected:
    void SetUp() override {
        EnemyHitFixture::SetUp();
        // The argument is the explosion's critical chance. At zero the losses below are exact; a
        // stray critical would turn 120 into 180.
        ExplosionBullet(0.0f);
        ZorizaBase::Instance->ElementExplosionStatus->Attack = 100;
    }

    // A hit that never misses its debuff roll and takes no life.
    void Debuff(EnemyBase& enemy, int element) {
        // No damage, so the life lost later in a test belongs to the explosion alone.
        Hit(enemy, 0, [element](BulletBase& bullet) {
            bullet.BulletElement = element;
            bullet.ElementDebuffPer = 100.0f;
        });
    }

    // How many of `hits` rolls at `chance` percent set the red slot of an enemy whose green slot is set.
    int RedDebuffs(int hits, float chance) {
        BulletBase& bullet = Shot([chance](BulletBase& shot) { shot.ElementDebuffPer = chance; });
        EnemyBase& enemy = Target();
        int set = 0;
        for (int hit = 0; hit < hits; ++hit) {
            // Red is cleared again so that each roll counts for itself, and green is set because
            // charm 72 needs it.
            enemy.ElementDebuff = {false, false, true, false};
            HitWith(enemy, bullet, 0);
            set += enemy.ElementDebuff[0] ? 1 : 0;
        }
        engine::Destroy(&enemy.gameObject());
        return set;
    }

    static void SkillLevels(int size, int killsSmall) {
        SkillTreeStatus::Required().ZorizaSkillTree[4] = size;
        SkillTreeStatus::Required().ZorizaSkillTree[5] = killsSmall;
    }
};

TEST_F(EnemyBaseDebuffTest, AHitSetsItsBulletsSlotForTenSecondsOrFifteenWithCharm136) {
    struct Case {
        int element;
        std::vector<int> charms;
        float seconds;
    };
    // Charm 136 stretches the ten seconds by half. No frame runs between the hit and the check, so
    // the timer still holds its full value.
    const Case cases[] = {{0, {}, 10.0f}, {1, {}, 10.0f}, {2, {}, 10.0f}, {3, {}, 10.0f}, {0, {136}, 15.0f}};
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "element " << check.element << " charms " << check.charms.size());
        Wear(check.charms);
        EnemyBase& enemy = Target();

        Debuff(enemy, check.element);

        const auto slot = static_cast<size_t>(check.element);
        EXPECT_TRUE(enemy.ElementDebuff[slot]);
        EXPECT_FLOAT_EQ(enemy.ElementDebuffTime[slot], check.seconds);
        EXPECT_TRUE(IconShown(enemy, check.element));
    }
}

TEST_F(EnemyBaseDebuffTest, AChanceOfNothingNeverSetsASlotAndAnElementPastTheSlotsIsRefused) {
    EnemyBase& enemy = Target();
    // Repeated because a single miss would prove little about a small chance.
    for (int hit = 0; hit < 50; ++hit) {
        Hit(enemy, 0);
    }
    EXPECT_EQ(enemy.ElementDebuff, (std::array<bool, 4>{}));

    engine::LogCapture log;
    // The slots run from 0 to 3, so 4 is the first index outside the array. The roll itself is
    // certain, which means that only the refusal keeps the slots clear.
    Debuff(enemy, 4);
    EXPECT_TRUE(log.Contains("EnemyBase: no debuff slot 4"));
    EXPECT_EQ(enemy.ElementDebuff, (std::array<bool, 4>{}));
}

// 67 percent is certain once charm 72 adds half of it while the green slot is set.
TEST_F(EnemyBaseDebuffTest, Charm72RaisesTheHeroinesDebuffChanceOnAGreenDebuffedEnemy) {
    constexpr int kHits = 120;
    EXPECT_LT(RedDebuffs(kHits, 67.0f), kHits);
    Wear({72});
    EXPECT_EQ(RedDebuffs(kHits, 67.0f), kHits);
    // Charm 72 stays on, but on a green gun the chance falls back to the plain 67 percent and some
    // rolls miss.
    Arm(GunsStatus::GunType::Green);
    EXPECT_LT(RedDebuffs(kHits, 67.0f), kHits);
}

TEST_F(EnemyBaseDebuffTest, OnlyAnElementSlotCountsAsADebuff) {
    struct Case {
        std::array<bool, 4> slots;
        bool debuffed;
    };
    // The last row is the collapse slot: a collapsed enemy with no element slot set does not count
    // as debuffed.
    const Case cases[] = {{{false, false, false, false}, false},
                          {{true, false, false, false}, true},
                          {{false, true, false, false}, true},
                          {{false, false, true, false}, true},
                          {{false, false, false, true}, false}};
    for (const Case& check : cases) {
        EnemyBase& enemy = Target();
        enemy.ElementDebuff = check.slots;
        EXPECT_EQ(enemy.GetDebuffCheck(), check.debuffed);
    }
}

TEST_F(EnemyBaseDebuffTest, ASlotEndsOnTheFrameItsTimerReachesZero) {
    EnemyBase& enemy = Target();
    // A first step gives deltaTime a measured value, from which both timers are then set.
    runtime->Step();
    const float frame = engine::Time::deltaTime();
    Debuff(enemy, 0);
    Debuff(enemy, 1);
    // Set after the hits, which start the timers at ten seconds. One frame of time reaches exactly
    // zero on the next step, and two frames leave one over.
    enemy.ElementDebuffTime[0] = frame;
    enemy.ElementDebuffTime[1] = 2.0f * frame;

    runtime->Step();

    EXPECT_FALSE(enemy.ElementDebuff[0]);
    EXPECT_FALSE(IconShown(enemy, 0));
    EXPECT_TRUE(enemy.ElementDebuff[1]);
    EXPECT_TRUE(IconShown(enemy, 1));
}

TEST_F(EnemyBaseDebuffTest, ThreeDebuffsCollapseOnTheNextFrameWhateverTheirLength) {
    struct Case {
        std::vector<int> charms;
        float collapseSeconds;
    };
    // Charm 136 lengthens element debuffs but not the collapse, which stays at 5 seconds; charm
    // 137 lengthens it by half to 7.5.
    for (const Case& check : {Case{{}, 5.0f}, Case{{136}, 5.0f}, Case{{137}, 7.5f}, Case{{136, 137}, 7.5f}}) {
        SCOPED_TRACE(testing::Message() << "charms " << check.charms.size());
        Wear(check.charms);
        EnemyBase& enemy = Target();
        Debuff(enemy, 0);
        Debuff(enemy, 1);
        Debuff(enemy, 2);
        // The third debuff alone does nothing yet: the collapse waits for the frame step.
        ASSERT_FALSE(enemy.ElementDebuff[EnemyBase::kCollapseSlot]);

        runtime->Step();

        EXPECT_EQ(enemy.ElementDebuff, (std::array<bool, 4>{false, false, false, true}));
        // Still the full length after the step, so the frame that starts the collapse takes no
        // time off it.
        EXPECT_FLOAT_EQ(enemy.ElementDebuffTime[EnemyBase::kCollapseSlot], check.collapseSeconds);
        EXPECT_FALSE(IconShown(enemy, 0));
        EXPECT_TRUE(IconShown(enemy, EnemyBase::kCollapseSlot));
        // The explosion's 100 meets an enemy that already counts as collapsed: 100 x 1.2 = 120.
        EXPECT_EQ(Lost(enemy), 120);
        engine::Destroy(&enemy.gameObject());
    }
}

TEST_F(EnemyBaseDebuffTest, TheExplosionHitsWithItsStatussBulletStats) {
    // A certain critical: 100 x 1.2 x 1.5 = 180.
    ExplosionBullet(100.0f);
    EnemyBase& enemy = Target();
    enemy.ElementExplosion();
    EXPECT_EQ(Lost(enemy), 180);

    // Without bullet stats the explosion must still hit. Whether it lands as a critical is left
    // open, so both 120 and 180 pass.
    ZorizaBase::Instance->ElementExplosionStatus->Bullet.clear();
    EnemyBase& plain = Target();
    plain.ElementExplosion();
    EXPECT_TRUE(Lost(plain) == 120 || Lost(plain) == 180) << Lost(plain);
}

// Bodies of radius 0.2: the circle of 0.5 reaches centres closer than 0.7, the circle of 0.625 at
// explosion size level 5 closer than 0.825.
TEST_F(EnemyBaseDebuffTest, TheExplosionReachesEveryEnemyInItsCircle) {
    struct Case {
        int sizeLevel;
        float distance;
        int lost;
    };
    // Each pair of distances lies just inside and just outside the reach. The neighbour loses a
    // plain 100, without the collapse factor that the exploding enemy gets.
    const Case cases[] = {{0, 0.69f, 100}, {0, 0.71f, 0}, {5, 0.81f, 100}, {5, 0.84f, 0}};
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "level " << check.sizeLevel << " distance " << check.distance);
        SkillLevels(check.sizeLevel, 0);
        EnemyBase& exploding = Target({5, 5});
        EnemyBase& neighbour = Target({5 + check.distance, 5});

        exploding.ElementExplosion();

        EXPECT_EQ(Lost(neighbour), check.lost);
        EXPECT_EQ(Lost(exploding), 120);
        engine::Destroy(&exploding.gameObject());
        engine::Destroy(&neighbour.gameObject());
        // Lets both destroyed enemies go before the next pair is placed on the same spot.
        runtime->Step();
    }
}

TEST_F(EnemyBaseDebuffTest, ASmallEnemyDiesOfItsCollapseWithTheCompanionsFifthSkill) {
    struct Case {
        EnemyBase::EnemySize size;
        int killsSmall;
        bool destroyed;
    };
    const Case cases[] = {{EnemyBase::EnemySize::Small, 1, true},
                          {EnemyBase::EnemySize::Small, 0, false},
                          {EnemyBase::EnemySize::Middle, 1, false}};
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message()
                     << "size " << static_cast<int>(check.size) << " " << check.killsSmall);
        SkillLevels(0, check.killsSmall);
        // Far more life than the explosion's 120 can take, so a destroyed enemy can only have died
        // of the skill.
        EnemyBase& enemy = Target({0, 1}, 10000);
        enemy.enemysize = check.size;
        const engine::Ref<EnemyBase> alive = &enemy;

        enemy.ElementExplosion();
        runtime->Step();

        EXPECT_EQ(!alive, check.destroyed);
    }
}

TEST_F(EnemyBaseDebuffTest, TheCollapseResetsTheHeroinesCollapseTimerAndHealsWithCharm56) {
    Wear({56});
    record().Life = 50;
    // Any value but zero would do, since the explosion has to bring it back to zero.
    heroine().ElementCollapseAfterTime = 4.0f;

    Target().ElementExplosion();

    EXPECT_EQ(record().Life, 53);
    EXPECT_FLOAT_EQ(heroine().ElementCollapseAfterTime, 0.0f);
}

TEST_F(EnemyBaseDebuffTest, TheDropOfAnElementLeansWithCharms16And17) {
    struct Case {
        int element;
        std::vector<int> charms;
        int drop;
        int dropped;
    };
    // The shares add up before they scale the drop. For element 0, charm 16 adds 50 percent and
    // charm 17 takes 40, so both together give 10 x 1.1 = 11. For element 1 the signs swap and
    // both give 10 x 0.9 = 9. Element 2 is untouched. Fractions are dropped: 3 x 1.5 = 4.5 gives
    // 4.
    const Case cases[] = {
        {0, {}, 10, 10},       {0, {16}, 10, 15},     {0, {17}, 10, 6},
        {0, {16, 17}, 10, 11}, {1, {16}, 10, 5},      {1, {17}, 10, 14},
        {1, {16, 17}, 10, 9},  {2, {16, 17}, 10, 10}, {0, {16}, 3, 4},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "element " << check.element << " charms " << check.charms.size()
                                        << " drop " << check.drop);
        Wear(check.charms);
        EnemyBase& enemy = Target();
        enemy.Element = check.element;
        EXPECT_EQ(enemy.GetDropCrystalCount(check.drop), check.dropped);
    }
}

}  // namespace
}  // namespace game

// The enemy bullet pool: 500 bullets made in advance, reused in creation order, grown once past them,
// a destroyed bullet replaced at the next request, every bullet taken back at once or through its fade,
// and the looks checked when it wakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "game/combat/enemies/TrapBullet.h"
#include "tests/game/combat/enemies/EnemyBulletFixture.h"

namespace game {
namespace {

// Drives the enemy bullet pool by firing shots and comparing three views of it: the children under
// the pool object, the entries of ObjList and the number of active bullets. FireMany supplies
// nearly motionless shots, so those counts change through requests and returns, not through
// bullets running out of range. Bullets come back singly through BulletPooling or together through
// AllPooling, whose flag chooses between an immediate return and a fade. The last test replaces
// the fixture's pool with one built by hand, because the looks are checked as a pool wakes.
class EnemyBulletPoolTest : public EnemyBulletFixture {
protected:
    static void FireMany(int count) {
        for (int shot = 0; shot < count; ++shot) {
            // At 0.01 units per second a bullet moves 0.0002 units in a 0.02 s step, so it stays
            // in flight for as long as a test here needs it.
            Fire({.shooter = &Owner(), .speed = 0.01f});
        }
    }
    // Counts active and waiting bullets alike, since a returned bullet stays a child of the pool.
    static int PooledBullets() { return static_cast<int>(bullets().gameObject().children().size()); }
};

TEST_F(EnemyBulletPoolTest, FiveHundredBulletsWaitInThePoolAndTheFiveHundredAndFirstIsMadeOnceAndKept) {
    EXPECT_EQ(PooledBullets(), 500);
    EXPECT_EQ(ActiveBullets(), 0);
    FireMany(500);
    EXPECT_EQ(PooledBullets(), 500) << "the 500th shot still reuses";
    FireMany(1);
    EXPECT_EQ(PooledBullets(), 501);
    EXPECT_EQ(ActiveBullets(), 501);
    bullets().AllPooling(true);
    EXPECT_EQ(ActiveBullets(), 0);
    // The same 501 shots again: growth would show as a 502nd child if the extra bullet had not
    // been kept for reuse.
    FireMany(501);
    EXPECT_EQ(PooledBullets(), 501) << "the grown bullet stays in the pool";
    EXPECT_EQ(bullets().ObjList.objects.size(), 501u);
}

TEST_F(EnemyBulletPoolTest, AShotTakesTheFirstFreeBulletInCreationOrder) {
    FireMany(3);
    engine::GameObject& second = *bullets().ObjList.objects[1];
    // Entries 0, 1 and 2 are in flight, so returning entry 1 makes it the first free one; a pool
    // that merely moved on would hand out entry 3.
    bullets().BulletPooling(&second);
    EnemyBullet& next = Fire({.shooter = &Owner(), .from = {4, 5}, .rad = 30});
    EXPECT_EQ(&next.gameObject(), &second);
    EXPECT_NEAR(next.transform().position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(next.transform().position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(next.transform().rotation(), 30.0f, 1e-4f);
}

TEST_F(EnemyBulletPoolTest, ADestroyedBulletIsReplacedAtTheNextRequestWithOneLogLine) {
    engine::GameObject* first = bullets().ObjList.objects[0].get();
    engine::Destroy(first);
    // The step lets the destruction take effect, and clearing the log afterwards leaves only lines
    // written by the next request.
    Steps(1);
    logLines.clear();
    EnemyBullet& shot = Fire({.shooter = &Owner()});
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], "ObjectPool参照時にnullだったオブジェクト:" + shot.gameObject().name());
    EXPECT_EQ(bullets().ObjList.objects.size(), 500u);
    EXPECT_EQ(PooledBullets(), 500);
    EXPECT_TRUE(Flying(shot));
    // A second request must stay silent, which shows that the replacement was stored in the empty
    // entry.
    Fire({.shooter = &Owner()});
    EXPECT_EQ(logLines.size(), 1u);
}

// Some bullets fly, some fade after a wall: the quick return takes them all in the same frame without
// a trap; the slow one fades every flying bullet first.
TEST_F(EnemyBulletPoolTest, TakingEveryBulletBackAtOnceIncludesFadingOnes) {
    // The wall's lower face is at y 1. In 15 steps (0.3 s) the upward shots could cover 1.2 units
    // and meet it, while the downward ones cover 0.3 units and still fly.
    Wall({0, 1.5f}, {4, 1});
    for (int shot = 0; shot < 5; ++shot) {
        Fire({.shooter = &Owner(), .from = {static_cast<float>(shot) * 0.2f, 0}, .spriteID = 1, .speed = 4});
        Fire({.shooter = &Owner(), .rad = 180, .speed = 1});
    }
    Steps(15);
    const auto& objects = bullets().ObjList.objects;
    const int fading = static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const auto& entry) {
        return entry->activeSelf() && entry->template GetComponent<EnemyBullet>()->isElase;
    }));
    ASSERT_EQ(fading, 5);
    ASSERT_EQ(ActiveBullets(), 10);
    // Removes traps left by the wall hits first, so a trap counted at the end could only come from
    // the bullets' own return.
    pool().AllPooling();
    bullets().AllPooling(true);
    EXPECT_EQ(ActiveBullets(), 0);
    EXPECT_EQ(ActiveInPool<TrapBullet>(), 0);
}

TEST_F(EnemyBulletPoolTest, TakingEveryBulletBackSlowlyFadesEachFirst) {
    FireMany(4);
    bullets().AllPooling(false);
    EXPECT_EQ(ActiveBullets(), 4);
    for (const auto& entry : bullets().ObjList.objects) {
        if (entry->activeSelf()) {
            EXPECT_TRUE(entry->GetComponent<EnemyBullet>()->isElase);
        }
    }
    // One step more than the 25 of the fade.
    Steps(26);
    EXPECT_EQ(ActiveBullets(), 0);
}

TEST_F(EnemyBulletPoolTest, ReturningNothingIsIgnored) {
    FireMany(1);
    // The bullet in flight must not be returned in place of the null one.
    bullets().BulletPooling(nullptr);
    EXPECT_EQ(ActiveBullets(), 1);
}

// A pool woken with two empty looks names each in one line and still fills in advance.
TEST_F(EnemyBulletPoolTest, APoolWakingWithEmptyLooksNamesEach) {
    engine::Destroy(&bullets().gameObject());
    Steps(1);
    engine::GameObject& holder = *engine::GameObject::Create("Pools");
    // Under an inactive parent the new pool does not wake when it is added, so its looks can be
    // armed and two of them emptied before the check runs.
    holder.SetActive(false);
    auto* fresh = engine::GameObject::Create("EnemyBulletPool", &holder)->AddComponent<EnemyBulletPool>();
    ArmLooks(*fresh);
    fresh->Element2_Sprite_1.clear();
    fresh->Element1_Sprite_2.clear();
    logLines.clear();
    holder.SetActive(true);
    std::vector<std::string> errors;
    // Keeps the pool's own lines. Their order matters in the comparison: Element2_Sprite_1 is
    // reported before Element1_Sprite_2.
    std::copy_if(logLines.begin(), logLines.end(), std::back_inserter(errors),
                 [](const std::string& line) { return line.starts_with("EnemyBulletPool"); });
    EXPECT_EQ(errors, (std::vector<std::string>{"EnemyBulletPool: Element2_Sprite_1 has no frames",
                                                "EnemyBulletPool: Element1_Sprite_2 has no frames"}));
    EXPECT_EQ(EnemyBulletPool::Instance.get(), fresh);
    EXPECT_EQ(fresh->gameObject().children().size(), 500u);
}

}  // namespace
}  // namespace game

// A gun's bullet pool: it starts with exactly the gun's count of resting bullets out of sight, makes a
// bullet only when every one is in flight and keeps it, hands bullets out in creation order however
// long the list, passes over a returned bullet that other code switched on again, and a bullet
// destroyed by other code costs only its own entry.
#include "game/combat/player/GunsBulletPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/combat/player/GunsStatus.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Template;
using engine::Vector3;

// The build step is left empty, so the objects carry nothing but their name. That is enough here,
// because the pool is tested by identity, place, active state and name.
std::shared_ptr<const Template> Named(std::string name) {
    return std::make_shared<const Template>(Template{std::move(name), {}});
}

// Most tests drive a pool directly, without a gun: MakePool fills it, GetGameObject takes bullets
// out, and ReleaseGameObject or AllPooling puts them back. The pool's children stand in creation
// order, which makes that list the yardstick for the order of handing out.
class GunsBulletPoolTest : public ::testing::Test {
protected:
    // A pool under its own object, configured before it wakes, filled as a gun's start fills it.
    GunsBulletPool* MakePool(std::vector<int> counts, bool prePool = true) {
        GunsBulletPool* pool = nullptr;
        engine::Instantiate(Template{GunsBulletPool::kObjectName, [&](GameObject& root) {
                                         pool = root.AddComponent<GunsBulletPool>();
                                         pool->PrePool = prePool;
                                         // PrePoolObj and PrePoolCount are matched by position, so
                                         // one template needs one count.
                                         pool->PrePoolObj = {shot};
                                         pool->PrePoolCount = std::move(counts);
                                     }});
        pool->BulletPool();
        return pool;
    }
    // Every bullet the pool made, taken out at once.
    static std::vector<GameObject*> TakeAll(GunsBulletPool& pool,
                                            const std::shared_ptr<const Template>& source, size_t count) {
        // Nothing is released in between, so the list holds distinct bullets in the order the pool
        // gave them out.
        std::vector<GameObject*> taken;
        for (size_t index = 0; index < count; ++index) {
            taken.push_back(pool.GetGameObject(source, {0, 0}, 0));
        }
        return taken;
    }

    engine::Runtime runtime;
    std::shared_ptr<const Template> shot = Named("Shot");
};

TEST_F(GunsBulletPoolTest, AGunStartsWithExactlyItsCountOfRestingBulletsOutOfSight) {
    GunsStatus* gun = nullptr;
    engine::Instantiate(
        Template{"Gun", [&](GameObject& root) {
                     gun = root.AddComponent<GunsStatus>();
                     gun->Bullet = {shot};
                     gun->BulletPoolingCount = {20};
                     GameObject::Create(GunsBulletPool::kObjectName, &root)->AddComponent<GunsBulletPool>();
                 }});
    // The gun fills its pool from its own start, so a frame has to run before there is anything to
    // look at.
    runtime.Step();

    ASSERT_TRUE(gun->BulletPool);
    const std::vector<GameObject*>& bullets = gun->BulletPool->gameObject().children();
    ASSERT_EQ(bullets.size(), 20u);
    for (GameObject* bullet : bullets) {
        EXPECT_FALSE(bullet->activeSelf());
        EXPECT_EQ(bullet->transform().position(), Vector3(1000, 1000, 0));
    }
}

TEST_F(GunsBulletPoolTest, TheTwentyFirstBulletInFlightIsMadeOnceAndReusedAfterItsReturn) {
    GunsBulletPool* pool = MakePool({20});
    // This is a copy on purpose: the pool's own child list grows when the next bullet is made, and
    // the comparison needs the first 20.
    const std::vector<GameObject*> pooled = pool->gameObject().children();
    EXPECT_EQ(TakeAll(*pool, shot, 20), pooled);

    GameObject* twentyFirst = pool->GetGameObject(shot, {2, 3}, 45);
    EXPECT_EQ(pool->gameObject().children().size(), 21u);
    EXPECT_EQ(twentyFirst->parent(), &pool->gameObject());
    EXPECT_EQ(twentyFirst->transform().position(), Vector3(2, 3, 0));
    EXPECT_EQ(twentyFirst->transform().rotation(), 45.0f);

    pool->ReleaseGameObject(twentyFirst);
    EXPECT_FALSE(twentyFirst->activeSelf());
    // The other 20 are still in flight, so the returned bullet is the one free choice. The child
    // count stays at 21, which shows it was reused and not made anew.
    EXPECT_EQ(pool->GetGameObject(shot, {4, 5}, 0), twentyFirst);
    EXPECT_EQ(pool->gameObject().children().size(), 21u);
}

TEST_F(GunsBulletPoolTest, AfterAllPoolingTheNextShotReusesTheFirstBulletMade) {
    GunsBulletPool* pool = MakePool({3});
    const std::vector<GameObject*> pooled = pool->gameObject().children();
    TakeAll(*pool, shot, 3);
    // One bullet is already back when AllPooling runs, so the call has to cope with a mix of
    // resting and flying bullets without upsetting the order.
    pool->ReleaseGameObject(pooled[2]);

    pool->AllPooling();
    for (GameObject* bullet : pooled) {
        EXPECT_FALSE(bullet->activeSelf());
    }
    EXPECT_EQ(pool->GetGameObject(shot, {0, 0}, 0), pooled[0]);
    EXPECT_EQ(pool->GetGameObject(shot, {0, 0}, 0), pooled[1]);
}

// The free bullets are kept 64 to a word and 4,096 to a word of the second level: the places on both
// sides of each line are returned out of order and must come back lowest first.
TEST_F(GunsBulletPoolTest, TheFirstFreeBulletInCreationOrderIsHandedOutAcrossEveryWordOfTheList) {
    // 64 words of 64 bullets make 4,096, so two more bullets put places 4096 and 4097 beyond the
    // first word of the second level.
    constexpr size_t kBullets = 4098;
    GunsBulletPool* pool = MakePool({static_cast<int>(kBullets)});
    const std::vector<GameObject*> pooled = pool->gameObject().children();
    ASSERT_EQ(TakeAll(*pool, shot, kBullets), pooled);

    // Places 63 and 64 lie on both sides of a first-level line, 4095 and 4096 on both sides of a
    // second-level one. They are returned in a mixed order, so a pool that hands out the latest or
    // the earliest return first would fail below.
    for (size_t place : {4097u, 64u, 4095u, 0u, 4096u, 63u}) {
        pool->ReleaseGameObject(pooled[place]);
    }
    for (size_t place : {0u, 63u, 64u, 4095u, 4096u, 4097u}) {
        EXPECT_EQ(pool->GetGameObject(shot, {0, 0}, 0), pooled[place]) << place;
    }
    EXPECT_EQ(pool->gameObject().children().size(), kBullets);
    // The six returned places are used up again, so this request must make a bullet. If a place
    // had been listed twice, the count would not grow.
    pool->GetGameObject(shot, {0, 0}, 0);
    EXPECT_EQ(pool->gameObject().children().size(), kBullets + 1);
}

TEST_F(GunsBulletPoolTest, AReturnedBulletThatOtherCodeSwitchedOnAgainIsPassedOver) {
    GunsBulletPool* pool = MakePool({3});
    const std::vector<GameObject*> pooled = TakeAll(*pool, shot, 3);
    pool->ReleaseGameObject(pooled[0]);
    pool->ReleaseGameObject(pooled[2]);
    // The pool is not told of this, so its list still has the bullet as free although it is
    // active.
    pooled[0]->SetActive(true);

    // Bullet 0 comes first in order but is active, so the search must go on to bullet 2 rather
    // than hand out one already in use.
    EXPECT_EQ(pool->GetGameObject(shot, {0, 0}, 0), pooled[2]);
    // Nothing usable is left now, so a fourth bullet is made. The count below confirms it is none
    // of the original three.
    GameObject* made = pool->GetGameObject(shot, {0, 0}, 0);
    EXPECT_EQ(std::count(pooled.begin(), pooled.end(), made), 0);
    EXPECT_EQ(pool->gameObject().children().size(), 4u);
}

TEST_F(GunsBulletPoolTest, ADestroyedBulletIsReplacedOnceAndTheOthersStayInUse) {
    GunsBulletPool* pool = MakePool({3});
    const std::vector<GameObject*> pooled = pool->gameObject().children();
    engine::Destroy(pooled[0]);
    // The step lets the destruction go through, so the pool meets a dead entry on its next
    // request.
    runtime.Step();

    // Capturing starts after the destruction, so the lines counted below come from the pool's
    // requests alone.
    engine::LogCapture log;
    GameObject* replacement = pool->GetGameObject(shot, {2, 3}, 0);
    // The comparison is with the two survivors only. The address of the destroyed bullet says
    // nothing, since new memory may be given the same one.
    EXPECT_NE(replacement, pooled[1]);
    EXPECT_NE(replacement, pooled[2]);
    EXPECT_TRUE(replacement->activeSelf());
    EXPECT_EQ(replacement->transform().position(), Vector3(2, 3, 0));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("ObjectPool参照時にnullだったオブジェクト:Shot"));

    // The survivors of the list are still handed out, in order, before anything new is made.
    EXPECT_EQ(pool->GetGameObject(shot, {0, 0}, 0), pooled[1]);
    EXPECT_EQ(pool->GetGameObject(shot, {0, 0}, 0), pooled[2]);
    // Two survivors and one replacement make 3, so the dead entry cost one new bullet and no more.
    EXPECT_EQ(pool->gameObject().children().size(), 3u);
    // Still one line after two more requests: the dead entry is reported once and not met again.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(GunsBulletPoolTest, WithoutPrePoolNothingIsMadeBeforeTheFirstShot) {
    GunsBulletPool* pool = MakePool({20}, false);
    EXPECT_TRUE(pool->gameObject().children().empty());

    GameObject* first = pool->GetGameObject(shot, {1, 1}, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool->gameObject().children().size(), 1u);
}

TEST_F(GunsBulletPoolTest, EachTemplateKeepsItsOwnCountAndAReleaseOfNothingIsIgnored) {
    const std::shared_ptr<const Template> blast = Named("Blast");
    GunsBulletPool* pool = nullptr;
    // MakePool takes a single template, so this pool is built by hand. PrePool is left at its
    // default, which fills the pool as well.
    engine::Instantiate(Template{GunsBulletPool::kObjectName, [&](GameObject& root) {
                                     pool = root.AddComponent<GunsBulletPool>();
                                     pool->PrePoolObj = {shot, blast};
                                     pool->PrePoolCount = {2, 1};
                                 }});
    pool->BulletPool();
    // The null release comes before the counting, so any entry it added or disturbed would show up
    // in the numbers below.
    pool->ReleaseGameObject(nullptr);

    int shots = 0;
    int blasts = 0;
    for (GameObject* bullet : pool->gameObject().children()) {
        EXPECT_FALSE(bullet->activeSelf());
        shots += bullet->name() == "Shot" ? 1 : 0;
        blasts += bullet->name() == "Blast" ? 1 : 0;
    }
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(pool->GetGameObject(blast, {0, 0}, 0)->name(), "Blast");
    // The blast came from the one made in advance, so the total stays at 2 + 1 = 3.
    EXPECT_EQ(pool->gameObject().children().size(), 3u);
}

}  // namespace
}  // namespace game

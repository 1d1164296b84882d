// The pools' rules: resting instances are inactive children of their pool, a request takes the first
// inactive instance of its template in creation order and makes one only when all are in use, returning
// never destroys, and AllPooling takes back every child at once.
#include "game/flow/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/ComponentTypes.h"
#include "game/flow/ObjectPool_Mini.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Template;
using engine::Vector2;
using engine::Vector3;

// The template has an empty builder, so an instance is a bare object that carries the name. The
// pools look templates up by address, not by name: two calls with the same name would give two
// separately pooled templates.
std::shared_ptr<const Template> Named(std::string name) {
    return std::make_shared<const Template>(Template{std::move(name), {}});
}

// A pool object built in one batch, so that its configuration is in place when it wakes.
template <class Pool>
Pool* MakePool(std::vector<std::shared_ptr<const Template>> templates, std::vector<int> counts,
               bool prePool = true) {
    // Filled in by the builder below, which captures the locals by reference and therefore has to
    // run inside the Instantiate call.
    Pool* pool = nullptr;
    const Template holder{"Pool", [&](GameObject& root) {
                              pool = root.AddComponent<Pool>();
                              pool->PrePool = prePool;
                              pool->PrePoolObj = templates;
                              // Counts pair with templates by position: {explosion, laser} with
                              // {3, 0} means three explosions and no lasers in advance.
                              pool->PrePoolObj_Count = counts;
                          }};
    engine::Instantiate(holder);
    return pool;
}

class ObjectPoolTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts on a fresh runtime. Being
    // declared first, it is also destroyed last, after the templates.
    engine::Runtime runtime;
    std::shared_ptr<const Template> explosion = Named("Explosion");
    std::shared_ptr<const Template> laser = Named("Laser");
};

TEST_F(ObjectPoolTest, ARequestTakesTheFirstFreeInstanceInCreationOrderAndMakesOneOnlyWhenAllAreInUse) {
    ObjectPool* pool = MakePool<ObjectPool>({explosion}, {2});
    // A copy, because children() gives a reference to the live list and the requests below add to
    // it; made must keep naming the two advance instances.
    const std::vector<GameObject*> made = pool->gameObject().children();
    ASSERT_EQ(made.size(), 2u);

    EXPECT_EQ(pool->GetGameObject(explosion, {1, 2}, 0), made[0]);
    EXPECT_EQ(pool->GetGameObject(explosion, {3, 4}, 0), made[1]);
    // Both advance instances are active by now, so this request has to make a third, which joins
    // the pool's children and gets its position and rotation like a reused one.
    GameObject* third = pool->GetGameObject(explosion, {5, 6}, 30);
    EXPECT_EQ(pool->gameObject().children().size(), 3u);
    EXPECT_EQ(third->parent(), &pool->gameObject());
    EXPECT_TRUE(third->activeSelf());
    EXPECT_EQ(third->transform().position(), Vector3(5, 6, 0));
    EXPECT_EQ(third->transform().rotation(), 30.0f);

    // Returned in reverse order, still handed out in creation order.
    pool->ReleaseGameObject(third);
    pool->ReleaseGameObject(made[1]);
    pool->ReleaseGameObject(made[0]);
    EXPECT_EQ(pool->gameObject().children().size(), 3u);
    // Reuse must overwrite the old placement: made[0] was last put at (1, 2) with rotation 0.
    GameObject* again = pool->GetGameObject(explosion, {7, 8}, 45);
    EXPECT_EQ(again, made[0]);
    EXPECT_EQ(again->transform().position(), Vector3(7, 8, 0));
    EXPECT_EQ(again->transform().rotation(), 45.0f);
    EXPECT_EQ(pool->GetGameObject(explosion, {0, 0}, 0), made[1]);
    // Made last, so handed out last, although it was the first to be returned.
    EXPECT_EQ(pool->GetGameObject(explosion, {0, 0}, 0), third);
    EXPECT_EQ(pool->gameObject().children().size(), 3u);
}

TEST_F(ObjectPoolTest, TemplatesArePooledApart) {
    ObjectPool* pool = MakePool<ObjectPool>({explosion, laser}, {1, 1});
    GameObject* beam = pool->GetGameObject(laser, {0, 0}, 0);
    EXPECT_EQ(beam->name(), "Laser");
    EXPECT_EQ(pool->GetGameObject(explosion, {0, 0}, 0)->name(), "Explosion");
    // The one advance laser is still in use as beam, so a second is made, giving two lasers. The
    // explosion request found its own free instance, so that list stays at one.
    EXPECT_EQ(pool->GetGameObject(laser, {0, 0}, 0)->name(), "Laser");
    EXPECT_EQ(pool->pooledGameObjects.at(laser.get()).objects.size(), 2u);
    EXPECT_EQ(pool->pooledGameObjects.at(explosion.get()).objects.size(), 1u);
}

TEST_F(ObjectPoolTest, AllPoolingReturnsEveryChildButNotOneMovedElsewhereUntilItIsReleased) {
    // With a count of 0 the fill makes nothing, and the three requests below each create an
    // instance.
    ObjectPool* pool = MakePool<ObjectPool>({explosion}, {0});
    GameObject* first = pool->GetGameObject(explosion, {0, 0}, 0);
    GameObject* second = pool->GetGameObject(explosion, {0, 0}, 0);
    GameObject* carried = pool->GetGameObject(explosion, {0, 0}, 0);
    GameObject* elsewhere = GameObject::Create("Boss");
    // Leaves the pool's children but stays in the pool's own list, still active and so still
    // counted as in use.
    carried->transform().SetParent(&elsewhere->transform());

    // Works through the children, so it reaches first and second but not carried, whose parent is
    // now the other object.
    pool->AllPooling();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(carried->activeSelf());
    EXPECT_EQ(pool->GetGameObject(explosion, {0, 0}, 0), first);

    // A single release works whatever the current parent is: the instance is put back under the
    // pool and switched off.
    pool->ReleaseGameObject(carried);
    EXPECT_EQ(carried->parent(), &pool->gameObject());
    EXPECT_FALSE(carried->activeSelf());
    // Null is accepted and ignored; the call has no expectation of its own and passes by
    // returning.
    pool->ReleaseGameObject(nullptr);
}

TEST_F(ObjectPoolTest, TheAdvanceFillMakesTheConfiguredCountOfFreeInstancesPerTemplate) {
    ObjectPool* pool = MakePool<ObjectPool>({explosion, laser}, {3, 0});
    // A reference this time, so that the last check sees the list grow from 3 to 4.
    const std::vector<GameObject*>& children = pool->gameObject().children();
    ASSERT_EQ(children.size(), 3u);
    for (GameObject* child : children) {
        EXPECT_EQ(child->name(), "Explosion");
        EXPECT_FALSE(child->activeSelf());
        // Instances made in advance wait at this point until a request places them.
        EXPECT_EQ(child->transform().position(), Vector3(1000, 1000, 0));
    }
    // None made in advance, yet the template works on request.
    GameObject* beam = pool->GetGameObject(laser, {1, 1}, 0);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->name(), "Laser");
    EXPECT_EQ(children.size(), 4u);
}

TEST_F(ObjectPoolTest, WithoutPrePoolNothingIsMadeInAdvance) {
    // The count of 3 has no effect while PrePool is false: the switch decides before the counts
    // do.
    ObjectPool_Mini* pool = MakePool<ObjectPool_Mini>({explosion}, {3}, false);
    EXPECT_TRUE(pool->gameObject().children().empty());
}

TEST_F(ObjectPoolTest, AnInstanceDestroyedWhilePooledIsReplacedAndTheOthersAreStillHandedOut) {
    ObjectPool* pool = MakePool<ObjectPool>({explosion}, {2});
    GameObject* survivor = pool->gameObject().children()[1];
    engine::Destroy(pool->gameObject().children()[0]);
    // Destruction is carried out during the step, which leaves a dead entry ahead of the survivor
    // in the pool's list.
    runtime.Step();

    engine::LogCapture log;
    GameObject* replacement = pool->GetGameObject(explosion, {2, 3}, 0);
    // The dead entry comes first in the walk and is replaced at once, even though the survivor
    // behind it is free.
    EXPECT_NE(replacement, survivor);
    EXPECT_TRUE(replacement->activeSelf());
    EXPECT_EQ(replacement->transform().position(), Vector3(2, 3, 0));
    EXPECT_TRUE(log.Contains("ObjectPool参照時にnullだったオブジェクト:Explosion"));
    EXPECT_EQ(pool->GetGameObject(explosion, {0, 0}, 0), survivor);
    const auto& objects = pool->pooledGameObjects.at(explosion.get()).objects;
    ASSERT_EQ(objects.size(), 2u);
    // The dead entry is dropped and the replacement goes to the end: [dead, survivor] becomes
    // [survivor, replacement], so the survivor now comes first in creation order.
    EXPECT_EQ(objects[0], survivor);
    EXPECT_EQ(objects[1], replacement);
}

TEST_F(ObjectPoolTest, ResetPoolDestroysEveryChildAndFillsAgain) {
    ObjectPool* pool = MakePool<ObjectPool>({explosion}, {2});
    const std::vector<GameObject*> before = pool->gameObject().children();
    // Puts one instance in use, so the reset is seen to destroy active children as well as resting
    // ones.
    pool->GetGameObject(explosion, {0, 0}, 0);
    pool->ResetPool();
    runtime.Step();

    const std::vector<GameObject*>& after = pool->gameObject().children();
    ASSERT_EQ(after.size(), 2u);
    for (GameObject* child : after) {
        EXPECT_FALSE(child->activeSelf());
        // The old pointers are compared but never followed, since their objects are gone after the
        // step.
        EXPECT_NE(child, before[0]);
        EXPECT_NE(child, before[1]);
    }
}

TEST_F(ObjectPoolTest, ASecondSharedPoolDestroysItselfWhileEachMiniPoolStands) {
    ObjectPool* first = MakePool<ObjectPool>({explosion}, {1});
    // Held in a Ref because the second shared pool destroys itself: a Ref then compares equal to
    // nullptr, where a raw pointer would dangle.
    engine::Ref<ObjectPool> second = MakePool<ObjectPool>({explosion}, {1});
    ObjectPool_Mini* mist = MakePool<ObjectPool_Mini>({explosion}, {2});
    engine::Ref<ObjectPool_Mini> otherMist = MakePool<ObjectPool_Mini>({explosion}, {1});
    runtime.Step();

    EXPECT_EQ(ObjectPool::instance.get(), first);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(otherMist, nullptr);
    // The pools share the explosion template but not their instances: each keeps just its own
    // fill, 2 here and 1 in the shared pool.
    EXPECT_EQ(mist->gameObject().children().size(), 2u);
    EXPECT_EQ(first->gameObject().children().size(), 1u);
}

TEST_F(ObjectPoolTest, TheSlotTableRunsFromTheWarningLineAtSlotZeroToTheDelayedBombAtEleven) {
    std::vector<std::shared_ptr<const Template>> slots;
    for (int slot = 0; slot < ObjectPool::kSlotCount; ++slot) {
        slots.push_back(Named("Attack_" + std::to_string(slot)));
    }
    ObjectPool* pool = MakePool<ObjectPool>(slots, std::vector<int>(slots.size(), 0));

    EXPECT_EQ(pool->SlotTemplate(ObjectPool::AttackWarningLine)->name, "Attack_0");
    EXPECT_EQ(pool->SlotTemplate(ObjectPool::DelayedInvisibleBomb)->name, "Attack_11");
    // A slot past the end of the table gives null, and a request for a null template gives null in
    // turn, so the two calls can be chained without a check between them.
    EXPECT_EQ(pool->SlotTemplate(static_cast<ObjectPool::Slot>(12)), nullptr);
    GameObject* bomb = pool->GetGameObject(pool->SlotTemplate(ObjectPool::DelayedInvisibleBomb), {0, 0}, 0);
    EXPECT_EQ(bomb->name(), "Attack_11");
    EXPECT_EQ(pool->GetGameObject(nullptr, {0, 0}, 0), nullptr);
}

TEST_F(ObjectPoolTest, PoolContentNamesItsTemplatesByResourcePath) {
    RegisterComponentTypes();
    engine::Resources::RegisterTemplate("Attacks/Line", {"Line", {}});
    const engine::ComponentType* type = engine::ComponentRegistry::Find("ObjectPool");
    ASSERT_NE(type, nullptr);
    ObjectPool* pool = MakePool<ObjectPool>({}, {});

    // The null element has to stay as an empty place. Dropping it would move later templates to
    // lower positions, and slots are found by position.
    EXPECT_TRUE(
        type->setField(*pool, "PrePoolObj", nlohmann::json::array({"Attacks/Line", nullptr})).succeeded());
    ASSERT_EQ(pool->PrePoolObj.size(), 2u);
    // The very same template object is expected, not an equal copy, because the pools tell
    // templates apart by address.
    EXPECT_EQ(pool->PrePoolObj[0], engine::Resources::Load<Template>("Attacks/Line"));
    EXPECT_EQ(pool->PrePoolObj[1], nullptr);
    EXPECT_FALSE(type->checkField("PrePoolObj", nlohmann::json::array({"Attacks/Missing"})).succeeded());
}

}  // namespace
}  // namespace game

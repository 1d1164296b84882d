// The interface pool: reuse in creation order, growth only past every active instance, advance
// filling, taking back its own children at once, and replacing an instance destroyed elsewhere.
#include "game/ui/hub/UI_Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

using engine::GameObject;

// Exercises the object pool the way a list window uses it: take instances, move them under a
// container, bring them back and take again. An instance is free when it is inactive, wherever it
// hangs, and requests reuse free ones in creation order before making more. AllPooling frees the
// pool's own children and no others, so objects moved elsewhere have to be put back under the pool
// first.
class UI_PoolTest : public ::testing::Test {
protected:
    UI_PoolTest() {
        pool = GameObject::Create("CharmIconPool")->AddComponent<UI_Pool>();
        container = GameObject::Create("CharmIconRoot");
    }

    // A window's list rebuild: move its objects back under the pool, take them all back, take `count`.
    std::vector<GameObject*> Rebuild(int count) {
        // Moving a child takes it out of this list, so the loop takes the front one until none is
        // left instead of iterating over a list that changes. It has to run before AllPooling,
        // which would otherwise miss these objects.
        while (!container->children().empty()) {
            container->children().front()->transform().SetParent(&pool->transform());
        }
        pool->AllPooling();
        std::vector<GameObject*> taken;
        for (int i = 0; i < count; ++i) {
            GameObject* icon = pool->GetGameObject(icon_template, {0.0f, 0.0f}, 0.0f);
            icon->transform().SetParent(&container->transform());
            taken.push_back(icon);
        }
        return taken;
    }

    // Lists the pool's entries in stored order, active or not. The lookup throws if the template
    // was never requested, so call it after a first request.
    std::vector<GameObject*> Instances() const {
        std::vector<GameObject*> all;
        for (const auto& entry : pool->pooledGameObjects.at(icon_template.get()).objects) {
            all.push_back(entry.get());
        }
        return all;
    }

    // Declared first, so it exists before the constructor creates objects and is destroyed after
    // the other members.
    engine::Runtime runtime;
    // The pool files its instances under the template's address, so the tests have to share this
    // one object.
    std::shared_ptr<const engine::Template> icon_template =
        std::make_shared<engine::Template>(engine::Template{"ItemIcon", [](GameObject&) {}});
    UI_Pool* pool = nullptr;
    GameObject* container = nullptr;
};

TEST_F(UI_PoolTest, ARebuildReusesTheFirstInstancesInCreationOrderAndGrowsOnlyPastThem) {
    const std::vector<GameObject*> five = Rebuild(5);
    // All five are free again by now, and three requests take the first three, leaving the last
    // two inactive under the pool.
    const std::vector<GameObject*> three = Rebuild(3);
    EXPECT_EQ(three, std::vector<GameObject*>(five.begin(), five.begin() + 3));
    EXPECT_FALSE(five[3]->activeSelf());
    EXPECT_FALSE(five[4]->activeSelf());
    EXPECT_EQ(five[3]->transform().parent(), &pool->transform());

    const std::vector<GameObject*> seven = Rebuild(7);
    // Seven requests reuse the five existing instances and then make two more, which go to the
    // end.
    EXPECT_EQ(std::vector<GameObject*>(seven.begin(), seven.begin() + 5), five);
    EXPECT_EQ(Instances(), seven);
    EXPECT_EQ(seven[5]->name(), "ItemIcon");

    Rebuild(0);
    EXPECT_EQ(Instances().size(), 7u);
    for (GameObject* icon : Instances()) {
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_FALSE(icon->isDestroyed());
    }
}

TEST_F(UI_PoolTest, AFreeInstanceIsPlacedAndTurnedAndStaysUnderItsParent) {
    GameObject* icon = pool->GetGameObject(icon_template, {1.0f, 2.0f}, 0.0f);
    icon->transform().SetParent(&container->transform());
    // Switching an instance off is all it takes to free it; it need not go back to the pool.
    icon->SetActive(false);
    GameObject* again = pool->GetGameObject(icon_template, {3.0f, -4.0f}, 90.0f);
    EXPECT_EQ(again, icon);
    EXPECT_TRUE(again->activeSelf());
    // Reuse sets position and rotation but not the parent, so a caller that wants another parent
    // has to set it.
    EXPECT_EQ(again->transform().parent(), &container->transform());
    EXPECT_EQ(again->transform().position(), (engine::Vector3{3.0f, -4.0f, 0.0f}));
    EXPECT_EQ(again->transform().rotation(), 90.0f);
}

TEST_F(UI_PoolTest, AllPoolingTakesBackOnlyThePoolsOwnChildren) {
    GameObject* kept = pool->GetGameObject(icon_template, {}, 0.0f);
    GameObject* moved = pool->GetGameObject(icon_template, {}, 0.0f);
    // Still active and no longer a child of the pool, so it counts as in use.
    moved->transform().SetParent(&container->transform());
    pool->AllPooling();
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_TRUE(moved->activeSelf());
    EXPECT_EQ(moved->transform().parent(), &container->transform());
}

TEST_F(UI_PoolTest, FillingInAdvanceMakesEachCountAtThePoolAndLeavesThemAtRest) {
    auto other = std::make_shared<engine::Template>(engine::Template{"Marker", [](GameObject&) {}});
    // Away from the origin, so the position check below cannot pass by default.
    pool->transform().SetPosition({5.0f, 6.0f, 0.0f});
    pool->PrePoolObj = {icon_template, other};
    // Matched to PrePoolObj by index: two icons and three markers, five children in all.
    pool->PrePoolCount = {2, 3};
    pool->PrePooling();
    EXPECT_EQ(pool->pooledGameObjects.at(icon_template.get()).objects.size(), 2u);
    EXPECT_EQ(pool->pooledGameObjects.at(other.get()).objects.size(), 3u);
    ASSERT_EQ(pool->gameObject().children().size(), 5u);
    for (GameObject* child : pool->gameObject().children()) {
        EXPECT_FALSE(child->activeSelf());
        EXPECT_EQ(child->transform().position(), (engine::Vector3{5.0f, 6.0f, 0.0f}));
    }

    // Switched off before the reset, which then leaves the pool empty.
    pool->PrePool = false;
    pool->ResetPool();
    // The destroyed children are gone after the next step, not at the call.
    runtime.Step();
    EXPECT_TRUE(pool->gameObject().children().empty());
    EXPECT_TRUE(pool->pooledGameObjects.empty());
}

TEST_F(UI_PoolTest, WithoutAdvanceCountsNothingIsMadeAndRequestsStillWork) {
    pool->PrePoolObj = {icon_template};
    // There is a template but no count to go with it, so filling makes nothing and must not read
    // past the shorter list.
    pool->PrePooling();
    EXPECT_TRUE(pool->gameObject().children().empty());
    EXPECT_NE(pool->GetGameObject(icon_template, {}, 0.0f), nullptr);
}

TEST_F(UI_PoolTest, AnInstanceDestroyedElsewhereIsReplacedAndTheOthersStayPooled) {
    const std::vector<GameObject*> icons = Rebuild(3);
    // Destroyed while it hangs under the container, so the pool is not told and still holds an
    // entry for it.
    engine::Destroy(icons[0]);
    runtime.Step();
    Rebuild(0);

    GameObject* replacement = pool->GetGameObject(icon_template, {}, 0.0f);
    EXPECT_EQ(replacement->transform().parent(), &pool->transform());
    // The request meets the dead first entry, drops it and adds a new instance at the end,
    // although icons[1] was free.
    EXPECT_EQ(Instances(), (std::vector<GameObject*>{icons[1], icons[2], replacement}));
    EXPECT_FALSE(icons[1]->activeSelf());
    // The new instance is active, so the next request returns to the first free one.
    EXPECT_EQ(pool->GetGameObject(icon_template, {}, 0.0f), icons[1]);
}

}  // namespace
}  // namespace game

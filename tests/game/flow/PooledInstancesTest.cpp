// A request hands out the first free instance in creation order however the instances came free: by
// a return, by other code switching them off (even while the request itself runs) or by destruction,
// and an instance outliving its pool forgets it.
#include "game/flow/PooledInstances.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Template;

constexpr std::string_view kMissingLog = "missing:";

// Switches another object off when it is switched on.
class SwitchOffOnEnable : public engine::Behaviour {
public:
    static inline GameObject* target = nullptr;

protected:
    void OnEnable() override {
        if (target != nullptr) {
            GameObject* switchedOff = target;
            target = nullptr;
            switchedOff->SetActive(false);
        }
    }
};

class PooledInstancesTest : public ::testing::Test {
protected:
    void TearDown() override { SwitchOffOnEnable::target = nullptr; }

    GameObject* Take() { return TakeFromPool(pooled, *pool, shot, {0, 0}, 0.0f, kMissingLog); }
    std::vector<GameObject*> Take(size_t count) {
        std::vector<GameObject*> taken;
        for (size_t index = 0; index < count; ++index) {
            taken.push_back(Take());
        }
        return taken;
    }

    engine::Runtime runtime;
    std::shared_ptr<const Template> shot = std::make_shared<const Template>(
        Template{"Shot", [](GameObject& root) { root.AddComponent<SwitchOffOnEnable>(); }});
    GameObject* pool = GameObject::Create("Pool");
    PooledTemplates pooled;
};

TEST_F(PooledInstancesTest, AnInstanceSwitchedOffByOtherCodeIsHandedOutBeforeLaterFreeOnes) {
    const std::vector<GameObject*> made = Take(4);
    ReturnToPool(*pool, made[2]);
    made[0]->SetActive(false);  // not returned: only switched off
    EXPECT_EQ(Take(), made[0]);
    EXPECT_EQ(Take(), made[2]);
    EXPECT_EQ(pooled.at(shot.get()).objects.size(), 4u);
    GameObject* fifth = Take();
    EXPECT_EQ(pooled.at(shot.get()).objects.size(), 5u);
    EXPECT_EQ(fifth->parent(), pool);
}

TEST_F(PooledInstancesTest, AnInstanceSwitchedOffWhileARequestActivatesAnotherIsFoundByTheNext) {
    const std::vector<GameObject*> made = Take(3);
    ReturnToPool(*pool, made[2]);
    SwitchOffOnEnable::target = made[0];
    EXPECT_EQ(Take(), made[2]);
    EXPECT_FALSE(made[0]->activeSelf());
    EXPECT_EQ(Take(), made[0]);

    // The same while a new instance is being made.
    SwitchOffOnEnable::target = made[1];
    GameObject* fourth = Take();
    EXPECT_NE(fourth, made[1]);
    EXPECT_EQ(Take(), made[1]);
}

TEST_F(PooledInstancesTest, AfterADestroyedEntryIsReplacedTheLaterEntriesAreStillWatched) {
    const std::vector<GameObject*> made = Take(4);
    engine::Destroy(made[1]);
    runtime.Step();
    engine::LogCapture log;
    GameObject* replacement = Take();
    EXPECT_TRUE(log.Contains("missing:Shot"));
    EXPECT_EQ(pooled.at(shot.get()).objects.size(), 4u);

    // The entries behind the dropped one moved up a place and must report their new places: freed
    // after the walk has passed them all, the last old one is found again.
    GameObject* fifth = Take();
    EXPECT_NE(fifth, replacement);
    ReturnToPool(*pool, made[3]);
    EXPECT_EQ(Take(), made[3]);
    ReturnToPool(*pool, made[2]);
    ReturnToPool(*pool, replacement);
    EXPECT_EQ(Take(), made[2]);
    EXPECT_EQ(Take(), replacement);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(PooledInstancesTest, AnInstanceThatOutlivesItsPoolForgetsIt) {
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    GameObject* taken = Take();
    taken->transform().SetParent(&elsewhere->transform());
    pooled.clear();
    taken->SetActive(false);
    engine::Destroy(taken);
    runtime.Step();
    EXPECT_TRUE(elsewhere->children().empty());
}

}  // namespace
}  // namespace game

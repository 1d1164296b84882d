// Which changes of placement reach the change observer: those of objects that hold a collider or carry
// children, whatever the kind of change, and never those of lone objects without colliders.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine {
namespace {

std::vector<const Transform*> toldOf;

void Record(Transform& changed) {
    toldOf.push_back(&changed);
}

// A lone object, one with an enabled box and one whose box is disabled, and a parent without colliders
// with its child: the physics world registers the boxes before the recorder takes its place.
class TransformChangeObserverTest : public ::testing::Test {
protected:
    void SetUp() override {
        lone->transform().SetPosition({1.0f, 1.0f, 0.0f});
        boxed->AddComponent<BoxCollider2D>();
        unboxed->AddComponent<BoxCollider2D>()->SetEnabled(false);
        runtime.Step();
        previous = Transform::SetChangeObserver(&Record);
        toldOf.clear();
    }
    void TearDown() override { Transform::SetChangeObserver(previous); }

    Runtime runtime;
    GameObject* lone = GameObject::Create("Lone");
    GameObject* boxed = GameObject::Create("Boxed");
    GameObject* unboxed = GameObject::Create("Unboxed");
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    Transform::ChangeObserver previous = nullptr;
};

TEST_F(TransformChangeObserverTest, OnlyChangesThatCanMoveAColliderAreTold) {
    struct Change {
        const char* name;
        std::function<void(Transform&)> apply;
    };
    const std::vector<Change> changes = {
        {"a move",
         [](Transform& moved) {
             moved.SetPosition({2.5f, -1.5f, 0.0f});
         }},
        {"a move to a non-finite point",
         [](Transform& moved) {
             moved.SetPosition({std::numeric_limits<float>::infinity(), 1.0f, 0.0f});
         }},
        {"a local move",
         [](Transform& moved) {
             moved.SetLocalPosition({0.0f, 3.0f, 0.0f});
         }},
        {"a turn", [](Transform& turned) { turned.SetRotation(30.0f); }},
        {"a scale",
         [](Transform& scaled) {
             scaled.SetLocalScale({2.0f, 2.0f, 1.0f});
         }},
    };
    struct Subject {
        GameObject* object;
        bool told;
    };
    const std::vector<Subject> subjects = {
        {lone, false}, {boxed, true}, {unboxed, false}, {parent, true}, {child, false}};
    for (const Change& change : changes) {
        for (const Subject& subject : subjects) {
            SCOPED_TRACE(std::string(change.name) + " of " + subject.object->name());
            toldOf.clear();
            change.apply(subject.object->transform());
            const std::vector<const Transform*> expected =
                subject.told ? std::vector<const Transform*>{&subject.object->transform()}
                             : std::vector<const Transform*>{};
            EXPECT_EQ(toldOf, expected);
        }
    }
}

// The lines of the rule: a collider disabled takes its object out, and a child leaving takes its
// parent out, while one joining brings it in.
TEST_F(TransformChangeObserverTest, TheRuleFollowsCollidersAndChildrenAsTheyChange) {
    boxed->GetComponent<BoxCollider2D>()->SetEnabled(false);
    boxed->transform().SetPosition({4.0f, 4.0f, 0.0f});
    EXPECT_TRUE(toldOf.empty());

    toldOf.clear();
    child->transform().SetParent(nullptr);
    toldOf.clear();
    parent->transform().SetPosition({5.0f, 5.0f, 0.0f});
    EXPECT_TRUE(toldOf.empty());

    lone->transform().SetParent(&parent->transform());
    toldOf.clear();
    parent->transform().SetPosition({6.0f, 6.0f, 0.0f});
    EXPECT_EQ(toldOf, std::vector<const Transform*>{&parent->transform()});
}

}  // namespace
}  // namespace engine

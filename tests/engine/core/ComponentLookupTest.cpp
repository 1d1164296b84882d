// Finding an object's components by type, for open classes and for final ones, which are told apart by
// exact type.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

class Sound : public Behaviour {};
class LoudSound : public Sound {};

// A base ahead of Component, so that the component part does not start where the object does.
class Tagged {
public:
    virtual ~Tagged() = default;
    int mark = 0;
};

class Link final : public Tagged, public Behaviour {};
class Plain final : public Component {};

class ComponentLookupTest : public testing::Test {
protected:
    Runtime runtime;
    GameObject& object = *GameObject::Create("Object");
};

TEST_F(ComponentLookupTest, AnOpenClassMatchesItsSubclassesInOrder) {
    LoudSound* loud = object.AddComponent<LoudSound>();
    Sound* plain = object.AddComponent<Sound>();
    EXPECT_EQ(object.GetComponent<Sound>(), loud);
    EXPECT_EQ(object.GetComponents<Sound>(), (std::vector<Sound*>{loud, plain}));
    EXPECT_EQ(object.GetComponent<LoudSound>(), loud);
}

TEST_F(ComponentLookupTest, AFinalClassIsFoundPastOthersAtItsOwnAddress) {
    object.AddComponent<Sound>();
    object.AddComponent<Plain>();
    Link* first = object.AddComponent<Link>();
    Link* second = object.AddComponent<Link>();
    first->mark = 7;
    Link* found = object.GetComponent<Link>();
    ASSERT_EQ(found, first);
    EXPECT_EQ(found->mark, 7);
    EXPECT_EQ(object.GetComponents<Link>(), (std::vector<Link*>{first, second}));
    EXPECT_NE(object.GetComponent<Plain>(), nullptr);
}

TEST_F(ComponentLookupTest, AFinalClassTheObjectLacksIsNotFound) {
    object.AddComponent<Sound>();
    EXPECT_EQ(object.GetComponent<Link>(), nullptr);
    EXPECT_TRUE(object.GetComponents<Link>().empty());
    GameObject& child = *GameObject::Create("Child", &object);
    Link* below = child.AddComponent<Link>();
    EXPECT_EQ(object.GetComponentInChildren<Link>(), below);
    EXPECT_EQ(child.GetComponentInParent<Link>(), below);
}

}  // namespace
}  // namespace engine

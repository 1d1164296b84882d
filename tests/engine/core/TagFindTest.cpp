/*
 * Checks that searching by tag lists active objects in the order of their creation, whatever order
 * their tags were set in. The tests tag objects, change them and compare the returned vectors
 * exactly, so order and duplicates both count. Destroy takes effect at the end of a frame, so a
 * test that needs an object gone steps the runtime before it searches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/engine/core/AllocationCounter.h"

namespace engine {
namespace {

using Objects = std::vector<GameObject*>;

class TagFindTest : public ::testing::Test {
protected:
    Runtime runtime;

    static GameObject* Tagged(const char* name, const char* tag, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetTag(tag);
        return object;
    }
};

TEST_F(TagFindTest, ObjectsComeInCreationOrderHoweverTheyWereTagged) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    GameObject* d = GameObject::Create("D");
    // Tagged in the order c, a, d but listed as a, c, d, so the order cannot come from the SetTag
    // calls.
    c->SetTag("Enemy");
    a->SetTag("Enemy");
    d->SetTag("Enemy");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (Objects{a, c, d}));

    // Tagged last of all, b still takes its place between a and c.
    b->SetTag("Enemy");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (Objects{a, b, c, d}));

    // A new tag takes an object out of the old tag's results, which leaves b as the first Enemy
    // and so the one FindWithTag returns.
    a->SetTag("Player");
    d->SetTag("Player");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (Objects{b, c}));
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (Objects{a, d}));
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), b);

    c->SetTag("Enemy");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (Objects{b, c}))
        << "a tag set again is listed once";

    a->SetTag("Untagged");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged"), (Objects{a}));
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("enemy").empty()) << "tags are compared exactly";
}

TEST_F(TagFindTest, DestroyedObjectsLeaveAtTheEndOfTheFrameAndNewOnesJoinLast) {
    GameObject* a = Tagged("A", "Enemy");
    GameObject* b = Tagged("B", "Enemy");
    GameObject* c = Tagged("C", "Enemy");
    Destroy(b);
    // Until the frame ends b is only marked for destruction and is still found.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (Objects{a, b, c}));
    runtime.Step();
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (Objects{a, c}));

    GameObject* d = Tagged("D", "Enemy");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (Objects{a, c, d}));

    Destroy(a);
    Destroy(c);
    Destroy(d);
    runtime.Step();
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Enemy").empty());
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
}

class RetagOnDestroy : public Behaviour {
protected:
    void OnDestroy() override { gameObject().SetTag("Fallen"); }
};

// The object is already marked destroyed when it changes its tag, and must never be found again.
TEST_F(TagFindTest, AnObjectRetaggedWhileItIsDestroyedIsNotFoundUnderEitherTag) {
    Tagged("Doomed", "Enemy")->AddComponent<RetagOnDestroy>();
    Destroy(GameObject::FindWithTag("Enemy"));
    runtime.Step();
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Enemy").empty());
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Fallen").empty());

    // A new object under the same tag is found alone, so the destroyed one left no entry behind.
    GameObject* next = Tagged("Next", "Fallen");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Fallen"), (Objects{next}));
}

TEST_F(TagFindTest, InactiveObjectsAreSkippedAndFoundInTheirPlaceOnceActiveAgain) {
    GameObject* first = Tagged("First", "Enemy");
    GameObject* squad = GameObject::Create("Squad");
    // As a child of squad it turns inactive with its parent, without a SetActive call of its own.
    GameObject* member = Tagged("Member", "Enemy", squad);
    GameObject* last = Tagged("Last", "Enemy");

    first->SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (Objects{member, last}));
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), member);
    squad->SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (Objects{last}));

    squad->SetActive(true);
    first->SetActive(true);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (Objects{first, member, last}));
}

TEST_F(TagFindTest, ObjectsStillBeingBuiltAreNotFound) {
    // Between the two construction calls the object exists and has its tag, but a search passes
    // over it.
    runtime.BeginConstruction();
    GameObject* built = Tagged("Built", "Enemy");
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    runtime.EndConstruction();
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (Objects{built}));
}

TEST_F(TagFindTest, ASceneTearDownDropsItsObjectsAndKeepsTheKeptOnes) {
    GameObject* kept = Tagged("Kept", "Enemy");
    DontDestroyOnLoad(kept);
    Tagged("Scene", "Enemy");
    // Takes effect without a step and spares the object that DontDestroyOnLoad marked.
    runtime.DestroySceneObjects();
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (Objects{kept}));

    GameObject* later = Tagged("Later", "Enemy");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (Objects{kept, later}));
}

TEST_F(TagFindTest, FindingNothingAllocatesNothing) {
    // Makes Enemy a tag in use with nothing active to return, a different case from Nobody, which
    // no object has.
    Tagged("Hidden", "Enemy")->SetActive(false);
    // Counting begins after the setup. Results go into plain values and the count is read before
    // the EXPECT lines, whose own allocations could otherwise be counted.
    AllocationCounter allocations;
    const bool noneActive = GameObject::FindGameObjectsWithTag("Enemy").empty();
    const bool noneOfAnUnknownTag = GameObject::FindGameObjectsWithTag("Nobody").empty();
    const GameObject* first = GameObject::FindWithTag("Enemy");
    const int64_t allocated = allocations.count();
    EXPECT_TRUE(noneActive);
    EXPECT_TRUE(noneOfAnUnknownTag);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(allocated, 0);
}

}  // namespace
}  // namespace engine

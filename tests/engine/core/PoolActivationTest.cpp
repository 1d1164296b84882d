// An object taken from a pool and given back, the way pools do it: given back by moving it under the
// pool and deactivating it, taken by placing it and activating it again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"

namespace engine {
namespace {

std::vector<std::string> calls;

// A base ahead of Behaviour, so that the behaviour part does not start where the object does.
class Labelled {
public:
    virtual ~Labelled() = default;
    std::string label = "?";
};

class Part : public Labelled, public Behaviour {
public:
    bool releaseOnEnable = false;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override {
        Record("OnEnable");
        if (releaseOnEnable) {
            gameObject().SetActive(false);
        }
    }
    void Start() override { Record("Start"); }
    void OnDisable() override { Record("OnDisable"); }

private:
    void Record(const char* callback) {
        calls.push_back(label + "." + callback + (gameObject().activeInHierarchy() ? "" : " (inactive)"));
    }
};

// Not a behaviour: the activation walks pass it by.
class Plain : public Component {};

Part* AddPart(GameObject& object, const char* label) {
    Part* part = object.AddComponent<Part>();
    part->label = label;
    return part;
}

class PoolActivationTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }

    void Release(GameObject& shot) {
        shot.transform().SetParent(&pool->transform());
        shot.SetActive(false);
    }
    void Take(GameObject& shot) {
        shot.transform().SetPosition({3.0f, 4.0f, 0.0f});
        shot.SetActive(true);
    }

    Runtime runtime;
    GameObject* pool = GameObject::Create("Pool");
};

TEST_F(PoolActivationTest, EachTakeAndReleaseEnablesAndDisablesEveryPartInOrderWithoutWakingItAgain) {
    GameObject* shot = Instantiate({"Shot",
                                    [](GameObject& root) {
                                        AddPart(root, "a");
                                        root.AddComponent<Plain>();
                                        AddPart(root, "b");
                                        AddPart(*GameObject::Create("Glow", &root), "c");
                                    }},
                                   pool);
    runtime.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                               "c.OnEnable", "a.Start", "b.Start", "c.Start"}));

    for (int round = 0; round < 2; ++round) {
        calls.clear();
        Release(*shot);
        EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable (inactive)", "b.OnDisable (inactive)",
                                                   "c.OnDisable (inactive)"}))
            << "round " << round;
        calls.clear();
        Take(*shot);
        runtime.Step();
        EXPECT_EQ(calls, (std::vector<std::string>{"a.OnEnable", "b.OnEnable", "c.OnEnable"}))
            << "round " << round;
    }
}

TEST_F(PoolActivationTest, APartDisabledWhileRestingStaysSilentWhenTaken) {
    GameObject* shot = GameObject::Create("Shot", pool);
    AddPart(*shot, "a");
    Part* b = AddPart(*shot, "b");
    Release(*shot);
    b->SetEnabled(false);
    calls.clear();
    Take(*shot);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnEnable"}));
    EXPECT_FALSE(b->isActiveAndEnabled());
    EXPECT_TRUE(shot->activeInHierarchy());
}

// The first part hands the object back at once: the parts after it, and below it, are not enabled,
// with or without objects below it.
TEST_F(PoolActivationTest, AnObjectReleasedByItsOwnOnEnableEnablesNothingAfterThat) {
    for (const bool withChild : {false, true}) {
        GameObject* shot = GameObject::Create("Shot", pool);
        Part* a = AddPart(*shot, "a");
        shot->AddComponent<Plain>();
        Part* b = AddPart(*shot, "b");
        Part* c = withChild ? AddPart(*GameObject::Create("Glow", shot), "c") : nullptr;
        Release(*shot);
        a->releaseOnEnable = true;
        calls.clear();
        Take(*shot);
        EXPECT_EQ(calls, (std::vector<std::string>{"a.OnEnable", "a.OnDisable (inactive)"}))
            << (withChild ? "with" : "without") << " a child";
        EXPECT_FALSE(shot->activeSelf());
        EXPECT_FALSE(b->isActiveAndEnabled());
        if (c != nullptr) {
            EXPECT_FALSE(c->gameObject().activeInHierarchy());
        }
    }
}

}  // namespace
}  // namespace engine

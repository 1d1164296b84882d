// Each frame pass calls only the behaviours whose class overrides its callback, however the override
// is declared (public, protected, private, or in a base class between), in execution order and then
// creation order; one added during a pass joins from the next frame, and one with no frame callback at
// all still starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

std::vector<std::string> calls;

class PublicUpdate : public Behaviour {
public:
    void Update() override { calls.push_back("PublicUpdate.Update"); }
};

class ProtectedFixed : public Behaviour {
protected:
    void FixedUpdate() override { calls.push_back("ProtectedFixed.FixedUpdate"); }
};

class PrivateLate : public Behaviour {
private:
    void LateUpdate() override { calls.push_back("PrivateLate.LateUpdate"); }
};

class UpdatingBase : public Behaviour {
protected:
    void Update() override { calls.push_back(label + ".Update"); }
    std::string label = "UpdatingBase";
};

class InheritsUpdate final : public UpdatingBase {
public:
    static constexpr int kExecutionOrder = -10;
    InheritsUpdate() { label = "InheritsUpdate"; }
};

class StartsOnly : public Behaviour {
protected:
    void Start() override { calls.push_back("StartsOnly.Start"); }
};

class Spawner : public Behaviour {
protected:
    void Update() override {
        calls.push_back("Spawner.Update");
        if (!spawned) {
            spawned = true;
            gameObject().AddComponent<PublicUpdate>();
        }
    }

private:
    bool spawned = false;
};

TEST(FrameCallbacks, EachPassCallsExactlyTheOverridesInExecutionThenCreationOrder) {
    Runtime runtime;
    GameObject* object = GameObject::Create("Object");
    object->AddComponent<PublicUpdate>();
    object->AddComponent<ProtectedFixed>();
    object->AddComponent<PrivateLate>();
    object->AddComponent<StartsOnly>();
    object->AddComponent<InheritsUpdate>();
    runtime.Step(0.02);
    calls.clear();
    runtime.Step(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"ProtectedFixed.FixedUpdate", "InheritsUpdate.Update",
                                               "PublicUpdate.Update", "PrivateLate.LateUpdate"}));
}

TEST(FrameCallbacks, ABehaviourAddedDuringAPassIsFirstCalledInTheNextFrame) {
    Runtime runtime;
    GameObject::Create("Object")->AddComponent<Spawner>();
    calls.clear();
    runtime.Step(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"Spawner.Update"}));
    calls.clear();
    runtime.Step(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"Spawner.Update", "PublicUpdate.Update"}));
}

TEST(FrameCallbacks, ABehaviourWithoutFrameCallbacksStillStarts) {
    Runtime runtime;
    calls.clear();
    GameObject* object = GameObject::Create("Object");
    object->AddComponent<StartsOnly>();
    runtime.Step(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"StartsOnly.Start"}));
}

}  // namespace
}  // namespace engine

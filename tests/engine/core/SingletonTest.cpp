/*
 * Checks that Required() returns the instance that registered itself in Awake, and that it stops
 * at an assertion when none is registered or the instance has been destroyed. The fixture turns
 * assertions into exceptions, so a test can catch one and go on.
 */
#include "engine/core/Singleton.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

class Service : public Behaviour, public Singleton<Service> {
protected:
    // Runs during AddComponent, so Required() answers before any frame is stepped.
    void Awake() override { RegisterInstance(*this); }
};

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() {
        SetAssertionHandler([](const AssertionFailure& failure) { throw std::logic_error(failure.message); });
    }
    Runtime runtime;
};

TEST_F(SingletonTest, RequiredAnswersTheRegisteredInstance) {
    Service* service = GameObject::Create("Service")->AddComponent<Service>();
    EXPECT_EQ(&Service::Required(), service);
}

TEST_F(SingletonTest, RequiredStopsAtAnAssertionNamingTheTypeWhenNoneIsRegistered) {
    try {
        Service::Required();
        FAIL() << "no assertion";
    } catch (const std::logic_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("Service"), std::string::npos) << failure.what();
    }
}

TEST_F(SingletonTest, RequiredStopsOnceTheInstanceIsDestroyed) {
    GameObject* object = GameObject::Create("Service");
    object->AddComponent<Service>();
    Destroy(object);
    // Destroy only marks the object; the step completes the destruction and so ends the
    // registration.
    runtime.Step();
    EXPECT_THROW(Service::Required(), std::logic_error);
}

}  // namespace
}  // namespace engine

// The small world-space components: the connecting line, the rotator, the collider switch and the
// object kept across scene changes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Tilemap.h"
#include "game/ui/hub/DontDestroyObj.h"
#include "game/ui/hub/LineConnector.h"
#include "game/ui/hub/NavColElaser.h"
#include "game/ui/hub/ObjectRotater.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class WorldObjectComponentsTest : public ::testing::Test {
protected:
    // As a fixture member the runtime is built before each test body, and so before the objects
    // the test creates, and frames advance only when a test calls Step.
    engine::Runtime runtime;
};

TEST_F(WorldObjectComponentsTest, TheLineRunsBetweenBothObjectsWithTheirMargins) {
    GameObject* start = GameObject::Create("Chain");
    auto* line = start->AddComponent<engine::LineRenderer>();
    auto* connector = start->AddComponent<LineConnector>();
    GameObject* target = GameObject::Create("Anchor");
    connector->TargetObj = target;
    connector->BeforeMargin = {0.0f, 0.5f, 0.0f};
    connector->TargetMargin = {-1.0f, 0.0f, 2.0f};
    start->transform().SetPosition({1.0f, 2.0f, 0.0f});
    target->transform().SetPosition({4.0f, -3.0f, 0.0f});
    // The line's points are checked only after a frame. The near end is (1, 2, 0) plus (0, 0.5,
    // 0), the far end (4, -3, 0) plus (-1, 0, 2).
    runtime.Step();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vector3(1.0f, 2.5f, 0.0f));
    EXPECT_EQ(line->GetPosition(1), Vector3(3.0f, -3.0f, 2.0f));

    engine::Destroy(target);
    runtime.Step();
    // The start moves only after the target has gone, which shows that the near end still follows
    // while the far end keeps its last position.
    start->transform().SetPosition({0.0f, 0.0f, 0.0f});
    runtime.Step();
    EXPECT_EQ(line->GetPosition(0), Vector3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(line->GetPosition(1), Vector3(3.0f, -3.0f, 2.0f)) << "a missing target leaves the far end";
}

TEST_F(WorldObjectComponentsTest, TheRotatorTurnsAboutItsOwnAxisInGameTime) {
    GameObject* parent = GameObject::Create("Hub");
    parent->transform().SetRotation(30.0f);
    GameObject* wheel = GameObject::Create("Wheel", parent);
    // The speed is in degrees per second: two steps of 0.25 s at 90 give 45. The parent's 30 adds
    // to the world rotation, making 75, but not to the local one.
    wheel->AddComponent<ObjectRotater>()->RotateSpeed = {0.0f, 0.0f, 90.0f};
    runtime.Step(0.25);
    runtime.Step(0.25);
    EXPECT_FLOAT_EQ(wheel->transform().localRotation(), 45.0f);
    EXPECT_FLOAT_EQ(wheel->transform().rotation(), 75.0f);
    // At scale 0 a step of 0.25 s passes no game time, so the angle has to stay at 45.
    engine::Time::SetTimeScale(0.0f);
    runtime.Step(0.25);
    EXPECT_FLOAT_EQ(wheel->transform().localRotation(), 45.0f);
}

TEST_F(WorldObjectComponentsTest, EnablingSwitchesTheTileMapColliderOff) {
    GameObject* map = GameObject::Create("NavMap");
    map->AddComponent<engine::Tilemap>();
    auto* collider = map->AddComponent<engine::TilemapCollider2D>();
    // The collider is added first because the component acts as soon as it is enabled: the check
    // below follows with no frame in between.
    map->AddComponent<NavColElaser>();
    EXPECT_FALSE(collider->enabled());

    // Switching the collider on by hand makes the next check depend on the object being enabled
    // again, not on the first switch-off.
    collider->SetEnabled(true);
    map->SetActive(false);
    map->SetActive(true);
    EXPECT_FALSE(collider->enabled()) << "every enabling switches it off again";
}

TEST_F(WorldObjectComponentsTest, AMarkedObjectSurvivesTheSceneChange) {
    GameObject* backdrop = GameObject::Create("Backdrop");
    // The marked object is the child, while the reference checked at the end is to its parent.
    GameObject::Create("Moon", backdrop)->AddComponent<DontDestroyObj>();
    const engine::Ref<GameObject> kept = backdrop;
    const engine::Ref<GameObject> plain = GameObject::Create("Room");
    runtime.DestroySceneObjects();
    // The step lets pending destruction finish before the references are read.
    runtime.Step();
    EXPECT_TRUE(kept) << "a kept child keeps its whole tree";
    EXPECT_FALSE(plain);
}

}  // namespace
}  // namespace game

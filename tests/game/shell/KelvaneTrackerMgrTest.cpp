// The analytics manager: one kept singleton whose composite reaches the analytics client once per
// event, and registers each tracker type once.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/shell/AnalyticsClient.h"
#include "game/shell/KelvaneTrackerMgr.h"
#include "game/shell/KelvaneTrackerTD.h"

namespace game {
namespace {

// GoogleTest builds a new fixture for each test, so every test here starts with its own runtime
// and without a manager left from the one before.
class KelvaneTrackerMgrTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

TEST_F(KelvaneTrackerMgrTest, InstanceIsCreatedOnceOnItsOwnKeptObject) {
    KelvaneTrackerMgr& manager = KelvaneTrackerMgr::Instance();
    EXPECT_EQ(&KelvaneTrackerMgr::Instance(), &manager);
    EXPECT_EQ(manager.gameObject().name(), "[Singleton]KelvaneTrackerMgr");

    // The Step lets the destruction take effect before the next Instance call. From then on
    // manager refers to a destroyed component, so the rebuilt one is judged by its object's name
    // and not compared with it.
    engine::Destroy(&manager.gameObject());
    runtime.Step();
    KelvaneTrackerMgr& rebuilt = KelvaneTrackerMgr::Instance();
    EXPECT_EQ(rebuilt.gameObject().name(), "[Singleton]KelvaneTrackerMgr");
}

// Instance must find the component already placed instead of making a second one on an object of
// its own.
TEST_F(KelvaneTrackerMgrTest, OneAlreadyInTheSceneIsUsed) {
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<KelvaneTrackerMgr>();
    EXPECT_EQ(&KelvaneTrackerMgr::Instance(), placed);
}

TEST_F(KelvaneTrackerMgrTest, EventsAreLoggedAndRecordedOncePerEvent) {
    engine::LogCapture log(engine::LogLevel::Info);
    AddonBroadcast& plugin = KelvaneTrackerMgr::Instance().GetPlugin();
    plugin.RegisterAddon<KelvaneTrackerTD>();  // already registered: still one
    plugin.OnRecordEvent("Achieve_First Step");
    plugin.OnRecordEvent("StoryFrag_3");
    // The whole list is compared, so a tracker registered twice would show up as repeated names.
    EXPECT_EQ(AnalyticsClient::RecordedEvents(),
              (std::vector<std::string>{"Achieve_First Step", "StoryFrag_3"}));
    // ASSERT, because the lines below index the list and would read past its end if nothing had
    // been logged.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, "Analytics event: Achieve_First Step");
}

}  // namespace
}  // namespace game

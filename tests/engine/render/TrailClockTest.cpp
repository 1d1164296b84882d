// A trail's clock runs on the frame's scaled time, and only while the trail is active and enabled: a
// point laid in the first frame expires once the clock is `time` past it.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

class TrailClockTest : public ::testing::Test {
protected:
    // One point, laid in the first frame; 0.1 s is six frames of 1/60 s.
    void SetUp() override {
        trail->time = 0.1f;
        runtime.Step();
        ASSERT_EQ(trail->points().size(), 1u);
        trail->emitting = false;
    }

    Runtime runtime;
    GameObject* object = GameObject::Create("Comet");
    TrailRenderer* trail = object->AddComponent<TrailRenderer>();
};

TEST_F(TrailClockTest, APointExpiresOnTheFrameItsAgeReachesTheTrailsTime) {
    runtime.RunFrames(5);
    EXPECT_EQ(trail->points().size(), 1u) << "five frames old";
    runtime.Step();
    EXPECT_TRUE(trail->points().empty()) << "six frames old";
}

TEST_F(TrailClockTest, AtHalfSpeedAPointLastsTwiceAsManyFrames) {
    Time::SetTimeScale(0.5f);
    runtime.RunFrames(11);
    EXPECT_EQ(trail->points().size(), 1u) << "eleven half frames old";
    runtime.Step();
    EXPECT_TRUE(trail->points().empty()) << "twelve half frames old";
}

TEST_F(TrailClockTest, TheClockStandsStillWhileTheObjectIsInactiveOrTheTrailDisabled) {
    object->SetActive(false);
    runtime.RunFrames(10);
    object->SetActive(true);
    trail->SetEnabled(false);
    runtime.RunFrames(10);
    trail->SetEnabled(true);
    runtime.RunFrames(5);
    EXPECT_EQ(trail->points().size(), 1u);
    runtime.Step();
    EXPECT_TRUE(trail->points().empty());
}

}  // namespace
}  // namespace engine

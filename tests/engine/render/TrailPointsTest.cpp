// Which points a trail holds frame by frame: laid where the object has moved far enough, dropped oldest
// first once their age reaches the trail's time, whatever happened to the trail in between. Frames are
// the virtual clock's 1/60 s; a time of 0.1 s is six of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

class TrailPointsTest : public ::testing::Test {
protected:
    void SetUp() override { trail->time = 0.1f; }

    // Moves the object to x before the frame, so that the frame lays its point there.
    void StepAt(float x) {
        object->transform().SetPosition({x, 0.0f, 0.0f});
        runtime.Step();
    }
    float oldestX() const { return trail->points().front().position.x; }

    Runtime runtime;
    GameObject* object = GameObject::Create("Comet");
    TrailRenderer* trail = object->AddComponent<TrailRenderer>();
};

struct LayingCase {
    const char* name;
    std::vector<int> layFrames;   // the frames that lay a point, at x = the frame's number
    std::vector<size_t> counts;   // points held after each frame, from frame 1
    std::vector<float> oldestXs;  // x of the oldest point after each frame, 0 when there is none
};

// Each point lasts exactly six frames, also when the one before it went long ago or in the same frame.
TEST_F(TrailPointsTest, EveryPointLeavesSixFramesAfterItWasLaidOldestFirst) {
    const std::vector<LayingCase> cases = {
        {"two points three frames apart",
         {1, 4},
         {1, 1, 1, 2, 2, 2, 1, 1, 1, 0},
         {1, 1, 1, 1, 1, 1, 4, 4, 4, 0}},
        {"a late pair after an early point",
         {1, 4, 5},
         {1, 1, 1, 2, 3, 3, 2, 2, 2, 1, 0},
         {1, 1, 1, 1, 1, 1, 4, 4, 4, 5, 0}},
        {"a point every frame",
         {1, 2, 3, 4, 5, 6, 7, 8},
         {1, 2, 3, 4, 5, 6, 6, 6, 5, 4, 3, 2, 1, 0},
         {1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 0}},
        {"a point every frame for long enough to refill the buffer",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         {1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 5, 4, 3, 2, 1, 0},
         {1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0}},
    };
    for (const LayingCase& laying : cases) {
        SCOPED_TRACE(laying.name);
        trail->Clear();
        float x = 0.0f;
        for (size_t frame = 1; frame <= laying.counts.size(); ++frame) {
            const bool lays = std::find(laying.layFrames.begin(), laying.layFrames.end(),
                                        static_cast<int>(frame)) != laying.layFrames.end();
            trail->emitting = lays;
            if (lays) {
                x = static_cast<float>(frame);
            }
            StepAt(x);
            ASSERT_EQ(trail->points().size(), laying.counts[frame - 1]) << "frame " << frame;
            EXPECT_EQ(trail->points().empty() ? 0.0f : oldestX(), laying.oldestXs[frame - 1])
                << "frame " << frame;
        }
    }
}

TEST_F(TrailPointsTest, ATrailClearedWhilePointsLiveAgesItsNextPointFromWhenItIsLaid) {
    StepAt(1.0f);
    runtime.RunFrames(3);
    trail->Clear();
    StepAt(5.0f);  // frame 5
    trail->emitting = false;
    runtime.RunFrames(5);
    ASSERT_EQ(trail->points().size(), 1u) << "five frames old";
    EXPECT_EQ(oldestX(), 5.0f);
    runtime.Step();
    EXPECT_TRUE(trail->points().empty()) << "six frames old";
}

TEST_F(TrailPointsTest, ATimeChangedWhilePointsLiveAppliesToThemFromTheNextFrame) {
    StepAt(1.0f);
    trail->emitting = false;
    runtime.RunFrames(4);
    trail->time = 1.0f;
    runtime.RunFrames(10);
    EXPECT_EQ(trail->points().size(), 1u) << "fifteen frames old, within the longer time";
    trail->time = 0.1f;
    runtime.Step();
    EXPECT_TRUE(trail->points().empty());
}

TEST_F(TrailPointsTest, APointIsLaidAtExactlyTheMinimumDistanceFromTheNewestAndNotJustShortOfIt) {
    trail->minVertexDistance = 0.5f;
    StepAt(0.0f);
    StepAt(std::nextafter(0.5f, 0.0f));
    EXPECT_EQ(trail->points().size(), 1u);
    StepAt(0.5f);
    ASSERT_EQ(trail->points().size(), 2u);
    EXPECT_EQ(trail->points().back().position.x, 0.5f);
}

// While off it lays nothing however far the object goes, and once on again the distance is measured
// from the newest point it laid, not from where the object was meanwhile.
TEST_F(TrailPointsTest, ASwitchedOffTrailResumesFromItsNewestPoint) {
    trail->minVertexDistance = 0.5f;
    trail->time = 5.0f;
    StepAt(0.0f);
    trail->emitting = false;
    StepAt(4.0f);
    EXPECT_EQ(trail->points().size(), 1u);
    trail->emitting = true;
    StepAt(0.25f);
    EXPECT_EQ(trail->points().size(), 1u) << "a quarter from the newest point";
    StepAt(0.75f);
    ASSERT_EQ(trail->points().size(), 2u);
    EXPECT_EQ(trail->points().back().position.x, 0.75f);
}

// The frame pass reads ahead of the trail it advances; whatever the crowd's size against how far it
// reads, each trail holds what a lone one would, a switched-off one holds nothing, and one destroyed
// midway leaves the rest as they were.
TEST_F(TrailPointsTest, EveryTrailOfACrowdAdvancesAsALoneOneWould) {
    constexpr float kApart = 100.0f;  // each comet's own stretch of x
    for (size_t crowd : {1u, 3u, 4u, 5u, 8u, 9u, 13u}) {
        SCOPED_TRACE(crowd);
        std::vector<TrailRenderer*> trails;
        for (size_t index = 0; index < crowd; ++index) {
            TrailRenderer* added = GameObject::Create("Comet")->AddComponent<TrailRenderer>();
            added->time = 0.1f;
            trails.push_back(added);
        }
        trails[crowd / 2]->SetEnabled(false);
        trail->SetEnabled(false);
        GameObject* destroyed = crowd >= 3 ? &trails.front()->gameObject() : nullptr;
        for (int frame = 1; frame <= 8; ++frame) {
            for (size_t index = 0; index < crowd; ++index) {
                const bool gone = destroyed != nullptr && index == 0 && frame > 4;
                if (!gone) {
                    trails[index]->transform().SetPosition(
                        {static_cast<float>(frame) + kApart * static_cast<float>(index), 0.0f, 0.0f});
                }
            }
            if (frame == 4 && destroyed != nullptr) {
                Destroy(destroyed);
            }
            runtime.Step();
        }
        for (size_t index = 0; index < crowd; ++index) {
            if (destroyed != nullptr && index == 0) {
                continue;
            }
            const std::span<const TrailPoint> points = trails[index]->points();
            if (index == crowd / 2) {
                EXPECT_TRUE(points.empty()) << "trail " << index;
                continue;
            }
            ASSERT_EQ(points.size(), 6u) << "trail " << index;
            EXPECT_EQ(points.front().position.x, 3.0f + kApart * static_cast<float>(index))
                << "trail " << index;
            EXPECT_EQ(points.back().position.x, 8.0f + kApart * static_cast<float>(index))
                << "trail " << index;
        }
        for (size_t index = 0; index < crowd; ++index) {
            if (destroyed == nullptr || index != 0) {
                Destroy(&trails[index]->gameObject());
            }
        }
        runtime.Step();
    }
}

}  // namespace
}  // namespace engine

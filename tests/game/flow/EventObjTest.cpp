// Story objects: the glide onto the target, the growth to BaseScale over the straight-line distance of
// the three axes, and the element trails of the core kinds, all in game time.
#include "game/flow/EventObj.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/flow/EffectManager.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The trail colours by element: 0 red, 4 violet, and the three between.
constexpr Color kElementColors[] = {
    {1, 0.1f, 0.1f, 1}, {0.4f, 0.4f, 1, 1}, {0.4f, 1, 0.4f, 1}, {1, 0.4f, 1, 1}, {0.4f, 0.3f, 1, 1}};

// Runs story objects in a bare runtime that holds nothing but an effect manager, whose simple
// particles receive the trails. Tests advance time by hand and then read positions, scales and
// particles.
class EventObjTest : public ::testing::Test {
protected:
    // The kind and the growth flag are set inside the template's builder, so they are part of the
    // object as it is instantiated. The builder captures this call's locals by reference and must
    // therefore run before the return.
    EventObj* MakeStoryObject(Vector3 position, EventObj::ObjType type = EventObj::ObjType::None,
                              bool grows = false) {
        EventObj* story = nullptr;
        const engine::Template build{"QuarnCore", [&](GameObject& root) {
                                         story = root.AddComponent<EventObj>();
                                         story->objtype = type;
                                         story->isSizeMove = grows;
                                     }};
        engine::Instantiate(build, position, 0.0f);
        return story;
    }
    // Quarter seconds, and sixteenths for the trail timer, are exact in float.
    void Step(double seconds, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            runtime.Step(seconds);
        }
    }
    std::vector<Color> TrailColors(int kind) const {
        std::vector<Color> colors;
        for (const engine::Particle& particle :
             effects->SimpleParticles[static_cast<size_t>(kind)]->particles()) {
            // An EXPECT is needed here, as a fatal ASSERT does not compile in a function that
            // returns a value.
            EXPECT_EQ(particle.size, 0.12f);
            colors.push_back(particle.color);
        }
        return colors;
    }

    // Declared before effects, so the runtime exists when the effect manager's object is created
    // and is destroyed after the pointer to it is gone.
    engine::Runtime runtime;
    EffectManager* effects = GameObject::Create("EffectManager")->AddComponent<EffectManager>();
};

TEST_F(EventObjTest, GlidesOntoItsTargetAndStaysThere) {
    EventObj* story = MakeStoryObject({0.0f, 0.0f, 2.0f});
    EXPECT_EQ(story->MoveTargetPos, Vector2::Zero()) << "its own position until a target is set";
    story->MoveTargetSet({1.5f, 0.0f}, 3.0f);
    // 3 units per second for 0.25 s is 0.75, half of the way to 1.5.
    Step(0.25);
    EXPECT_EQ(story->transform().position(), Vector3(0.75f, 0.0f, 0.0f)) << "z goes to 0";
    Step(0.25);
    EXPECT_EQ(story->transform().position(), Vector3(1.5f, 0.0f, 0.0f));
    // Another second at this speed would carry the object 3 units further if it did not stop at
    // its target.
    Step(0.25, 4);
    EXPECT_EQ(story->transform().position(), Vector3(1.5f, 0.0f, 0.0f));
}

TEST_F(EventObjTest, StandsStillAndEmitsNothingWhileTimeIsStopped) {
    EventObj* story = MakeStoryObject({0.0f, 0.0f, 0.0f}, EventObj::ObjType::QuarnCore);
    story->MoveTargetSet({5.0f, 5.0f}, 1.0f);
    engine::Time::SetTimeScale(0.0f);
    // Two seconds of frames, far more than the tenth of a second a trail needs, so an empty trail
    // shows that the timer stood still too.
    Step(0.25, 8);
    EXPECT_EQ(story->transform().position(), Vector3::Zero());
    EXPECT_TRUE(TrailColors(0).empty());
}

TEST_F(EventObjTest, AGrowingObjectReachesItsScaleAfterTheStraightLineDistanceOverThreeAxes) {
    EventObj* story = MakeStoryObject({0.0f, 0.0f, 0.0f}, EventObj::ObjType::None, true);
    EXPECT_EQ(story->transform().localScale(), Vector3::Zero());
    // sqrt(3) = 1.732 seconds at one unit per second.
    Step(0.25, 6);
    // After 1.5 s the scale is 1.5 / 1.732 = 0.866 on each axis.
    EXPECT_NEAR(story->transform().localScale().x, 1.5f / 1.7320508f, 1e-5f);
    // 1.75 s is past the 1.732 s needed, so the scale must stop at exactly one instead of
    // overshooting to 1.01.
    Step(0.25);
    EXPECT_EQ(story->transform().localScale(), Vector3::One());
}

TEST_F(EventObjTest, CoreKindsTrailTheirElementParticlesOnceATenthOfASecondHasPassed) {
    struct Case {
        EventObj::ObjType type;
        std::vector<Color> trail;  // the same colours on simple particles 0 and 1, in emission order
    };
    const Case cases[] = {
        {EventObj::ObjType::None, {}},
        {EventObj::ObjType::QuarnCore, {kElementColors[0], kElementColors[4]}},
        {EventObj::ObjType::QuarnCore_B,
         std::vector<Color>(std::begin(kElementColors), std::end(kElementColors))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The effect manager is shared by all cases, so particles of the previous case would
        // otherwise be counted in this one.
        effects->SimpleParticles[0]->Clear();
        effects->SimpleParticles[1]->Clear();
        EventObj* story = MakeStoryObject({1.0f, -2.0f, 0.0f}, c.type);
        Step(0.0625);
        EXPECT_TRUE(TrailColors(0).empty()) << "a sixteenth of a second is not yet a tenth";
        // Two sixteenths are 0.125 s, the first frame past a tenth.
        Step(0.0625);
        EXPECT_EQ(TrailColors(0), c.trail);
        EXPECT_EQ(TrailColors(1), c.trail);
        // A timer that kept its 0.125 s would stand at 0.1875 here and emit a second set.
        Step(0.0625);
        EXPECT_EQ(TrailColors(0).size(), c.trail.size()) << "the timer starts again from 0";
        engine::Destroy(&story->gameObject());
        // A frame of no length follows the destroy, so the old object is gone before the next case
        // without any game time passing.
        Step(0.0);
    }
}

}  // namespace
}  // namespace game

// Sprite-list animation counted in real-time display frames: the one-shot's frame-by-frame course, the
// hold while time is stopped, and the random start.
#include "game/ui/hub/SpriteAnim.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

using engine::GameObject;

// Builds a SpriteAnim with a three-name list and checks what its renderer shows after a given
// number of frames. MakeAnimation creates the object from a template, the tests step the runtime,
// and Shown reads the sprite back through the component. One-shot and looping passes share the
// same course up to the reset frame and differ only in what follows it.
class SpriteAnimTest : public ::testing::Test {
protected:
    SpriteAnim* MakeAnimation(bool oneShot, bool random = false) {
        // Filled in by reference from the build function, which therefore has to run before
        // Instantiate returns.
        SpriteAnim* animation = nullptr;
        const engine::Template build{"Spark", [&](GameObject& root) {
                                         root.AddComponent<engine::SpriteRenderer>();
                                         animation = root.AddComponent<SpriteAnim>();
                                         animation->SpriteList = {"A", "B", "C"};
                                         animation->isOneShot = oneShot;
                                         animation->isRandom = random;
                                     }};
        engine::Instantiate(build);
        return animation;
    }
    // The build function never assigns Ren, so this relies on the component having filled it in
    // itself.
    static const std::string& Shown(const SpriteAnim& animation) { return animation.Ren->sprite; }

    engine::Runtime runtime;
};

TEST_F(SpriteAnimTest, AOneShotShowsEachSpriteAfterFiveFramesThenResetsAndSwitchesOff) {
    SpriteAnim* animation = MakeAnimation(true);
    struct Frame {
        int frame;
        const char* shown;
        bool active;
    };
    // Each sprite after 5 counted frames, frame 16 resets the index, frame 17 switches off.
    const Frame expected[] = {{1, "", true},   {4, "", true},   {5, "A", true},  {9, "A", true},
                              {10, "B", true}, {15, "C", true}, {16, "C", true}, {17, "C", false}};
    int frame = 0;
    for (const Frame& step : expected) {
        // Rows hold absolute frame numbers, so only the difference is stepped: going from 5 to 9
        // runs four frames. Keep the rows ascending, since a smaller number would step nothing.
        while (frame < step.frame) {
            runtime.Step();
            ++frame;
        }
        SCOPED_TRACE(step.frame);
        EXPECT_EQ(Shown(*animation), step.shown);
        EXPECT_EQ(animation->gameObject().activeSelf(), step.active);
    }
    EXPECT_TRUE(animation->isOneShotEnd);
    EXPECT_EQ(animation->SpriteAnimNum, 0);

    animation->gameObject().SetActive(true);
    EXPECT_FALSE(animation->isOneShotEnd) << "enabling starts the pass again";
    runtime.RunFrames(5);
    EXPECT_EQ(Shown(*animation), "A");
}

TEST_F(SpriteAnimTest, ALoopStartsOverAfterItsResetFrame) {
    SpriteAnim* animation = MakeAnimation(false);
    runtime.RunFrames(16);
    EXPECT_EQ(animation->SpriteAnimNum, 0);
    runtime.RunFrames(5);
    // This is frame 21 overall: C was showing since frame 15, and five counted frames after the
    // reset bring A back.
    EXPECT_EQ(Shown(*animation), "A");
    EXPECT_TRUE(animation->gameObject().activeSelf());
}

TEST_F(SpriteAnimTest, HoldsWhileTimeIsStoppedButCountsRealTimeWhileItRuns) {
    SpriteAnim* animation = MakeAnimation(false);
    runtime.RunFrames(3);
    engine::Time::SetTimeScale(0.0f);
    runtime.RunFrames(30);
    EXPECT_EQ(Shown(*animation), "");
    EXPECT_EQ(animation->SpriteAnimCount, 3.0f);

    engine::Time::SetTimeScale(0.25f);
    runtime.RunFrames(2);
    // The three held frames plus these two make five. Scaled by 0.25, the two would add only 0.5
    // and leave the sprite empty.
    EXPECT_EQ(Shown(*animation), "A") << "a slowed game still counts one display frame per real frame";
}

TEST_F(SpriteAnimTest, ARandomStartIsAnIndexOfTheList) {
    std::set<int> starts;
    for (int made = 0; made < 40; ++made) {
        // The index is read before any frame runs, so the start has to be chosen during
        // instantiation. With even odds, 40 draws would miss one of three indexes about three
        // times in ten million.
        starts.insert(MakeAnimation(false, true)->SpriteAnimNum);
    }
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace game

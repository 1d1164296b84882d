// The progress cap that lets a test hold a load short of its held point, as a slow disk would.
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct CapCase {
    float cap;
    std::vector<float> progress;  // read after each of frames 1 to 5, activation allowed from the start
    std::string sceneAfter;
};

TEST(SceneManagerProgressCap, ALoadCappedBelowItsHeldPointNeverActivates) {
    const CapCase cases[] = {
        {0.89f, {0.3f, 0.6f, 0.89f, 0.89f, 0.89f}, "Title"},
        // On the line: a cap at the held point changes nothing.
        {0.9f, {0.3f, 0.6f, 0.9f, 1.0f, 1.0f}, "Main"},
        {0.5f, {0.3f, 0.5f, 0.5f, 0.5f, 0.5f}, "Title"},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.cap);
        Runtime runtime;
        runtime.scenes().Register("Title", [] {});
        runtime.scenes().Register("Main", [] {});
        ASSERT_TRUE(runtime.scenes().ActivateNow("Title"));
        runtime.scenes().SetProgressCap(c.cap);
        std::shared_ptr<AsyncOperation> load = runtime.scenes().LoadSceneAsync("Main");
        std::vector<float> progress;
        for (int frame = 0; frame < 5; ++frame) {
            runtime.Step();
            progress.push_back(load->progress());
        }
        EXPECT_EQ(progress, c.progress);
        EXPECT_EQ(runtime.scenes().activeSceneName(), c.sceneAfter);
    }
}

TEST(SceneManagerProgressCap, LiftingTheCapLetsTheLoadGoOnFromWhereItStood) {
    Runtime runtime;
    runtime.scenes().Register("Title", [] {});
    runtime.scenes().Register("Main", [] {});
    ASSERT_TRUE(runtime.scenes().ActivateNow("Title"));
    runtime.scenes().SetProgressCap(0.89f);
    std::shared_ptr<AsyncOperation> load = runtime.scenes().LoadSceneAsync("Main");
    runtime.RunFrames(10);
    runtime.scenes().SetProgressCap(1.0f);
    runtime.Step();
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_EQ(runtime.scenes().activeSceneName(), "Title");
    runtime.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(runtime.scenes().activeSceneName(), "Main");
}

}  // namespace
}  // namespace engine

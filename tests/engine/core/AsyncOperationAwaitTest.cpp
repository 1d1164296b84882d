// A routine waiting on a scene load: on its progress while activation is held, and on its end.
#include <gtest/gtest.h>

#include "engine/core/AsyncOperationAwait.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

class Changer : public Behaviour {};

// Waits for the progress, lets the scene activate, then waits for the load to end.
Routine ChangeScene(std::shared_ptr<AsyncOperation> load, float progress, std::vector<int>* frames) {
    co_await WaitForLoadProgress(load, progress);
    frames->push_back(Time::frameCount());
    if (load) {
        load->allowSceneActivation = true;
    }
    co_await WaitForLoad(load);
    frames->push_back(Time::frameCount());
}

TEST(AsyncOperationAwait, ProgressWaitsEndAtTheirValueAndTheLoadWaitAtActivation) {
    struct Case {
        float progress;
        std::vector<int> frames;  // the progress reads 0.3, 0.6 and 0.9 in frames 1 to 3, then holds
    };
    const Case cases[] = {
        {0.6f, {2, 4}},
        {0.9f, {3, 4}},
        {0.95f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        Runtime runtime;
        runtime.scenes().Register("Title", [] {});
        runtime.scenes().Register("Main", [] {});
        ASSERT_TRUE(runtime.scenes().ActivateNow("Title"));
        GameObject* kept = GameObject::Create("SceneChanger");
        DontDestroyOnLoad(kept);
        std::shared_ptr<AsyncOperation> load = runtime.scenes().LoadSceneAsync("Main");
        load->allowSceneActivation = false;
        std::vector<int> frames;
        kept->AddComponent<Changer>()->StartCoroutine(ChangeScene(load, c.progress, &frames));
        runtime.RunFrames(10);
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(runtime.scenes().activeSceneName(), c.frames.empty() ? "Title" : "Main");
    }
}

TEST(AsyncOperationAwait, AMissingLoadEndsTheWaitTheNextFrame) {
    Runtime runtime;
    LogCapture quiet;
    std::vector<int> frames;
    GameObject::Create("Changer")->AddComponent<Changer>()->StartCoroutine(
        ChangeScene(runtime.scenes().LoadSceneAsync("Nowhere"), 0.9f, &frames));
    runtime.RunFrames(3);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace engine

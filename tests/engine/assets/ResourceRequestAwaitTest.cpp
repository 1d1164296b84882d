// A routine waiting on an asynchronous resource load resumes the frame after the request, failed or not.
#include <gtest/gtest.h>

#include "engine/assets/ResourceRequestAwait.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

class Loader : public Behaviour {};

struct Loaded {
    int frame = -1;
    std::string text;
};

// Both the path and the result pointer outlive the first suspension: the path is taken by value,
// so the coroutine holds its own copy, and the caller must keep the Loaded alive until the routine
// ends. The result is read only after succeeded(), and a failed load writes a marker text instead.
Routine LoadText(std::string path, Loaded* loaded) {
    std::shared_ptr<ResourceRequest<TextAsset>> request = Resources::LoadAsync<TextAsset>(path);
    co_await WaitForLoad(request);
    loaded->frame = Time::frameCount();
    loaded->text = request->succeeded() ? request->result()->text : "(failed)";
}

TEST(ResourceRequestAwait, ResumesTheFrameAfterTheRequestWithTheLoadDone) {
    Resources::Register<TextAsset>("Text/Greeting",
                                   std::make_shared<TextAsset>(TextAsset{"Greeting", "hello"}));
    Runtime runtime;
    runtime.RunFrames(2);
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    Loaded found;
    Loaded missing;
    loader->StartCoroutine(LoadText("Text/Greeting", &found));
    loader->StartCoroutine(LoadText("Text/Nothing", &missing));
    // The requests are made with two frames already run, so a resume in the next frame records 3.
    // A routine that never resumed would leave the initial -1.
    runtime.RunFrames(2);
    EXPECT_EQ(found.frame, 3);
    EXPECT_EQ(found.text, "hello");
    EXPECT_EQ(missing.frame, 3);
    EXPECT_EQ(missing.text, "(failed)");
}

}  // namespace
}  // namespace engine

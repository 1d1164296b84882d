// A routine waiting on a web request: when it resumes, and that the wait alone keeps the request alive.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/io/WebRequestAwait.h"
#include "engine/io/WebRequestManager.h"

namespace engine {
namespace {

class Client : public Behaviour {};

struct Seen {
    int frame = -1;
    WebOutcome outcome = WebOutcome::Pending;
};

Routine AwaitRequest(std::shared_ptr<WebRequest> request, Seen* seen) {
    co_await WaitForRequest(request);
    seen->frame = Time::frameCount();
    seen->outcome = request->result().outcome;
}

// Gives its only reference to the wait.
Routine AwaitForgotten(std::shared_ptr<WebRequest> request, Seen* seen) {
    co_await WaitForRequest(std::move(request));
    seen->frame = Time::frameCount();
}

class WebRequestAwaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.AddFrameHook(FrameHook::Input, [this] { manager.Poll(); });
    }
    // Refused before sending, so the manager reports it, done, from its next Poll.
    std::shared_ptr<WebRequest> SendRefused() { return manager.Send(WebRequestDef::Get("ftp://refused")); }

    Runtime runtime;
    WebRequestManager manager;
    Client* client = GameObject::Create("Client")->AddComponent<Client>();
};

TEST_F(WebRequestAwaitTest, ResumesInTheFrameWhosePollFinishesIt) {
    Seen seen;
    client->StartCoroutine(AwaitRequest(SendRefused(), &seen));
    runtime.Step();
    EXPECT_EQ(seen.frame, 1);
    EXPECT_EQ(seen.outcome, WebOutcome::InvalidRequest);
}

TEST_F(WebRequestAwaitTest, TheWaitAloneKeepsTheRequestAliveUntilTheRoutineResumes) {
    std::shared_ptr<WebRequest> request = SendRefused();
    const std::weak_ptr<WebRequest> watched = request;
    bool heldAfterPoll = false;
    runtime.AddFrameHook(FrameHook::Input, [&] { heldAfterPoll = !watched.expired(); });
    Seen seen;
    client->StartCoroutine(AwaitForgotten(std::move(request), &seen));
    runtime.Step();
    EXPECT_TRUE(heldAfterPoll) << "the manager lets go of a request it has reported; the wait must not";
    EXPECT_EQ(seen.frame, 1);
    EXPECT_TRUE(watched.expired());
}

TEST_F(WebRequestAwaitTest, ARequestAlreadyDoneResumesTheNextFrameNotAtOnce) {
    std::shared_ptr<WebRequest> request = SendRefused();
    manager.Poll();
    ASSERT_TRUE(request->isDone());
    Seen seen;
    client->StartCoroutine(AwaitRequest(request, &seen));
    EXPECT_EQ(seen.frame, -1);
    runtime.Step();
    EXPECT_EQ(seen.frame, 1);
}

}  // namespace
}  // namespace engine

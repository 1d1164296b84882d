// The desktop bridge's answers, a test double in its place, and messages back delivered at the next
// frame's input step on the main thread.
#include "engine/platform/HostBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Sends calls out through HostBridge::Current() and gets messages back through HostMessages, which
// queues each post until a runtime.Step() delivers it. Behaviours, receivers and callbacks append
// to this one list, so its order shows what ran first within a frame. HostMessages has to be
// attached to the test's runtime before a step can deliver, which the fixture does.
std::vector<std::string> events;

class HostBridgeTest : public ::testing::Test {
protected:
    HostBridgeTest() {
        // The list lives as long as the program, so entries of an earlier test would otherwise
        // spoil the comparisons.
        events.clear();
        HostMessages::AttachTo(runtime);
    }

    Runtime runtime;
};

// With the last field true the call is logged through GetInstance(), as
// "ad.Bridge.GetInstance().showVideoAd()"; the calls that leave it out are logged straight on the
// class name.
const HostCall kShowVideo{"ad.Bridge", "showVideoAd", {}, true};

// Asks for an advert in its first Update and records every later Update.
class AdvertAsker : public Behaviour {
protected:
    void Update() override {
        // The first Update records "asked" and returns, so an "update" entry can only come from a
        // later frame.
        if (!asked) {
            asked = true;
            events.push_back("asked");
            (void)HostBridge::Current().Call(kShowVideo, HostValueKind::None);
            return;
        }
        events.push_back("update");
    }

private:
    bool asked = false;
};

class NamedReceiver : public Behaviour {
public:
    // Takes no argument, so the text posted with the message is dropped on this path.
    void OnShowFailed() { events.push_back("SendMessage OnShowFailed"); }
    MessageResult ReceiveMessage(std::string_view method, MessageArg argument) override {
        // Built once, on the first message, and shared by all instances; Dispatch picks the member
        // function by the method's name.
        static const MessageTable<NamedReceiver> table{{"OnShowFailed", &NamedReceiver::OnShowFailed}};
        return table.Dispatch(*this, method, argument);
    }
};

TEST_F(HostBridgeTest, DesktopAnswersAsADeviceWithoutTheServiceAndLogsTheCall) {
    LogCapture log(LogLevel::Info);
    HostCall readAsset{
        "util.Core", "readTextFileFromAssets", {CurrentActivity{}, std::string("GameConf.json")}};
    HostAnswer text = HostBridge::Current().Call(readAsset, HostValueKind::Text);
    HostAnswer flag = HostBridge::Current().Call({"util.Core", "isDebugVersion", {CurrentActivity{}}},
                                                 HostValueKind::Boolean);
    HostAnswer number = HostBridge::Current().Call(
        {"util.Core", "broadcastCommand", {CurrentActivity{}, 1003, std::string("a")}},
        HostValueKind::Integer);

    // An unreached answer carries an error and still holds an empty value of the kind asked for:
    // an empty string, false or 0.
    for (const HostAnswer* answer : {&text, &flag, &number}) {
        EXPECT_FALSE(answer->isReached);
        EXPECT_FALSE(answer->error.empty());
    }
    EXPECT_EQ(text.value, (decltype(text.value){std::string()}));
    EXPECT_EQ(flag.value, (decltype(flag.value){false}));
    EXPECT_EQ(number.value, (decltype(number.value){0}));
    // In the log the activity is written as a bare word, texts are quoted and numbers are not.
    EXPECT_TRUE(
        log.Contains("HostBridge: util.Core.readTextFileFromAssets(activity, \"GameConf.json\") is not "
                     "available on this device"));
    EXPECT_TRUE(log.Contains(
        "HostBridge: util.Core.broadcastCommand(activity, 1003, \"a\") is not available on this device"));
}

TEST_F(HostBridgeTest, UnavailableAdvertRepliesByMessageAtTheNextFramesInputStep) {
    // Pairs a class and method with the message to post back when that call is made: target,
    // method and payload.
    HostBridge::Install(std::make_unique<DesktopHostBridge>(std::vector<DesktopHostBridge::UnavailableReply>{
        {"ad.Bridge", "showVideoAd", {"AdManager", "onShowFailedCallback", "not available"}}}));
    GameObject* manager = GameObject::Create("AdManager");
    manager->AddComponent<AdvertAsker>();
    std::thread::id mainThread = std::this_thread::get_id();
    HostMessages::RegisterReceiver(
        "AdManager", manager, [&](std::string_view method, const std::string& payload) {
            events.push_back(std::string(method) + "(" + payload + ")" +
                             (std::this_thread::get_id() == mainThread ? " on main" : " elsewhere"));
        });

    LogCapture log(LogLevel::Info);
    // The request is made in this frame's Update, after its input step, so the reply has to wait.
    runtime.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"asked"}));
    // The reply comes before "update", which shows that delivery precedes the Updates of the same
    // frame.
    runtime.Step();
    EXPECT_EQ(events,
              (std::vector<std::string>{"asked", "onShowFailedCallback(not available) on main", "update"}));
    EXPECT_TRUE(
        log.Contains("HostBridge: ad.Bridge.GetInstance().showVideoAd() is not available on this device"));
}

TEST_F(HostBridgeTest, MessagePostedFromTheHostsThreadIsDeliveredOnTheMainThread) {
    std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id deliveredOn;
    HostMessages::RegisterReceiver("Shell", nullptr, [&](std::string_view, const std::string&) {
        deliveredOn = std::this_thread::get_id();
    });
    std::thread host([] { HostMessages::Post({"Shell", "onResult", "ok"}); });
    // Joining makes sure the post is done before the check, and that the host's thread can't still
    // be touching anything.
    host.join();
    // A default thread id stands for no thread, so posting alone has not run the receiver.
    EXPECT_EQ(deliveredOn, std::thread::id());
    runtime.Step();
    EXPECT_EQ(deliveredOn, mainThread);
}

TEST_F(HostBridgeTest, WithoutALiveReceiverTheNamedObjectGetsSendMessage) {
    GameObject* owner = GameObject::Create("Owner");
    HostMessages::RegisterReceiver(
        "Target", owner, [](std::string_view, const std::string&) { events.push_back("stale receiver"); });
    Destroy(owner);
    GameObject::Create("Target")->AddComponent<NamedReceiver>();
    // Lets the destruction of the owner take effect, so that its receiver no longer counts when
    // the message for "Target" arrives.
    runtime.Step();

    LogCapture log;
    HostMessages::Post({"Target", "OnShowFailed", "ignored text"});
    // Has neither a receiver nor an object of that name, so it is logged and dropped.
    HostMessages::Post({"Nobody", "OnShowFailed", ""});
    runtime.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"SendMessage OnShowFailed"}));
    EXPECT_TRUE(log.Contains("HostMessages: no object Nobody for OnShowFailed; message dropped"));
}

TEST_F(HostBridgeTest, MessagesPostedDuringDeliveryWaitForTheNextFrame) {
    HostMessages::RegisterReceiver("Chain", nullptr, [](std::string_view method, const std::string&) {
        events.push_back(std::string(method));
        // Only "first" posts again, so the chain ends after two messages; the second must not join
        // the delivery under way.
        if (method == "first") {
            HostMessages::Post({"Chain", "second", ""});
        }
    });
    HostMessages::Post({"Chain", "first", ""});
    runtime.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    runtime.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
}

class MockHostBridge : public HostBridge {
public:
    MOCK_METHOD(HostAnswer, Call, (const HostCall& call, HostValueKind expected), (override));
};

TEST_F(HostBridgeTest, TestDoubleStandsInUntilTheDesktopBridgeIsRestored) {
    auto mock = std::make_unique<MockHostBridge>();
    HostAnswer version;
    version.isReached = true;
    version.value = std::string("9.9");
    // Set before Install takes the mock over, as the pointer is empty after the move. The answer
    // is filled in first too, because Return keeps a copy.
    EXPECT_CALL(*mock, Call(::testing::Field(&HostCall::method, "getAppVersion"), HostValueKind::Text))
        .WillOnce(::testing::Return(version));
    HostBridge::Install(std::move(mock));

    EXPECT_EQ(HostBridge::Current()
                  .Call({"util.Core", "getAppVersion", {CurrentActivity{}}}, HostValueKind::Text)
                  .Text(),
              "9.9");
    HostBridge::Install(nullptr);
    // The cast gives null for any other kind of bridge, so this checks the actual type in place
    // after Install(nullptr).
    EXPECT_NE(dynamic_cast<DesktopHostBridge*>(&HostBridge::Current()), nullptr);
}

}  // namespace
}  // namespace engine

// The small interface utilities: the message relay and its no-argument marker, the on-screen check
// by either corner, and the newest map holder.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/MainScene_Camera.h"
#include "game/ui/hub/SingletonMap.h"
#include "game/ui/hub/UI_SendMessenger.h"
#include "game/ui/hub/UI_VisibleChecker.h"

namespace game {
namespace {

using engine::GameObject;

// Checks three small interface helpers, each in a fresh runtime. This receiver logs the calls that
// a message relay delivers, so a test can tell a call without an argument from one with an
// integer, and both from no call at all. The visibility checker is stepped once per case against a
// camera that the test sets up, and its effect is read from the object it switches. The map holder
// is judged by its static instance alone, as two holders come and go.
class CountReceiver : public engine::Behaviour {
public:
    std::vector<std::optional<int>> calls;

    // An empty optional records a call without an argument, which keeps it distinct from a call
    // with 0.
    void Refresh() { calls.emplace_back(std::nullopt); }
    void SetCount(int count) { calls.emplace_back(count); }
    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override {
        // Built once and shared by all receivers; the instance to call is passed to each dispatch.
        // A method is reachable by message only if its name is listed here.
        static const engine::MessageTable<CountReceiver> table{{"Refresh", &CountReceiver::Refresh},
                                                               {"SetCount", &CountReceiver::SetCount}};
        return table.Dispatch(*this, method, argument);
    }
};

class InterfaceUtilityTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

TEST_F(InterfaceUtilityTest, TheRelayPassesItsIntegerExceptTheNoArgumentMarker) {
    struct Case {
        const char* method;
        int sendInt;
        std::vector<std::optional<int>> calls;
    };
    // Zero is an ordinary integer and is passed on. Only the marker makes the relay send the
    // message without an argument, and SetCount is then not called.
    const Case cases[] = {
        {"Refresh", UI_SendMessenger::kNoArgument, {std::nullopt}},
        {"SetCount", 99998, {99998}},
        {"SetCount", 0, {0}},
        {"SetCount", UI_SendMessenger::kNoArgument, {}},  // the method needs the integer it is not given
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.sendInt);
        // A new receiver for each case, so its list holds only the calls of that case.
        auto* receiver = GameObject::Create("Window")->AddComponent<CountReceiver>();
        auto* relay = GameObject::Create("Button")->AddComponent<UI_SendMessenger>();
        relay->SendTarget = &receiver->gameObject();
        relay->SendMethod = test.method;
        relay->SendInt = test.sendInt;
        // The relay is itself set off by a message named Send, so the test passes through two
        // dispatches: one to the relay and one from it to the receiver.
        relay->gameObject().SendMessage("Send");
        EXPECT_EQ(receiver->calls, test.calls);
    }
}

TEST_F(InterfaceUtilityTest, AnObjectIsShownWhileEitherCornerOfItsRectangleIsOnScreen) {
    // A 10 x 10 view centred on the origin: viewport x = (world x + 5) / 10, edges inside.
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    // Equal pixel sizes make the view square, so the same limits, -5 to 5, hold on both axes.
    camera->pixelWidth = 1000;
    camera->pixelHeight = 1000;
    // The checker is given no camera, so the one to measure with is set here.
    MainScene_Camera::Camera_s = camera;

    struct Case {
        const char* what;
        engine::Vector3 position;
        float scale;
        float yScale;
        bool shown;
    };
    // The rectangle is 2 x 2 around its position, its corners scaled by the x scale on both axes.
    const Case cases[] = {
        {"inside", {0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, true},
        {"only the lower-left corner in", {5.5f, 5.5f, 0.0f}, 1.0f, 1.0f, true},
        {"only the upper-right corner in", {-5.5f, -5.5f, 0.0f}, 1.0f, 1.0f, true},
        {"lower-left corner on the edge", {6.0f, 6.0f, 0.0f}, 1.0f, 1.0f, true},
        {"just past the edge", {6.01f, 6.01f, 0.0f}, 1.0f, 1.0f, false},
        {"larger than the screen", {0.0f, 0.0f, 0.0f}, 20.0f, 20.0f, false},
        {"in by the x scale on y", {0.0f, 7.5f, 0.0f}, 3.0f, 1.0f, true},
        {"out by the x scale on y", {0.0f, 5.5f, 0.0f}, 0.1f, 3.0f, false},
        {"above the screen", {0.0f, 8.0f, 0.0f}, 1.0f, 1.0f, false},
    };
    // With an x scale of 3 at y 7.5 the lower corner lies at 7.5 - 3 = 4.5, inside the limit of 5.
    // With an x scale of 0.1 at y 5.5 it lies at 5.4, outside, although the y scale of 3 would
    // have put it at 2.5. At scale 20 both corners are at 20 units from the centre, so a rectangle
    // that covers the whole screen counts as not shown.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        GameObject* watched = GameObject::Create("Marker");
        engine::RectTransform& rect = engine::RectTransform::Of(*watched);
        rect.SetSize({2.0f, 2.0f});
        watched->transform().SetPosition(test.position);
        watched->transform().SetLocalScale({test.scale, test.yScale, 1.0f});
        GameObject* switched = GameObject::Create("LockOnMarker");
        // Starts in the opposite state, so each case passes only if the checker really switches
        // the object.
        switched->SetActive(!test.shown);
        // The checker sits on an object of its own, so it keeps running whichever way it switches
        // the target.
        auto* checker = GameObject::Create("Checker")->AddComponent<UI_VisibleChecker>();
        checker->TargetRect = &rect;
        checker->TargetObj = switched;
        runtime.Step();
        EXPECT_EQ(switched->activeSelf(), test.shown);
    }
}

// Creating a holder replaces the instance even while the older one lives. A leaving holder clears
// it only if it is the current one, so the first leaves it alone and the second empties it.
TEST_F(InterfaceUtilityTest, TheNewestMapHolderWinsAndAnOlderOneLeavingKeepsIt) {
    auto* first = GameObject::Create("Map")->AddComponent<SingletonMap>();
    EXPECT_EQ(SingletonMap::Instance.get(), first);
    auto* second = GameObject::Create("Map")->AddComponent<SingletonMap>();
    EXPECT_EQ(SingletonMap::Instance.get(), second);

    engine::Destroy(&first->gameObject());
    // A frame runs after the destruction so that the holder is really gone before the instance is
    // read.
    runtime.Step();
    EXPECT_EQ(SingletonMap::Instance.get(), second);
    engine::Destroy(&second->gameObject());
    runtime.Step();
    EXPECT_FALSE(SingletonMap::Instance);
}

}  // namespace
}  // namespace game

/*
 * Drives the event system with simulated pointer input and with presses by object path, then
 * compares the button events that come out. Input calls queue up what the finger does and a
 * runtime step delivers it, so a test decides what shares a frame by where it steps. Buttons made
 * through the fixture append their name and event to one shared list, which makes both the
 * receiver and the order checkable. Presses by path need no step: their events are expected as
 * soon as the call returns.
 */
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/ListeningWindow.h"

namespace engine {
namespace {

class EventSystemTest : public UiTestScene {
protected:
    std::vector<std::string> heard;

    // The name is copied into each listener, while the list is reached through the captured
    // fixture. Returns the same button, so the call can wrap its creation.
    Button* Listened(Button* button) {
        std::string name = button->name();
        button->onPointerDown.AddListener([this, name] { heard.push_back(name + ".down"); });
        button->onPointerUp.AddListener([this, name] { heard.push_back(name + ".up"); });
        button->onClick.AddListener([this, name] { heard.push_back(name + ".click"); });
        return button;
    }
    Button* ListenedButton(std::string name, GameObject& parent, Vector2 lowerLeft,
                           Vector2 size = {100, 100}) {
        return Listened(PlaceWidget<Button>(std::move(name), parent, lowerLeft, size));
    }
};

// The squares overlap from (100, 100) to (200, 200). The first tap at (150, 150) is inside both
// and must go to the later one alone; the second at (50, 50) is inside the earlier one only.
TEST_F(EventSystemTest, LaterSiblingDrawsOnTopAndTakesTheTap) {
    GameObject& root = canvas->gameObject();
    ListenedButton("Under", root, {0, 0}, {200, 200});
    ListenedButton("Over", root, {100, 100}, {200, 200});
    Tap({150, 150});
    Tap({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"Over.down", "Over.up", "Over.click", "Under.down", "Under.up",
                                               "Under.click"}));
}

// Both buttons cover (50, 50). The back canvas is created later, so only its lower sorting order,
// 1 against 5, keeps it from taking the tap.
TEST_F(EventSystemTest, HigherSortingOrderWinsOverCreationOrder) {
    Canvas* front = canvas;
    front->sortingOrder = 5;
    Canvas* back = MakeCanvas("Back", 1);
    ListenedButton("FrontButton", front->gameObject(), {0, 0});
    ListenedButton("BackButton", back->gameObject(), {0, 0});
    Tap({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"FrontButton.down", "FrontButton.up", "FrontButton.click"}));
}

// The tap at (20, 20) is inside the button, its label and the glass drawn over both. The glass is
// no raycast target and is passed by, and the label has no press handler, so the button above it
// in the tree gets the events.
TEST_F(EventSystemTest, TapOnALabelReachesItsButtonAndNonTargetsLetThePointerThrough) {
    Button* button = ListenedButton("Button", canvas->gameObject(), {0, 0}, {300, 100});
    Place("Label", button->gameObject(), {10, 10}, {100, 50})->AddComponent<Text>()->SetText("OK");
    Image* glass = Place("Glass", canvas->gameObject(), {0, 0}, {1000, 1000})->AddComponent<Image>();
    glass->raycastTarget = false;
    Tap({20, 20});
    EXPECT_EQ(heard, (std::vector<std::string>{"Button.down", "Button.up", "Button.click"}));
}

// The press belongs to A until the release, wherever the pointer goes. A hears the release but no
// click because the pointer is over B by then, and B hears nothing because the press did not start
// there.
TEST_F(EventSystemTest, ReleaseElsewhereIsNoClickButStillReleases) {
    ListenedButton("A", canvas->gameObject(), {0, 0});
    ListenedButton("B", canvas->gameObject(), {500, 500});
    input.PointerDown({50, 50});
    runtime.Step();
    input.PointerMove({550, 550});
    runtime.Step();
    input.PointerUp();
    runtime.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"A.down", "A.up"}));
}

// Selection changes on the press, not on the release. The point (800, 800) is outside the button,
// so the second press finds no handler and clears the selection.
TEST_F(EventSystemTest, PressSelectsTheButtonAndAPressOnNothingClearsIt) {
    Button* button = ListenedButton("Button", canvas->gameObject(), {0, 0});
    input.PointerDown({50, 50});
    runtime.Step();
    EXPECT_EQ(events->currentSelectedGameObject(), &button->gameObject());
    input.PointerUp();
    runtime.Step();
    EXPECT_EQ(events->currentSelectedGameObject(), &button->gameObject()) << "the selection outlives the tap";
    input.PointerDown({800, 800});
    runtime.Step();
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

// Both buttons cover the same square and the one in the window is drawn on top. Turning off the
// group's raycast blocking takes that button out of the hit test, so the tap lands on the one
// below.
TEST_F(EventSystemTest, GroupThatLetsThePointerThroughExposesTheWidgetBelow) {
    ListenedButton("Below", canvas->gameObject(), {0, 0});
    GameObject* window = Place("Window", canvas->gameObject(), {0, 0}, {1000, 1000});
    CanvasGroup* group = window->AddComponent<CanvasGroup>();
    ListenedButton("Closing", *window, {0, 0});
    group->blocksRaycasts = false;
    Tap({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"Below.down", "Below.up", "Below.click"}));
}

// The locked button is created last and covers the other. It still stops the pointer, so the lower
// button hears nothing either, and it is not selected. Compare a group without raycast blocking,
// which lets the tap fall through.
TEST_F(EventSystemTest, NonInteractableButtonCatchesTheTapButDoesNothing) {
    ListenedButton("Below", canvas->gameObject(), {0, 0});
    Button* locked = ListenedButton("Locked", canvas->gameObject(), {0, 0});
    locked->interactable = false;
    Tap({50, 50});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

// The path names each object from the canvas root down to the button, joined by slashes. The press
// sends the full down, up, click sequence, as a real tap does.
TEST_F(EventSystemTest, PressByPath) {
    GameObject* window = Place("PauseWindow", canvas->gameObject(), {0, 0}, {1000, 1000});
    ListenedButton("CloseButton", *window, {900, 900});
    EXPECT_TRUE(events->PressButton("MainUI_Root/PauseWindow/CloseButton"));
    EXPECT_EQ(heard, (std::vector<std::string>{"CloseButton.down", "CloseButton.up", "CloseButton.click"}));
}

// Both windows match the path as far as CloseButton, but only the open one holds New. A lookup
// that settled for the first namesake would go into the closed window and find nothing.
TEST_F(EventSystemTest, PressByPathPrefersTheShownOfTwoNamesakes) {
    GameObject* closed = Place("PauseWindow", canvas->gameObject(), {0, 0}, {1000, 1000});
    ListenedButton("Old", *Place("CloseButton", *closed, {0, 0}, {10, 10}), {0, 0});
    closed->SetActive(false);
    GameObject* open = Place("PauseWindow", canvas->gameObject(), {0, 0}, {1000, 1000});
    ListenedButton("New", *Place("CloseButton", *open, {0, 0}, {10, 10}), {0, 0});
    EXPECT_TRUE(events->PressButton("MainUI_Root/PauseWindow/CloseButton/New"));
    EXPECT_EQ(heard, (std::vector<std::string>{"New.down", "New.up", "New.click"}));
}

// Each case spoils one condition for a press and expects a refusal together with its own log line.
// A button locked by itself and one locked by its group give the same message.
TEST_F(EventSystemTest, PressByPathRefusesWhatThePlayerCouldNotPress) {
    GameObject* window = Place("PauseWindow", canvas->gameObject(), {0, 0}, {1000, 1000});
    Button* close = ListenedButton("CloseButton", *window, {900, 900});
    Place("Label", *window, {0, 0}, {10, 10});
    CanvasGroup* group = window->AddComponent<CanvasGroup>();
    struct Case {
        std::string path;
        std::function<void()> arrange;
        std::string logLine;
    };
    const Case cases[] = {
        {"MainUI_Root/PauseWindow/Missing", [] {},
         "PressButton: no object at \"MainUI_Root/PauseWindow/Missing\""},
        {"MainUI_Root/PauseWindow/Label", [] {},
         "PressButton: \"MainUI_Root/PauseWindow/Label\" has no button"},
        {"MainUI_Root/PauseWindow/CloseButton", [window] { window->SetActive(false); },
         "PressButton: \"MainUI_Root/PauseWindow/CloseButton\" is inactive"},
        {"MainUI_Root/PauseWindow/CloseButton", [close] { close->interactable = false; },
         "PressButton: \"MainUI_Root/PauseWindow/CloseButton\" is not interactable"},
        {"MainUI_Root/PauseWindow/CloseButton", [group] { group->interactable = false; },
         "PressButton: \"MainUI_Root/PauseWindow/CloseButton\" is not interactable"},
        {"MainUI_Root/PauseWindow/CloseButton", [group] { group->blocksRaycasts = false; },
         "PressButton: \"MainUI_Root/PauseWindow/CloseButton\" lets the pointer through"},
    };
    // Everything is put back to pressable before the case spoils its one condition; otherwise an
    // inactive window from an earlier case would hide the reason under test.
    for (const Case& check : cases) {
        window->SetActive(true);
        close->interactable = true;
        group->interactable = true;
        group->blocksRaycasts = true;
        check.arrange();
        // A new capture for each case, so a line logged by an earlier one cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_FALSE(events->PressButton(check.path)) << check.logLine;
        EXPECT_TRUE(log.Contains(check.logLine)) << check.logLine;
    }
    // Checked once after all the cases: a refused press must not send even the down event.
    EXPECT_TRUE(heard.empty());
}

// Holding sends one down event and does not repeat it over the three frames. The first release
// sends up and click; the second returns false and adds no events.
TEST_F(EventSystemTest, HoldByPathPressesUntilReleased) {
    ListenedButton("FillButton", canvas->gameObject(), {0, 0});
    EXPECT_TRUE(events->HoldButton("MainUI_Root/FillButton"));
    runtime.RunFrames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"FillButton.down"}));
    EXPECT_TRUE(events->ReleaseButton());
    EXPECT_FALSE(events->ReleaseButton()) << "nothing is held any more";
    EXPECT_EQ(heard, (std::vector<std::string>{"FillButton.down", "FillButton.up", "FillButton.click"}));
}

// The button that took the press is owed its release even when hidden, so it can leave its pressed
// state. It gets no click, since it is no longer there to be clicked.
TEST_F(EventSystemTest, ReleaseReachesAPressedButtonThatWasHiddenMeanwhile) {
    Button* button = ListenedButton("Button", canvas->gameObject(), {0, 0});
    input.PointerDown({50, 50});
    runtime.Step();
    button->gameObject().SetActive(false);
    input.PointerUp();
    runtime.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"Button.down", "Button.up"}));
}

// The point (50, 50) is inside both buttons. The inner one is still hit, but its disabled handler
// is skipped and the search goes on to its parent, which also becomes the selected object.
TEST_F(EventSystemTest, ADisabledHandlerLetsThePressThroughToTheEnabledOneAboveIt) {
    Button* outer = ListenedButton("Outer", canvas->gameObject(), {0, 0}, {300, 300});
    Button* inner = ListenedButton("Inner", outer->gameObject(), {10, 10}, {100, 100});
    inner->SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"Outer.down", "Outer.up", "Outer.click"}));
    EXPECT_EQ(events->currentSelectedGameObject(), &outer->gameObject());
}

// The drags a press's handler is sent, with the movement each carried.
class DragRecorder : public Behaviour, public PointerHandler {
public:
    std::vector<Vector2> deltas;
    void OnDrag(const PointerEventData& event) override { deltas.push_back(event.delta); }
};

TEST_F(EventSystemTest, AFingerHeldStillSendsNoDragsAndEachMoveSendsOne) {
    GameObject* pad = Place("Pad", canvas->gameObject(), {0, 0}, {300, 300});
    // The recorder has nothing to hit by itself; the image gives the raycast a target on the same
    // object.
    pad->AddComponent<Image>();
    DragRecorder* recorder = pad->AddComponent<DragRecorder>();
    input.PointerDown({50, 50});
    runtime.Step();
    input.PointerMove({50, 50});
    runtime.Step();
    runtime.Step();
    EXPECT_TRUE(recorder->deltas.empty()) << "held still, also when moved onto where it already is";
    // The delta is the new position minus the old one: (60, 45) - (50, 50) = (10, -5). The second
    // step shows that the movement is not sent again while the finger rests.
    input.PointerMove({60, 45});
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(recorder->deltas, (std::vector<Vector2>{{10, -5}}));
    input.PointerUp();
    runtime.Step();
}

// Both calls come before the first step, so one frame has to deliver press and release in order.
// Looking only at whether the finger is down at the end of the frame would lose the tap.
TEST_F(EventSystemTest, APressAndAReleaseInOneFrameAreAWholeClick) {
    ListenedButton("A", canvas->gameObject(), {0, 0});
    input.PointerDown({50, 50});
    input.PointerUp({50, 50});
    runtime.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"A.down", "A.up", "A.click"}));
    runtime.Step();
    EXPECT_EQ(heard.size(), 3u) << "the tap is over once its frame has passed";
}

// The release and the next press are delivered in the order they were made. The first tap gets its
// click before the second press starts, even when both are on the same button.
TEST_F(EventSystemTest, AReleaseAndAPressInOneFrameEndTheFirstTapWithItsClick) {
    struct Case {
        const char* name;
        Vector2 secondPress;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"on the same button", {50, 50}, {"A.down", "A.up", "A.click", "A.down"}},
        {"on another button", {550, 550}, {"A.down", "A.up", "A.click", "B.down"}},
    };
    ListenedButton("A", canvas->gameObject(), {0, 0});
    ListenedButton("B", canvas->gameObject(), {500, 500});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        input.PointerDown({50, 50});
        runtime.Step();
        input.PointerUp({50, 50});
        input.PointerDown(c.secondPress);
        runtime.Step();
        EXPECT_EQ(heard, c.expected);
        // Ends the second press so that the next case starts with no finger down. The events this
        // adds are dropped by the clear at the top of the loop.
        input.PointerUp();
        runtime.Step();
    }
}

// This listener is bound to an object and one of its methods, so the event can tell when its
// target is gone. The plain callbacks used by the other tests have no such target.
TEST_F(EventSystemTest, AClickBoundToAClosedWindowNeverReachesItAndLeavesTheButton) {
    int calls = 0;
    ListeningWindow* window = ListeningWindow::Open(calls);
    Button* button = PlaceWidget<Button>("Ok", canvas->gameObject(), {0, 0}, {100, 100});
    button->onClick.AddListener(window, &ListeningWindow::OnEvent);
    Tap({50, 50});
    // Stops here if the first tap never arrived, since an unchanged count would then prove nothing
    // about the closed window.
    ASSERT_EQ(calls, 1);

    Destroy(&window->gameObject());
    runtime.Step();
    Tap({50, 50});

    EXPECT_EQ(calls, 1);
    // Read after the second tap, so this holds whether the listener is dropped when the window
    // goes or when the next click is sent.
    EXPECT_EQ(button->onClick.listenerCount(), 0);
}

}  // namespace
}  // namespace engine

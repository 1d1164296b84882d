// The one-pointer gesture as the heroine receives it: the press, hold and release steps of a frame in
// order, the locks that hide a whole frame, a selected "Button" that keeps the finger, the inverted
// aim, the strict dead margin, the aim line, and the run scene's touch objects reaching the heroine.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/player/TouchInputManager.h"
#include "game/combat/player/TouchInputObjects.h"
#include "game/core/ConfigHolder.h"
#include "game/core/MainManager.h"
#include "game/core/TextNumbers.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// Writes down what would reach the heroine, angles to the whole degree.
class WatchedTouchInput : public TouchInputManager {
public:
    // Frame() clears this before it steps, so after a step it holds the callbacks of that one
    // frame, in the order they came.
    Calls calls;

protected:
    void OnTouchDown() override { calls.push_back("down"); }
    void OnTouchDrag(float SetRad) override {
        // The callbacks are compared as text, so a whole frame's sequence fits in one EXPECT_EQ.
        // lround goes to the nearest degree where a bare cast would cut toward zero: -269.7
        // becomes "drag -270", not "drag -269".
        calls.push_back("drag " + IntegerText(static_cast<int>(std::lround(SetRad))));
    }
    void OnTouchUp() override { calls.push_back("up"); }
};

class TouchInputManagerTest : public HeroineFixture {
protected:
    void SetUp() override {
        HeroineFixture::SetUp();
        // The input system is built here and not with the fixture object, because the runtime has
        // to be booted by the base SetUp first. As an optional member it lives until the fixture
        // is destroyed, which is after TearDown.
        input.emplace();
        // The boot's event system found no input to listen to yet.
        engine::EventSystem::current()->SetEnabled(false);
        // Switching the event system off and on makes it go through its enabling again, this time
        // with an input system present. This relies on current() still returning it while it is
        // disabled.
        engine::EventSystem::current()->SetEnabled(true);
        touch = engine::GameObject::Create("TouchInputManager")->AddComponent<WatchedTouchInput>();
        // One empty frame gets the new component's start-up out of the way, so the first frame a
        // test feeds holds nothing but the gesture.
        runtime->Step();
    }

    // The calls of one frame, after feeding it.
    Calls Frame() {
        // Cleared before the step, not after it, so that the list can still be read once the frame
        // is over.
        touch->calls.clear();
        runtime->Step();
        return touch->calls;
    }
    Calls Press(engine::Vector2 at) {
        // The pointer event is fed before the step, so press and reaction fall in the same frame.
        // Move and Release work the same way, one frame for each call.
        input->PointerDown(at);
        return Frame();
    }
    Calls Move(engine::Vector2 to) {
        input->PointerMove(to);
        return Frame();
    }
    Calls Release(engine::Vector2 at) {
        input->PointerUp(at);
        return Frame();
    }
    // A button tagged "Button" over the lower-left 100 x 100 pixels of the screen, up a frame before
    // the finger comes.
    engine::GameObject* ButtonInCorner(const char* tag = "Button") {
        auto* canvas = engine::GameObject::Create("TestCanvas")->AddComponent<engine::Canvas>();
        canvas->referenceResolution = {1000.0f, 1000.0f};
        engine::GameObject* button = engine::GameObject::Create("TestButton", &canvas->gameObject());
        engine::RectTransform& rect = engine::RectTransform::Of(*button);
        // Both anchors and the pivot sit at the lower-left corner. With the anchors on one point
        // the size delta is the button's whole size, so it spans 0 to 100 both ways: a press at
        // (50, 50) hits it and one at (500, 500) misses.
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({100.0f, 100.0f});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        // The tag is a parameter so that a test can build the same widget, Button component
        // included, with another tag.
        button->SetTag(tag);
        runtime->Step();
        return button;
    }

    std::optional<engine::InputSystem> input;
    // Not owned here; the component belongs to the game object created in SetUp.
    WatchedTouchInput* touch = nullptr;
};

// Both events are waiting when the frame begins. The three steps still run in order, so the
// heroine gets a complete gesture even from a tap shorter than a frame.
TEST_F(TouchInputManagerTest, APressAndAReleaseInOneFrameAimOnceWithAZeroDrag) {
    input->PointerDown({400.0f, 300.0f});
    input->PointerUp({400.0f, 300.0f});
    EXPECT_EQ(Frame(), (Calls{"down", "drag -90", "up"}));
    EXPECT_FALSE(touch->isTouch);
    EXPECT_EQ(touch->TouchBeforePos, engine::Vector3(400.0f, 300.0f, 0.0f));
    EXPECT_EQ(touch->TouchAfterPos, touch->TouchBeforePos);
}

// The expected angles fit atan2(dy, dx) in degrees less 90, which makes straight up zero. A move
// from (500, 500) to (500, 700) gives 90 - 90 = 0, one to (300, 500) gives 180 - 90 = 90, and a
// zero drag gives 0 - 90 = -90.
TEST_F(TouchInputManagerTest, TheDragIsMeasuredFromThePressPointInEveryHeldFrame) {
    EXPECT_EQ(Press({500.0f, 500.0f}), (Calls{"down", "drag -90"}));
    EXPECT_TRUE(touch->isTouch);
    EXPECT_EQ(Move({500.0f, 700.0f}), Calls{"drag 0"}) << "up";
    EXPECT_EQ(Frame(), Calls{"drag 0"}) << "a still finger still aims";
    EXPECT_EQ(Move({300.0f, 500.0f}), Calls{"drag 90"}) << "left";
    EXPECT_EQ(Move({500.0f, 300.0f}), Calls{"drag -180"}) << "down";
    EXPECT_EQ(Move({700.0f, 500.0f}), Calls{"drag -90"}) << "right";
    // One pixel below left crosses the cut of atan2: about -179.7 - 90 = -269.7. The heading has
    // hardly changed from the 90 of straight left, yet the number jumps by almost 360, so code
    // that compares two drag angles must allow for the wrap.
    EXPECT_EQ(Move({300.0f, 499.0f}), Calls{"drag -270"}) << "just below left";
    EXPECT_EQ(touch->TouchBeforePos, engine::Vector3(500.0f, 500.0f, 0.0f));
    // The drag is (150, -150), so -45 - 90 = -135. The aim is brought up to the release point
    // before the release is reported, and TouchAfterPos keeps that point afterwards.
    EXPECT_EQ(Release({650.0f, 350.0f}), (Calls{"drag -135", "up"})) << "the release frame still aims first";
    EXPECT_FALSE(touch->isTouch);
    EXPECT_EQ(touch->TouchAfterPos, engine::Vector3(650.0f, 350.0f, 0.0f));
    EXPECT_EQ(Frame(), Calls{});
}

// The dash lock is a dash far from its end, so that it lasts for the frames of a test.
void SetLock(PlayerBase& heroine, int lock, bool on) {
    switch (lock) {
        case 0:
            heroine.isMoving = on;
            // The target is put far from the heroine, because a dash with no distance left could
            // finish by itself and drop the lock in the middle of the test.
            heroine.TeleportTargetPos = on ? engine::Vector3(100.0f, 0.0f, 0.0f) : engine::Vector3::Zero();
            heroine.MoveAfterTimeCount = 0.0f;
            break;
        case 1:
            heroine.GimmickLock = on;
            break;
        default:
            // The sense is reversed here: the lock is on when player control is off.
            MainManager::Required().isPlayerControllEnabled = !on;
            break;
    }
}

constexpr const char* kLocks[] = {"moving", "gimmick lock", "player control off"};

// The release falls in a locked frame and is lost, so isTouch stays up and the first free frame
// goes on dragging with no finger down. The pointer was let go at (300, 500), straight left of the
// press, which gives 90.
TEST_F(TouchInputManagerTest, AReleaseUnderALockIsNotSeenAndTheHoldResumesAfterIt) {
    for (int lock = 0; lock < 3; ++lock) {
        SCOPED_TRACE(kLocks[lock]);
        EXPECT_EQ(Press({500.0f, 500.0f}), (Calls{"down", "drag -90"}));
        SetLock(heroine(), lock, true);
        // The move to (500, 800) would have given "drag 0"; under the lock not even the aim is
        // updated.
        EXPECT_EQ(Move({500.0f, 800.0f}), Calls{});
        EXPECT_EQ(Release({300.0f, 500.0f}), Calls{});
        EXPECT_TRUE(touch->isTouch);
        SetLock(heroine(), lock, false);
        EXPECT_EQ(Frame(), Calls{"drag 90"}) << "where the pointer was let go";
        // No further release will come for this gesture, so the heroine's AnimReset is what ends
        // the hold. Without it the next pass of the loop would begin with a touch still held.
        heroine().AnimReset();
        EXPECT_EQ(Frame(), Calls{});
    }
}

// A press is noticed in the frame it happens. If a lock hides that frame, holding on afterwards
// does not make up for it, and isTouch stays down until a new press.
TEST_F(TouchInputManagerTest, APressUnderALockDoesNothingWhileHeldAfterTheLock) {
    for (int lock = 0; lock < 3; ++lock) {
        SCOPED_TRACE(kLocks[lock]);
        SetLock(heroine(), lock, true);
        EXPECT_EQ(Press({500.0f, 500.0f}), Calls{});
        SetLock(heroine(), lock, false);
        EXPECT_EQ(Move({500.0f, 800.0f}), Calls{});
        EXPECT_FALSE(touch->isTouch);
        // An "up" can therefore arrive without a "down" before it, and whatever handles OnTouchUp
        // must cope with that.
        EXPECT_EQ(Release({500.0f, 800.0f}), Calls{"up"}) << "every release outside a lock is passed on";
        EXPECT_EQ(Press({500.0f, 500.0f}), (Calls{"down", "drag -90"})) << "a new press counts";
        EXPECT_EQ(Release({500.0f, 500.0f}), (Calls{"drag -90", "up"}));
    }
}

// The press selects the button, and the selection outlasts the finger leaving it. The release at
// (50, 400) is thus ignored too, unlike a release after a locked press, which still gives "up".
TEST_F(TouchInputManagerTest, APressOnASelectedButtonIsIgnoredWholly) {
    ButtonInCorner();
    EXPECT_EQ(Press({50.0f, 50.0f}), Calls{});
    EXPECT_EQ(Move({50.0f, 400.0f}), Calls{});
    EXPECT_FALSE(touch->isTouch);
    EXPECT_EQ(Release({50.0f, 400.0f}), Calls{}) << "the button is still the selection";
    // The event system drops the old selection early enough for the same frame's press to count,
    // so no tap is wasted on leaving the button.
    EXPECT_EQ(Press({500.0f, 500.0f}), (Calls{"down", "drag -90"}))
        << "a press beside it clears the selection";
}

// The widget still has its Button component and is still pressed; the different tag alone lets the
// gesture through.
TEST_F(TouchInputManagerTest, ASelectedWidgetThatIsNoButtonDoesNotHoldTheFinger) {
    ButtonInCorner("Untagged");
    EXPECT_EQ(Press({50.0f, 50.0f}), (Calls{"down", "drag -90"}));
    EXPECT_EQ(Release({50.0f, 50.0f}), (Calls{"drag -90", "up"}));
}

TEST_F(TouchInputManagerTest, AButtonSelectedDuringTheHoldFreezesTheDragAndItsRelease) {
    engine::GameObject* button = ButtonInCorner();
    EXPECT_EQ(Press({500.0f, 500.0f}), (Calls{"down", "drag -90"}));
    // The selection is set by code while the finger is elsewhere, as when a menu takes the focus
    // during a hold.
    engine::EventSystem::current()->SetSelectedGameObject(button);
    EXPECT_EQ(Move({500.0f, 800.0f}), Calls{});
    EXPECT_EQ(Release({500.0f, 800.0f}), Calls{});
    EXPECT_TRUE(touch->isTouch);
    // The end point keeps its value from the press frame, because neither the move nor the release
    // was read.
    EXPECT_EQ(touch->TouchAfterPos, engine::Vector3(500.0f, 500.0f, 0.0f));
    engine::EventSystem::current()->SetSelectedGameObject(nullptr);
    // The lost release leaves the hold running. Once the selection is gone, the pointer's last
    // place (500, 800) is read, straight above the press: 90 - 90 = 0.
    EXPECT_EQ(Frame(), Calls{"drag 0"});
}

// Inversion turns the drag vector round before the angle is taken. A drag of (200, -200) gives -45
// - 90 = -135; turned to (-200, 200) it gives 135 - 90 = 45.
TEST_F(TouchInputManagerTest, InvertedAimReversesTheDrag) {
    struct Case {
        bool inverted;
        engine::Vector2 to;
        const char* drag;
    };
    const Case cases[] = {
        {false, {700.0f, 300.0f}, "drag -135"},  // lower right
        {true, {700.0f, 300.0f}, "drag 45"},     // aims upper left
        {true, {500.0f, 300.0f}, "drag 0"},      // dragging down aims up
        {true, {500.0f, 500.0f}, "drag -90"},    // no movement is -90 either way
    };
    for (const Case& c : cases) {
        ConfigHolder::Required().InputInvart = c.inverted;
        EXPECT_EQ(TouchInputManager::AimInvertGet(), c.inverted ? -1 : 1);
        Press({500.0f, 500.0f});
        EXPECT_EQ(Move(c.to), Calls{c.drag}) << c.inverted << " " << c.to.x << ", " << c.to.y;
        // Ends the hold, so the next case's press sets a fresh press point and the setting is not
        // changed in the middle of a gesture.
        Release(c.to);
    }
}

// The length of the drag must be greater than the margin, not equal to it: (60, -80) is exactly
// 100 long and stays inside, while (60, 0, 81) is about 100.8 and leaves. With a margin of 0 any
// real movement counts, but a zero drag still does not.
TEST_F(TouchInputManagerTest, TheDeadMarginIsLeftOnlyBeyondItsLength) {
    struct Case {
        float margin;
        engine::Vector3 drag;
        bool beyond;
    };
    const Case cases[] = {
        {0.0f, {0.0f, 0.0f, 0.0f}, false},     {0.0f, {1.0f, 0.0f, 0.0f}, true},
        {100.0f, {0.0f, 100.0f, 0.0f}, false}, {100.0f, {60.0f, -80.0f, 0.0f}, false},
        {100.0f, {0.0f, 101.0f, 0.0f}, true},  {100.0f, {60.0f, 0.0f, 80.0f}, false},
        {100.0f, {60.0f, 0.0f, 81.0f}, true},  // depth counts too
    };
    touch->TouchBeforePos = {300.0f, 300.0f, 0.0f};
    for (const Case& c : cases) {
        ConfigHolder::Required().DeadMagin = c.margin;
        // The two points are written directly and no frame is run, so the check is tested on these
        // fields and the setting alone.
        touch->TouchAfterPos = touch->TouchBeforePos + c.drag;
        EXPECT_EQ(touch->DeadMarginCheck(), c.beyond)
            << c.margin << ": " << c.drag.x << ", " << c.drag.y << ", " << c.drag.z;
    }
}

TEST_F(TouchInputManagerTest, ALaterCopyRemovesItselfAndTheFirstStays) {
    // Held through a Ref because the object is destroyed during the step; the Ref then tests
    // false, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> copy = engine::GameObject::Create("Copy");
    copy->AddComponent<TouchInputManager>();
    runtime->Step();
    EXPECT_FALSE(copy) << "the copy's object is gone";
    // Compared with the first component, since a copy that took over Instance before removing
    // itself would leave it pointing at nothing.
    EXPECT_EQ(TouchInputManager::Instance.get(), touch);
}

// Uses the touch objects as CreateTouchInput builds them, without the recording subclass, so the
// calls go through to the heroine.
class TouchInputObjectsTest : public HeroineFixture {
protected:
    void SetUp() override {
        HeroineFixture::SetUp();
        input.emplace();
        touch = &CreateTouchInput();
        runtime->Step();
        // Added after the first frame, so errors logged while the scene is being set up are not
        // counted.
        sink = engine::Log::AddSink(engine::LogLevel::Error,
                                    [this](const engine::LogLine& line) { errors.push_back(line.text); });
    }
    // The sink's lambda holds this fixture's address, so it has to be gone before the fixture is
    // destroyed.
    void TearDown() override { engine::Log::RemoveSink(sink); }

    std::optional<engine::InputSystem> input;
    TouchInputManager* touch = nullptr;
    std::vector<std::string> errors;
    int sink = 0;
};

TEST_F(TouchInputObjectsTest, APressReachesTheHeroineAndShowsTheTapEffectAtTheFinger) {
    EXPECT_EQ(touch->eventsystem.get(), engine::EventSystem::current()) << "the game manager's child";
    // Lowered first, so that the flag found raised after the step can be put down to the press.
    heroine().isAttackMode = false;
    input->PointerDown({300.0f, 400.0f});
    runtime->Step();
    EXPECT_TRUE(heroine().isAttackMode) << "her InputDown ran";
    const engine::Vector2 size = touch->TapEffectRootRect->size();
    const engine::Vector2 placed = touch->EffectImageRect->anchoredPosition();
    // The effect is placed relative to the centre of its root, so half the root's size comes off
    // the finger's position; a finger at the very centre would give (0, 0).
    EXPECT_FLOAT_EQ(placed.x, 300.0f - size.x / 2.0f);
    EXPECT_FLOAT_EQ(placed.y, 400.0f - size.y / 2.0f);
    EXPECT_TRUE(touch->imageanim->OnEffecting);
    // The effect lies right under the finger. As a raycast target it could take the pointer from
    // the widgets below it.
    EXPECT_FALSE(touch->EffectImageRect->gameObject().GetComponent<engine::Image>()->raycastTarget);
}

TEST_F(TouchInputObjectsTest, TheAimLineLiesInFrontOfTheGivenPointsInTheChosenColour) {
    engine::LineRenderer& line = *touch->LineRen;
    EXPECT_FALSE(line.enabled()) << "hidden until the heroine aims blue";
    touch->LineRenPosSet({1.0f, 2.0f, 0.0f}, {-3.0f, 4.0f, 0.5f});
    // Both points are moved 9 units along z and keep their own depth: 0 becomes -9 and 0.5 becomes
    // -8.5.
    EXPECT_EQ(line.GetPosition(0), engine::Vector3(1.0f, 2.0f, -9.0f));
    EXPECT_EQ(line.GetPosition(1), engine::Vector3(-3.0f, 4.0f, -8.5f));

    touch->LineColorSet(1);
    EXPECT_EQ(line.startColor, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(line.endColor, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Colours 0 and 1 exist. An index on either side of them leaves the line red and logs one
    // error, which makes the two counted below.
    for (int outside : {2, -1}) {
        touch->LineColorSet(outside);
        EXPECT_EQ(line.startColor, engine::Color(1.0f, 0.0f, 0.0f, 1.0f)) << outside;
    }
    EXPECT_EQ(errors.size(), 2u);
    touch->LineColorSet(0);
    EXPECT_EQ(line.endColor, engine::Color::White());
}

}  // namespace
}  // namespace game

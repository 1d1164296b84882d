// The room objects' windows open once for the object that was used, stopping time and control, and
// close once, giving both back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/run/map/ScrapObjWindow.h"
#include "game/run/map/ShopWindow.h"
#include "game/run/map/WorkBenchWindow.h"
#include "tests/game/run/map/AccessPointWindowsFixture.h"

namespace game {
namespace {

using Type = AccessObject::AccessType;

// Both tests run the same steps over three windows through their shared base, AccessPointWindow,
// so a rule that one window breaks shows up under that window's name.
class AccessPointWindowsTest : public AccessPointWindowsFixture {
protected:
    struct Case {
        std::string name;
        Type type;
        // Calls the hub's opener and returns the hub's window, whether or not this call opened it.
        // The tests call it again for a second open and go on using the first pointer.
        std::function<AccessPointWindow*(MainUI_Root&, AccessObject&)> open;
    };

    static std::vector<Case> OpenedByTheHub() {
        return {
            {"trash box", Type::TrashBox,
             [](MainUI_Root& hub, AccessObject& object) {
                 hub.TrashBoxOpen(&object);
                 return static_cast<AccessPointWindow*>(hub.scrapobjwindow.get());
             }},
            {"shop", Type::Shop,
             [](MainUI_Root& hub, AccessObject& object) {
                 hub.ShopOpen(&object);
                 return static_cast<AccessPointWindow*>(hub.shopwindow.get());
             }},
            {"workbench", Type::WorkBench,
             [](MainUI_Root& hub, AccessObject& object) {
                 hub.WorkBenchOpen(&object);
                 return static_cast<AccessPointWindow*>(hub.workbenchwindow.get());
             }},
        };
    }

    // True only when both flags are on, so a false result means at least one of them is off.
    static bool Interactive(const AccessPointWindow& window) {
        return window.canvasgroup->interactable && window.canvasgroup->blocksRaycasts;
    }
};

TEST_F(AccessPointWindowsTest, OpeningStopsPlayOnceAndClosingGivesItBackOnce) {
    for (const Case& c : OpenedByTheHub()) {
        // Two objects of the same type, so that TargetAccessObj tells which of the two opens took
        // effect.
        AccessObject& first = MakeObject(c.type);
        AccessObject& second = MakeObject(c.type);
        AccessPointWindow* window = c.open(hub(), first);
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_TRUE(window->isOpen) << c.name;
        EXPECT_TRUE(Interactive(*window)) << c.name;
        EXPECT_EQ(window->Anim->currentStateName(), "WindowOpen") << c.name;
        EXPECT_EQ(window->TargetAccessObj.get(), &first) << c.name;
        EXPECT_FLOAT_EQ(timeScale(), 0.0f) << c.name;
        EXPECT_FALSE(control()) << c.name;

        // A second open, for another object, changes nothing: not even the control it took.
        MainManager::Required().isPlayerControllEnabled = true;
        c.open(hub(), second);
        EXPECT_EQ(window->TargetAccessObj.get(), &first) << c.name;
        EXPECT_TRUE(control()) << c.name;
        // Puts control back to what an open window leaves, so that finding it on after WindowClose
        // proves that the close returned it.
        MainManager::Required().isPlayerControllEnabled = false;

        window->WindowClose();
        EXPECT_FALSE(window->isOpen) << c.name;
        EXPECT_FALSE(Interactive(*window)) << c.name;
        EXPECT_EQ(window->Anim->currentStateName(), "WindowClose") << c.name;
        EXPECT_FLOAT_EQ(timeScale(), 1.0f) << c.name;
        EXPECT_TRUE(control()) << c.name;

        // Stops time by hand: a second close that still ran its steps would set the scale back to
        // 1. The scale is shared by the whole loop, so it is restored before the next window.
        engine::Time::SetTimeScale(0.0f);
        window->WindowClose();
        EXPECT_FLOAT_EQ(timeScale(), 0.0f) << c.name << ": a second close changes nothing";
        engine::Time::SetTimeScale(1.0f);

        Frames(30);
        EXPECT_FALSE(window->gameObject().activeSelf()) << c.name << ": hidden once it has animated out";
    }
}

TEST_F(AccessPointWindowsTest, TheBackKeyAndTheCloseButtonCloseTheWindow) {
    for (const Case& c : OpenedByTheHub()) {
        AccessObject& object = MakeObject(c.type);
        AccessPointWindow* window = c.open(hub(), object);
        PressBack();
        EXPECT_FALSE(window->isOpen) << c.name;
        EXPECT_FLOAT_EQ(timeScale(), 1.0f) << c.name;
        EXPECT_TRUE(control()) << c.name;
        // Lets the close animation finish, because it ends by hiding the window and would
        // otherwise overlap with the second open.
        Frames(30);

        // The result is dropped on purpose: the checks below read the first pointer, so they also
        // need the hub to reopen the same window instance.
        c.open(hub(), object);
        ASSERT_TRUE(window->isOpen) << c.name << ": opens again once closed";
        Click(*window, "CloseButton");
        EXPECT_FALSE(window->isOpen) << c.name;
        EXPECT_TRUE(control()) << c.name;
        Frames(30);
    }
}

}  // namespace
}  // namespace game

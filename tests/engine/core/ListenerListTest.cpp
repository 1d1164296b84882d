// Listener lists: order, removal by id, changes made while a call runs, and calls bound to a target
// that stop, and leave the list, once the target is destroyed.
#include "engine/core/ListenerList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "tests/engine/core/ListeningWindow.h"

namespace engine {
namespace {

using Heard = std::vector<std::string>;

// The trailing number in each entry is the argument of the call, so "a2" means listener a heard
// the second call.
TEST(ListenerList, BareFunctionsRunInOrderAddedUntilTheirIdRemovesThem) {
    ListenerList<int> list;
    ListenerList<int> other;
    Heard heard;
    list.AddListener([&heard](int value) { heard.push_back("a" + std::to_string(value)); });
    const int b = list.AddListener([&heard](int value) { heard.push_back("b" + std::to_string(value)); });
    list.AddListener([&heard](int value) { heard.push_back("c" + std::to_string(value)); });
    // If every list counted its own ids from the same start, this one could equal the id of
    // listener a, and removing it from list would drop a.
    const int foreign = other.AddListener([](int) {});
    EXPECT_NE(b, 0);

    list.Invoke(1);
    list.RemoveListener(b);
    // Removing an id that is already gone must change nothing, so the count stays at 2.
    list.RemoveListener(b);
    list.RemoveListener(foreign);  // an id of another list removes nothing here
    list.Invoke(2);

    EXPECT_EQ(heard, (Heard{"a1", "b1", "c1", "a2", "c2"}));
    EXPECT_EQ(list.listenerCount(), 2);
    EXPECT_EQ(other.listenerCount(), 1);
}

TEST(ListenerList, ChangesMadeDuringACallTakeEffectFromTheNextCall) {
    ListenerList<> list;
    Heard heard;
    // Both ids live outside the listeners, which capture them by reference: a listener is built
    // before AddListener returns its id, but reads it only when it runs.
    int removedLater = 0;
    int removesItself = 0;
    bool changed = false;
    list.AddListener([&] {
        heard.push_back("first");
        // Without the flag the second call would add another "joined" listener.
        if (!changed) {
            changed = true;
            list.AddListener([&heard] { heard.push_back("joined"); });
            list.RemoveListener(removedLater);
        }
    });
    removesItself = list.AddListener([&] {
        heard.push_back("once");
        list.RemoveListener(removesItself);
    });
    removedLater = list.AddListener([&heard] { heard.push_back("removed before its turn"); });

    list.Invoke();
    // Three listeners were added, one joined and two were removed during the call: 3 + 1 - 2 = 2.
    EXPECT_EQ(list.listenerCount(), 2);
    list.Invoke();

    EXPECT_EQ(heard, (Heard{"first", "once", "first", "joined"}));
}

TEST(ListenerList, RemovingAllDuringACallStopsTheRestAndWhatJoined) {
    ListenerList<> list;
    Heard heard;
    list.AddListener([&] {
        heard.push_back("first");
        // Added before the removal, so the removal must drop this waiting listener too, although
        // it has not yet had a turn.
        list.AddListener([&heard] { heard.push_back("joined"); });
        list.RemoveAllListeners();
    });
    list.AddListener([&heard] { heard.push_back("second"); });

    list.Invoke();
    list.Invoke();

    EXPECT_EQ(heard, (Heard{"first"}));
    EXPECT_EQ(list.listenerCount(), 0);
}

// The inner call must leave the list as the outer one walks it: changes settle when the outer ends.
TEST(ListenerList, ANestedCallSettlesOnlyWhenTheOutermostEnds) {
    ListenerList<> list;
    Heard heard;
    bool nested = false;
    int second = 0;
    list.AddListener([&] {
        heard.push_back("first");
        if (!nested) {
            nested = true;
            // The inner call runs "first" and "second", and "second" removes itself and adds
            // "joined". Back in the outer call, "second" is skipped as removed and "joined" still
            // waits, so both changes show only in the next call.
            list.Invoke();
        }
    });
    second = list.AddListener([&] {
        heard.push_back("second");
        list.RemoveListener(second);
        list.AddListener([&heard] { heard.push_back("joined"); });
    });

    list.Invoke();
    list.Invoke();

    EXPECT_EQ(heard, (Heard{"first", "first", "second", "first", "joined"}));
}

class BoundListenerTest : public ::testing::Test {
protected:
    void CloseAndEndFrame(ListeningWindow* window) {
        Destroy(&window->gameObject());
        // Step has to follow Destroy: until the frame ends the target is alive and would still be
        // called.
        runtime.Step();
    }

    // Members are initialised in this order, so the runtime exists before Open creates a game
    // object.
    Runtime runtime;
    int calls = 0;
    ListeningWindow* window = ListeningWindow::Open(calls);
};

TEST_F(BoundListenerTest, AMemberOrCallableBoundToADestroyedTargetIsSkippedAndDropped) {
    using Bind = int (*)(ListenerList<>&, ListeningWindow*);
    // Captureless lambdas convert to a plain function pointer, so one body tests both overloads.
    // The second callable holds the raw pointer itself; the separate target argument is what ties
    // it to the object's life.
    const Bind binds[] = {
        [](ListenerList<>& list, ListeningWindow* target) {
            return list.AddListener(target, &ListeningWindow::OnEvent);
        },
        [](ListenerList<>& list, ListeningWindow* target) {
            return list.AddListener(target, [target] { target->OnEvent(); });
        },
    };
    for (Bind bind : binds) {
        calls = 0;
        ListeningWindow* target = ListeningWindow::Open(calls);
        ListenerList<> list;
        int bare = 0;
        bind(list, target);
        list.AddListener([&bare] { ++bare; });

        list.Invoke();
        Destroy(&target->gameObject());
        list.Invoke();  // destruction takes effect at the end of the frame
        runtime.Step();
        // The dead listener is still counted after the frame ends; the next Invoke skips and drops
        // it.
        EXPECT_EQ(list.listenerCount(), 2);
        list.Invoke();
        list.Invoke();

        // Of the four calls, the bound listener is reached by the two before the frame ends and
        // the bare one by all four.
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(bare, 4);
        EXPECT_EQ(list.listenerCount(), 1);
    }
}

TEST_F(BoundListenerTest, AMemberTakesTheListsArgumentsAndItsIdRemovesIt) {
    ListenerList<const std::string&, const std::string&> list;
    const int id = list.AddListener(window, &ListeningWindow::OnSaved);
    list.Invoke("file", "key");
    list.RemoveListener(id);
    list.Invoke("file", "key");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.listenerCount(), 0);
}

TEST_F(BoundListenerTest, ATargetDestroyedDuringACallIsNotReachedLaterInIt) {
    ListenerList<> list;
    // The window dies inside the call, so its life has to be checked right before each turn, not
    // once at the start. Invoke runs only once here, as a second run would pass the destroyed
    // window to Destroy.
    list.AddListener([this] { CloseAndEndFrame(window); });
    list.AddListener(window, &ListeningWindow::OnEvent);
    list.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list.listenerCount(), 1);
}

}  // namespace
}  // namespace engine

// The runtime's frame hooks: what joins or leaves while hooks run, and hooks bound to a component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "tests/engine/core/ListeningWindow.h"

namespace engine {
namespace {

using Heard = std::vector<std::string>;

// A hook added to the running kind joins after its pass; one added to a later kind runs in the same
// frame; one removed before its turn is not called.
TEST(FrameHook, HooksAddedOrRemovedWhileHooksRunTakeEffectAfterThePass) {
    Runtime runtime;
    Heard heard;
    int removed = 0;
    bool changed = false;
    runtime.AddFrameHook(FrameHook::Input, [&] {
        heard.push_back("input");
        if (!changed) {
            changed = true;
            runtime.AddFrameHook(FrameHook::Input, [&heard] { heard.push_back("joined input"); });
            runtime.AddFrameHook(FrameHook::EndOfFrame, [&heard] { heard.push_back("end of frame"); });
            runtime.RemoveFrameHook(removed);
        }
    });
    removed = runtime.AddFrameHook(FrameHook::Input, [&heard] { heard.push_back("removed"); });

    runtime.RunFrames(2);

    EXPECT_EQ(heard, (Heard{"input", "end of frame", "input", "joined input", "end of frame"}));
}

TEST(FrameHook, AHookBoundToADestroyedComponentIsNeverCalledAgain) {
    Runtime runtime;
    int calls = 0;
    int bare = 0;
    ListeningWindow* window = ListeningWindow::Open(calls);
    runtime.AddFrameHook(FrameHook::AfterUpdate, window, &ListeningWindow::OnEvent);
    runtime.AddFrameHook(FrameHook::AfterUpdate, [&bare] { ++bare; });
    runtime.Step();
    Destroy(&window->gameObject());
    runtime.Step();  // the window still lives until this frame's end
    runtime.RunFrames(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(bare, 5);
}

}  // namespace
}  // namespace engine

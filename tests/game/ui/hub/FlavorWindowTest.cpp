#include "game/ui/hub/FlavorWindow.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace game {
namespace {

TEST(FlavorWindow, TheTipsOneRunLeftAreGoneInTheNext) {
    {
        engine::Runtime first;
        FlavorWindow::TipsList.push_back("tip");
    }
    engine::Runtime second;
    EXPECT_TRUE(FlavorWindow::TipsList.empty());
}

}  // namespace
}  // namespace game

#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Layer names are set up before a run and kept through it; only a reset of the whole process drops them.
TEST(LayerMaskNames, ANewRuntimeKeepsThemAndAProcessResetRestoresTheDefaults) {
    {
        Runtime first;
        ASSERT_TRUE(LayerMask::SetLayerName(11, "Shield"));
        ASSERT_TRUE(LayerMask::SetLayerName(LayerMask::kGroundLayer, "Floor"));
    }
    {
        Runtime second;
        EXPECT_EQ(LayerMask::NameToLayer("Shield"), 11);
        EXPECT_EQ(LayerMask::NameToLayer("Floor"), 8);
    }
    ProcessState::ResetAll();
    EXPECT_EQ(LayerMask::NameToLayer("Shield"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Floor"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), LayerMask::kEnemyLayer);
}

}  // namespace
}  // namespace engine

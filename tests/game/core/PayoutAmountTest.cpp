// A computed reward becomes a whole amount within [0, int maximum], on both edges of the range.
#include "game/core/PayoutAmount.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(PayoutAmountTest, RewardsAreRoundedDownAndKeptWithinTheIntRange) {
    struct Case {
        double reward;
        int amount;
    };
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.0, 0},
        {0.99, 0},
        {1.0, 1},
        {44.9, 44},
        {2147483646.9, 2147483646},
        {2147483647.0, kIntMax},
        {2147483647.5, kIntMax},
        // The float nearest the int maximum is 2^31, one past it.
        {static_cast<double>(static_cast<float>(kIntMax)), kIntMax},
        {1e30, kIntMax},
        {kInfinity, kIntMax},
        {-0.5, 0},
        {-2147483649.0, 0},
        {-kInfinity, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        EXPECT_EQ(PayoutAmount(c.reward), c.amount);
    }
}

}  // namespace
}  // namespace game

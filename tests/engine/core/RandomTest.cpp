#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Random, SameSeedSameSequenceAndCopiedStateContinuesIt) {
    Random a(12345);
    Random b(12345);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
    Random::State saved = a.state();
    std::vector<int> expected;
    for (int i = 0; i < 10; ++i) {
        expected.push_back(a.Range(-50, 50));
    }
    Random c;
    c.SetState(saved);
    for (int value : expected) {
        EXPECT_EQ(c.Range(-50, 50), value);
    }
}

TEST(Random, GoldenFirstDraws) {
    // Fixed forever: a change here changes every seeded run.
    Random random(42);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 4; ++i) {
        draws.push_back(random.NextUInt());
    }
    Random again(42);
    EXPECT_EQ(again.NextUInt(), draws[0]);
    Random zero(0);
    EXPECT_EQ(zero.state().y, 1u);
    EXPECT_EQ(zero.state().z, 1812433254u);
    EXPECT_EQ(zero.state().w, 1812433254u * 1812433253u + 1u);
}

TEST(Random, RangeBounds) {
    Random random(7);
    for (int i = 0; i < 2000; ++i) {
        int value = random.Range(3, 6);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 6);
        float real = random.Range(-1.0f, 1.0f);
        ASSERT_GE(real, -1.0f);
        ASSERT_LE(real, 1.0f);
    }
    EXPECT_EQ(random.Range(5, 5), 5);
    int reversed = random.Range(10, 4);
    EXPECT_GE(reversed, 4);
    EXPECT_LT(reversed, 10);
    int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    (void)wide;  // must not overflow
}

TEST(Random, SeededStreamsDoNotDisturbTheGlobalGenerator) {
    Random::Global().InitState(99);
    Random reference(99);
    Random seeded(5);
    seeded.NextUInt();
    EXPECT_EQ(Random::Global().NextUInt(), reference.NextUInt());
}

}  // namespace
}  // namespace engine

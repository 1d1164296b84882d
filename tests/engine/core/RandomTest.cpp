/*
 * Pins the generator's exact output, its range rules and its independence from the global stream.
 * Golden tables fix the seeded state, raw draws and mapped integers, so a change to any step of
 * the algorithm shows up; the other tests check bounds and the copying of state.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Random, SameSeedSameSequenceAndCopiedStateContinuesIt) {
    Random a(12345);
    Random b(12345);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
    // A copy taken after 100 draws: a moves on below while saved stays, so c can repeat the same
    // ten values.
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
    // Fixed forever: a change here changes every seeded run. Worked out by hand from the algorithm
    // documented in Random.h, apart from this code.
    struct Case {
        int32_t seed;
        Random::State seeded;
        std::array<uint32_t, 4> draws;
    };
    // The seed's bits become the first state word, so -1 gives 0xFFFFFFFF. For seed 0 that word is
    // 0, which makes the first draw w ^ (w >> 19): 0x714ACB3F ^ 0xE29 = 0x714AC516 = 1900725526.
    const Case cases[] = {
        {0, {0x0u, 0x1u, 0x6C078966u, 0x714ACB3Fu}, {1900725526u, 1900725046u, 559298752u, 107093222u}},
        {42,
         {0x2Au, 0xB93C8A93u, 0x49105700u, 0xF3015301u},
         {4076870683u, 2922739962u, 1700172395u, 2620808347u}},
        {-1,
         {0xFFFFFFFFu, 0x93F8769Cu, 0x66C4478Du, 0x0695AFA2u},
         {110471304u, 1451848272u, 305508131u, 3111582328u}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Random random(c.seed);
        EXPECT_EQ(random.state(), c.seeded);
        std::array<uint32_t, 4> draws{};
        for (uint32_t& draw : draws) {
            draw = random.NextUInt();
        }
        EXPECT_EQ(draws, c.draws);
    }
}

TEST(Random, GoldenRangesOfSeed42) {
    // The first four steps of seed 42 (above) mapped by each rule of Random.h.
    struct Case {
        const char* name;
        int minimum;
        int maximum;
        std::array<int, 4> expected;
    };
    // Each value is the lower bound plus the draw modulo the span. The first draw, 4076870683,
    // gives 683 for span 1000, -50 + 83 = 33 for span 100, and 4 + 1 = 5 for the swapped bounds
    // with span 6.
    const Case cases[] = {
        {"ascending", 0, 1000, {683, 962, 395, 347}},
        {"negative minimum", -50, 50, {33, 12, 45, -3}},
        {"swapped bounds exclude the first", 10, 4, {5, 4, 9, 5}},
        {"the whole int range",
         std::numeric_limits<int>::min(),
         std::numeric_limits<int>::max(),
         {1929387035, 775256314, -447311253, 473324699}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random random(42);
        std::array<int, 4> drawn{};
        for (int& value : drawn) {
            value = random.Range(c.minimum, c.maximum);
        }
        EXPECT_EQ(drawn, c.expected);
    }
    // A fresh generator, so this is again the first draw. The divisor is 2^23 - 1, which lets 23
    // set bits give exactly 1.
    Random random(42);
    EXPECT_EQ(random.value(), 7195.0f / 8388607.0f);  // the low 23 bits of 4076870683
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
    // Equal bounds leave a span of 0, which must return the bound and not reach a remainder by
    // zero.
    EXPECT_EQ(random.Range(5, 5), 5);
    int reversed = random.Range(10, 4);
    EXPECT_GE(reversed, 4);
    EXPECT_LT(reversed, 10);
    // This span is 2^32 - 1, more than a signed int can hold.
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

TEST(Random, ValueReachesBothEndsOfItsClosedRange) {
    // States whose next step has low 23 bits all clear or all set: t = 0, so the new w is
    // w ^ (w >> 19), which for 0x7FFFF0 is 0x7FFFFF.
    struct Case {
        const char* name;
        Random::State state;
        float value;
        float range;  // Range(-2, 3)
    };
    // In the highest case 0x7FFFF0 >> 19 is 0xF, which fills the four clear low bits.
    const Case cases[] = {
        {"lowest", {0u, 0u, 0u, 0u}, 0.0f, -2.0f},
        {"highest", {0u, 0u, 0u, 0x7FFFF0u}, 1.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random random;
        random.SetState(c.state);
        EXPECT_EQ(random.value(), c.value);
        // Reading value() advanced the generator, so the state is set again to give Range the same
        // step.
        random.SetState(c.state);
        EXPECT_EQ(random.Range(-2.0f, 3.0f), c.range);
    }
}

}  // namespace
}  // namespace engine

// A random stream draws from its own state only: seeding and drawing leave the global generator and
// every other stream where they were. The golden values are worked out from the generator's documented
// algorithm, apart from this code.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Random.h"
#include "game/core/RandomManager.h"

namespace game {
namespace {

using State = engine::Random::State;

TEST(RandomManagerTest, SeedingAndDrawingGiveTheGoldenStatesAndDraws) {
    RandomManager stream(12345);
    EXPECT_EQ(stream.state, (State{0x3039u, 0x7770877Eu, 0x3459E2B7u, 0x28CB6134u}));
    std::array<int, 4> drawn{};
    for (int& value : drawn) {
        value = stream.Range(0, 1000);
    }
    EXPECT_EQ(drawn, (std::array<int, 4>{716, 756, 199, 970}));
    EXPECT_EQ(stream.state, (State{0x294B1DECu, 0xDAF324CCu, 0x2144297Fu, 0x52F52EA2u}));

    stream.setSeed(-7);
    EXPECT_EQ(stream.state, (State{0xFFFFFFF9u, 0x0BCB3E3Eu, 0x4730BC77u, 0x865709F4u}));
}

TEST(RandomManagerTest, StreamsAreIndependentOfEachOtherAndOfTheGlobalGenerator) {
    const State globalBefore = engine::Random::Global().state();
    RandomManager first(12345);
    RandomManager second(12345);
    const State seeded = second.state;
    EXPECT_EQ(first.Range(0, 1000), 716);
    EXPECT_EQ(second.state, seeded);
    EXPECT_EQ(second.Range(0, 1000), 716);
    EXPECT_EQ(engine::Random::Global().state(), globalBefore);
}

}  // namespace
}  // namespace game

// A random stream draws from its own state only: seeding and drawing leave the global generator and
// every other stream where they were.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/RandomManager.h"

namespace game {
namespace {

TEST(RandomManagerTest, StreamsAreIndependentOfEachOtherAndOfTheGlobalGenerator) {
    engine::Random::State globalBefore = engine::Random::Global().state();
    RandomManager first(12345);
    RandomManager second(12345);
    EXPECT_EQ(first.state, engine::Random(12345).state());

    int drawn = first.Range(0, 1000);
    engine::Random reference(12345);
    EXPECT_EQ(drawn, reference.Range(0, 1000));
    EXPECT_EQ(first.state, reference.state());
    EXPECT_EQ(second.state, engine::Random(12345).state());
    EXPECT_EQ(second.Range(0, 1000), drawn);

    second.setSeed(-7);
    EXPECT_EQ(second.state, engine::Random(-7).state());
    EXPECT_EQ(engine::Random::Global().state(), globalBefore);
}

}  // namespace
}  // namespace game

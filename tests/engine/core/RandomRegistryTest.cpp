#include "engine/core/RandomRegistry.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// A stream whose owner never removed it must not make the next run's digest differ.
TEST(RandomRegistry, AStreamLeftByOneRunIsNotInTheNextRunsDigest) {
    uint64_t clean = 0;
    {
        Runtime fresh;
        clean = RandomRegistry::Digest();
    }
    {
        Runtime leaky;
        RandomRegistry::Add("Leftover", [] { return Random(7).state(); });
        ASSERT_NE(RandomRegistry::Digest(), clean);
    }
    Runtime next;
    EXPECT_EQ(RandomRegistry::Digest(), clean);
}

}  // namespace
}  // namespace engine

/*
 * Checks where engine objects land in memory and when the arena turns to the heap. Some tests
 * create objects with new and look at their addresses; others drive an ObjectArena of their own
 * and count heap allocations around its calls. The layout tests share a fixture that skips them in
 * builds where objects do not use the arena.
 */
#include "engine/core/ObjectArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/CacheLine.h"
#include "engine/core/Object.h"
#include "tests/engine/core/AllocationCounter.h"

namespace engine {
namespace {

using detail::ObjectArena;

struct SmallObject : Object {
    int value = 0;
};

struct alignas(kCacheLineBytes) TwoLineObject : Object {
    // With 64-byte lines, 100 bytes of payload already need a second line, which puts this type in
    // another block size than SmallObject.
    char bytes[100] = {};
};

struct alignas(128) WideAlignedObject : Object {
    int value = 0;
};

uintptr_t AddressOf(const void* memory) {
    return reinterpret_cast<uintptr_t>(memory);
}

// Where objects take their own heap blocks, only their own alignment holds.
TEST(ObjectArena, ObjectsStartOnCacheLinesWhateverTheirAlignment) {
    const auto small = std::make_unique<SmallObject>();
    const auto lines = std::make_unique<TwoLineObject>();
    const auto wide = std::make_unique<WideAlignedObject>();
    EXPECT_EQ(AddressOf(small.get()) % (detail::kObjectsInArena ? kCacheLineBytes : alignof(SmallObject)),
              0u);
    EXPECT_EQ(AddressOf(lines.get()) % kCacheLineBytes, 0u);
    EXPECT_EQ(AddressOf(wide.get()) % 128, 0u);
}

class ObjectArenaLayout : public ::testing::Test {
protected:
    void SetUp() override {
        if (!detail::kObjectsInArena) {
            GTEST_SKIP() << "objects take their own heap blocks in this build";
        }
    }
};

// Deleting through the base class must hand the block back under the dynamic type's size.
TEST_F(ObjectArenaLayout, AFreedObjectsBlockGoesToTheNextObjectOfItsSize) {
    Object* first = new SmallObject();
    const uintptr_t firstAddress = AddressOf(first);
    delete first;
    // Allocated between the delete and the next SmallObject, to show that a larger object does not
    // take the freed block.
    const std::unique_ptr<Object> larger(new TwoLineObject());
    const std::unique_ptr<Object> again(new SmallObject());
    EXPECT_NE(AddressOf(larger.get()), firstAddress);
    EXPECT_EQ(AddressOf(again.get()), firstAddress);
}

TEST_F(ObjectArenaLayout, BlocksFollowOneAnotherInWholeLines) {
    ObjectArena arena;
    const uintptr_t first = AddressOf(arena.Allocate(1, 16));
    // One byte more than a line rounds up to two lines, so the third block starts two lines after
    // this one.
    const uintptr_t second = AddressOf(arena.Allocate(kCacheLineBytes + 1, kCacheLineBytes));
    const uintptr_t third = AddressOf(arena.Allocate(kCacheLineBytes, kCacheLineBytes));
    EXPECT_EQ(first % kCacheLineBytes, 0u);
    EXPECT_EQ(second, first + kCacheLineBytes);
    EXPECT_EQ(third, second + 2 * kCacheLineBytes);
}

// The arena's first block takes its first chunk, so only what comes after is counted.
TEST_F(ObjectArenaLayout, OnlyBlocksUpToTheLargestAtCacheLineAlignmentStayInTheArena) {
    struct Case {
        size_t size;
        size_t alignment;
        int64_t heapAllocations;
    };
    // The cases come in pairs on either side of a limit: one byte too many, or an alignment above
    // a line, sends the block to the heap.
    const Case cases[] = {
        {ObjectArena::kLargestBlock, kCacheLineBytes, 0},
        {ObjectArena::kLargestBlock + 1, kCacheLineBytes, 1},
        {kCacheLineBytes, kCacheLineBytes, 0},
        {kCacheLineBytes, 2 * kCacheLineBytes, 1},
    };
    for (const Case& test : cases) {
        ObjectArena arena;
        arena.Allocate(1, kCacheLineBytes);
        const AllocationCounter counter;
        void* memory = arena.Allocate(test.size, test.alignment);
        EXPECT_EQ(counter.count(), test.heapAllocations) << test.size << " bytes at " << test.alignment;
        EXPECT_EQ(AddressOf(memory) % test.alignment, 0u);
        // Size and alignment decided where the block came from, so Free gets the same pair as
        // Allocate.
        arena.Free(memory, test.size, test.alignment);
    }
}

// A chunk's first line links it to the others, so it holds one block fewer than its lines.
TEST_F(ObjectArenaLayout, AChunkFullOfBlocksIsFollowedByANewOne) {
    ObjectArena arena;
    // For example, a 4096-byte chunk with 64-byte lines would hold 4096 / 64 - 1 = 63 blocks.
    constexpr size_t kBlocksPerChunk = ObjectArena::kChunkBytes / kCacheLineBytes - 1;
    std::vector<uintptr_t> blocks;
    // Reserved before the counter starts, so that growth of the vector is not counted as the
    // arena's.
    blocks.reserve(kBlocksPerChunk);
    const AllocationCounter counter;
    for (size_t block = 0; block < kBlocksPerChunk; ++block) {
        blocks.push_back(AddressOf(arena.Allocate(kCacheLineBytes, kCacheLineBytes)));
    }
    EXPECT_EQ(counter.count(), 1);
    const uintptr_t next = AddressOf(arena.Allocate(kCacheLineBytes, kCacheLineBytes));
    EXPECT_EQ(counter.count(), 2);
    EXPECT_EQ(blocks.back(), blocks.front() + (kBlocksPerChunk - 1) * kCacheLineBytes);
    // Even if the new chunk lay right behind the old one, its link line would come between the two
    // blocks.
    EXPECT_NE(next, blocks.back() + kCacheLineBytes);
}

}  // namespace
}  // namespace engine

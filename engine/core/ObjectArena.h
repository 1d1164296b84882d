// Where game objects and components live. They are laid out on cache lines, one after another in the
// order they are made, in large chunks: a frame pass walks thousands of them, and objects made
// together (the parts of one instance) are then read together, where the heap's aligned blocks would
// put a gap and a header between any two. A freed block is kept for the next object of its size, so
// an arena hands its chunks back only when it goes. Objects are made and destroyed on the main thread
// only, so the arena takes no lock.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/CacheLine.h"

// Under AddressSanitizer every object takes its own heap block, so that the sanitizer still catches a
// read past one object or of a destroyed one.
#if defined(__SANITIZE_ADDRESS__)
#define SELKA_OBJECTS_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SELKA_OBJECTS_ON_HEAP 1
#endif
#endif

namespace engine::detail {

#ifdef SELKA_OBJECTS_ON_HEAP
inline constexpr bool kObjectsInArena = false;
#else
inline constexpr bool kObjectsInArena = true;
#endif

class ObjectArena {
public:
    static constexpr size_t kChunkBytes = size_t{1} << 20;
    // Blocks are whole cache lines; a larger alignment or a block of more than this comes from the heap.
    static constexpr size_t kLargestBlock = 4096;

    ObjectArena() = default;
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;
    ~ObjectArena();

    // The one every Object comes from. It is never destroyed: objects may still go during teardown.
    static ObjectArena& Objects();

    void* Allocate(size_t size, size_t alignment);
    void Free(void* memory, size_t size, size_t alignment);

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    // The first line of every chunk, linking the chunks for the arena's end.
    struct ChunkHeader {
        ChunkHeader* previous;
    };
    static constexpr size_t kSizeClasses = kLargestBlock / kCacheLineBytes + 1;

    static bool Fits(size_t size, size_t alignment);
    static size_t SizeClassOf(size_t size);
    std::byte* TakeFromChunk(size_t bytes);

    std::array<FreeBlock*, kSizeClasses> freeBlocks{};
    ChunkHeader* lastChunk = nullptr;
    std::byte* unused = nullptr;  // the last chunk's part that no block has taken yet
    std::byte* chunkEnd = nullptr;
};

}  // namespace engine::detail

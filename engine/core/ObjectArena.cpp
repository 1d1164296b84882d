// A freed block holds the link to the next free one of its size.
#include "engine/core/ObjectArena.h"

#include <new>

namespace engine::detail {

ObjectArena::~ObjectArena() {
    // Freed blocks are pieces of these chunks, so releasing the chunks covers them too. Blocks
    // that went to the heap are not tracked here and need their own Free.
    while (lastChunk != nullptr) {
        ChunkHeader* chunk = lastChunk;
        // Read before the delete, because the header lies inside the chunk being released.
        lastChunk = chunk->previous;
        ::operator delete (chunk, std::align_val_t{kCacheLineBytes});
    }
}

ObjectArena& ObjectArena::Objects() {
    static ObjectArena* const objects = new ObjectArena();
    return *objects;
}

bool ObjectArena::Fits(size_t size, size_t alignment) {
    return kObjectsInArena && size <= kLargestBlock && alignment <= kCacheLineBytes;
}

// Rounds up to whole cache lines: with 64-byte lines, 64 bytes give class 1 and 65 give class 2.
size_t ObjectArena::SizeClassOf(size_t size) {
    return (size + kCacheLineBytes - 1) / kCacheLineBytes;
}

// What is left of a chunk too short for a block stays unused: less than one block per chunk.
std::byte* ObjectArena::TakeFromChunk(size_t bytes) {
    // Both pointers start null, so the first request finds zero bytes left and makes a chunk.
    if (static_cast<size_t>(chunkEnd - unused) < bytes) {
        void* chunk = ::operator new (kChunkBytes, std::align_val_t{kCacheLineBytes});
        lastChunk = new (chunk) ChunkHeader{lastChunk};
        // The header takes a full line so that every block after it starts on a line boundary.
        unused = static_cast<std::byte*>(chunk) + kCacheLineBytes;
        chunkEnd = static_cast<std::byte*>(chunk) + kChunkBytes;
    }
    std::byte* block = unused;
    unused += bytes;
    return block;
}

void* ObjectArena::Allocate(size_t size, size_t alignment) {
    if (!Fits(size, alignment)) {
        return ::operator new (size, std::align_val_t{alignment});
    }
    const size_t sizeClass = SizeClassOf(size);
    if (FreeBlock* block = freeBlocks[sizeClass]) {
        freeBlocks[sizeClass] = block->next;
        return block;
    }
    return TakeFromChunk(sizeClass * kCacheLineBytes);
}

// Size and alignment must match the Allocate call: they alone pick heap or free list.
void ObjectArena::Free(void* memory, size_t size, size_t alignment) {
    if (!Fits(size, alignment)) {
        ::operator delete (memory, std::align_val_t{alignment});
        return;
    }
    const size_t sizeClass = SizeClassOf(size);
    freeBlocks[sizeClass] = new (memory) FreeBlock{freeBlocks[sizeClass]};
}

}  // namespace engine::detail

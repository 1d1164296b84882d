// The replacements of every throwing, non-throwing, sized, aligned and array form of the global
// allocation functions, over malloc, aligned_alloc and free.
#include "tests/engine/core/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace engine {
namespace {

// Each thread counts its own allocations, so other threads do not disturb a measurement and no
// lock is needed. The constant initial value matters too: operator new can run before main, when
// dynamic initialisation may not have happened yet.
thread_local int64_t allocationsOnThisThread = 0;

// A request for 0 bytes becomes 1, because malloc(0) may return null and OrThrow would take that
// for exhausted memory. The attempt is counted even when malloc fails.
void* Allocate(std::size_t size) noexcept {
    ++allocationsOnThisThread;
    return std::malloc(size == 0 ? 1 : size);
}

// Rounds the size up to a multiple of the alignment: 20 bytes at 16 give (20 + 15) / 16 x 16 = 32.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    ++allocationsOnThisThread;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc takes only whole multiples of the alignment, and at least one.
    const std::size_t rounded = (size == 0 ? align : (size + align - 1) / align * align);
    return std::aligned_alloc(align, rounded);
}

// Turns the null of the noexcept allocators into the exception that the throwing forms of operator
// new must raise.
void* OrThrow(void* memory) {
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

}  // namespace

// Remembers the thread's running total, which is never reset, so counters can be nested.
AllocationCounter::AllocationCounter() : start(allocationsOnThisThread) {}

// Allocations since construction; frees are not subtracted. Has to be called on the thread that
// built the counter, as another thread's total has no relation to start.
int64_t AllocationCounter::count() const {
    return allocationsOnThisThread - start;
}

}  // namespace engine

void* operator new(std::size_t size) {
    return engine::OrThrow(engine::Allocate(size));
}
void* operator new[](std::size_t size) {
    return engine::OrThrow(engine::Allocate(size));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return engine::OrThrow(engine::AllocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return engine::OrThrow(engine::AllocateAligned(size, alignment));
}
// The non-throwing forms skip OrThrow and hand null to the caller.
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return engine::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return engine::AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return engine::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return engine::Allocate(size);
}
// free ignores null, as deleting a null pointer requires.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
// Memory from aligned_alloc is released by plain free, so the aligned forms need no bookkeeping of
// their own.
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
// The non-throwing delete forms are called when a constructor throws inside a matching
// non-throwing new expression.
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}

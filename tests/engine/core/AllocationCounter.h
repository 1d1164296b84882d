// Counts the heap allocations made on this thread while a counter is alive. The program's global
// operator new is replaced (AllocationCounter.cpp, linked into the tests and the frame benchmark) by one
// that only adds to a per-thread count before it forwards to malloc, so the rest of the program runs as
// before; the engine's I/O workers allocate on their own threads and are not counted.
#pragma once

#include <cstdint>

namespace engine {

class AllocationCounter {
public:
    AllocationCounter();
    int64_t count() const;

private:
    int64_t start;
};

}  // namespace engine

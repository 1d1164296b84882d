// The routine chains that wait on one clock. A timed queue is a min-heap on the clock value at which
// the waits end, so a pass pops only the chains that are due, however many wait; a polled queue (the
// conditions, the end of the frame) hands all of its chains to every pass of its phase. Entries carry
// what the heap and the pass's ordering compare, so neither reads the chains themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

struct RoutineChain;

// A chain as it was when it began to wait. A chain that has stopped waiting since (resumed, stopped, or
// released and reused) carries another ticket: its old entry is stale and is skipped.
struct WakeEntry {
    double wakeAt;
    uint64_t id;  // the chain's start order
    uint64_t ticket;
    RoutineChain* chain;
};

class WakeQueue {
public:
    using Clock = double (*)();

    // Without a clock the queue is polled: every entry is due in every pass.
    explicit WakeQueue(Clock clock = nullptr) : now(clock) {}
    WakeQueue(const WakeQueue&) = delete;
    WakeQueue& operator=(const WakeQueue&) = delete;

    // The chain waits here until its wait's wakeAt, on this queue's clock.
    void Push(RoutineChain& chain);
    // Moves the entries that are due to the end of `out`, in no particular order.
    void TakeDue(std::vector<WakeEntry>& out);
    // A chain that waited here stopped waiting without being taken; its entry is left behind, stale,
    // and the stale ones are swept out once they are as many as the rest.
    void Abandon();

private:
    void SweepStale();

    Clock now;
    std::vector<WakeEntry> entries;  // a heap on wakeAt when the queue has a clock
    size_t stale = 0;                // at most this many entries are stale
};

}  // namespace engine::detail

// Chains are pooled by the scheduler and never freed while it lives, so a stale entry's chain can still
// be read to tell that the entry is stale.
#include "engine/core/WakeQueue.h"

#include <algorithm>

#include "engine/core/RoutineScheduler.h"

namespace engine::detail {
namespace {

// std::push_heap and pop_heap build a max-heap: the comparison is reversed for the earliest wake first.
// Equal wakes come out in start order, which spares the pass its sort in the common case of many
// chains that began the same wait together.
constexpr auto WakesLater = [](const WakeEntry& a, const WakeEntry& b) {
    return a.wakeAt != b.wakeAt ? a.wakeAt > b.wakeAt : a.id > b.id;
};

constexpr auto IsStale = [](const WakeEntry& entry) { return entry.ticket != entry.chain->ticket; };

}  // namespace

void WakeQueue::Push(RoutineChain& chain) {
    entries.push_back({chain.wait.wakeAt, chain.id, chain.ticket, &chain});
    if (now != nullptr) {
        std::push_heap(entries.begin(), entries.end(), WakesLater);
    }
}

void WakeQueue::TakeDue(std::vector<WakeEntry>& out) {
    if (now == nullptr) {
        out.insert(out.end(), entries.begin(), entries.end());
        entries.clear();
        stale = 0;
        return;
    }
    const double clock = now();
    while (!entries.empty() && entries.front().wakeAt <= clock) {
        std::pop_heap(entries.begin(), entries.end(), WakesLater);
        out.push_back(entries.back());
        entries.pop_back();
    }
}

void WakeQueue::Abandon() {
    if (++stale * 2 > entries.size()) {
        SweepStale();
    }
}

void WakeQueue::SweepStale() {
    std::erase_if(entries, IsStale);
    if (now != nullptr) {
        std::make_heap(entries.begin(), entries.end(), WakesLater);
    }
    stale = 0;
}

}  // namespace engine::detail

// Intrusive links from a behaviour to the routine chains that must end with it. A link sits in at most
// one list and knows it, so linking and unlinking allocate nothing and cost O(1), and ending every chain
// of a behaviour is linear in their number.
#pragma once

namespace engine::detail {

struct RoutineChain;
struct RoutineLinkList;

struct RoutineLink {
    RoutineChain* chain = nullptr;
    RoutineLinkList* list = nullptr;  // null while unlinked
    RoutineLink* previous = nullptr;
    RoutineLink* next = nullptr;

    RoutineLink() = default;
    RoutineLink(const RoutineLink&) = delete;
    RoutineLink& operator=(const RoutineLink&) = delete;
    ~RoutineLink() { Unlink(); }

    void Unlink();
};

struct RoutineLinkList {
    RoutineLink* first = nullptr;

    RoutineLinkList() = default;
    RoutineLinkList(const RoutineLinkList&) = delete;
    RoutineLinkList& operator=(const RoutineLinkList&) = delete;
    ~RoutineLinkList() { DetachAll(); }

    void Add(RoutineLink& link, RoutineChain& chain);
    // Leaves every link unlinked, without touching their chains: the list itself is going away.
    void DetachAll();
};

inline void RoutineLink::Unlink() {
    if (list == nullptr) {
        return;
    }
    (previous != nullptr ? previous->next : list->first) = next;
    if (next != nullptr) {
        next->previous = previous;
    }
    list = nullptr;
    previous = next = nullptr;
}

inline void RoutineLinkList::Add(RoutineLink& link, RoutineChain& chain) {
    link.Unlink();
    link.chain = &chain;
    link.list = this;
    link.next = first;
    if (first != nullptr) {
        first->previous = &link;
    }
    first = &link;
}

inline void RoutineLinkList::DetachAll() {
    while (first != nullptr) {
        first->Unlink();
    }
}

}  // namespace engine::detail

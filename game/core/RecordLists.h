// List helpers shared by the records: padding to a length and writes that never reach past a list.
#pragma once

#include <vector>

namespace game {

// Appends copies of filler until the list has length entries; a longer list is kept as it is.
template <class T>
void PadList(std::vector<T>& list, int length, const T& filler = T{}) {
    if (length > 0 && list.size() < static_cast<size_t>(length)) {
        list.resize(static_cast<size_t>(length), filler);
    }
}

// The entry at index, or fallback when the list does not reach it.
inline int EntryOr(const std::vector<int>& list, int index, int fallback = 0) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : fallback;
}

// Sets the entry at index; an index past the list is ignored.
inline void SetEntry(std::vector<int>& list, int index, int value) {
    if (index >= 0 && static_cast<size_t>(index) < list.size()) {
        list[static_cast<size_t>(index)] = value;
    }
}

}  // namespace game

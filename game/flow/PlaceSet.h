// Places in a list, one bit each, with a second level of one bit per non-empty word, so that the lowest
// one is found in a few steps however long the list grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class PlaceSet {
public:
    // Places at or past the new size leave the set.
    void Resize(size_t places);
    void Insert(size_t place);
    void Erase(size_t place);
    // Every place from `first` to the end.
    void InsertFrom(size_t first);
    // The lowest place in the set, or the set's size when it is empty.
    size_t Lowest() const;

private:
    size_t size = 0;
    std::vector<uint64_t> words;
    std::vector<uint64_t> nonEmptyWords;
};

}  // namespace game

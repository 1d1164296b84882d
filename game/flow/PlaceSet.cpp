/*
 * Keeps two bit levels in step: Insert sets a place's bit and its word's summary bit, Erase clears
 * the summary bit only once the word is zero, and Lowest relies on that to skip empty words.
 */
#include "game/flow/PlaceSet.h"

#include <bit>

namespace game {

namespace {

constexpr size_t kWordBits = 64;

size_t WordsFor(size_t bits) {
    return (bits + kWordBits - 1) / kWordBits;
}

uint64_t BitOf(size_t place) {
    return uint64_t{1} << (place % kWordBits);
}

}  // namespace

void PlaceSet::Resize(size_t places) {
    // Leaving places are erased one by one, because those sharing the last kept word would
    // otherwise survive the shrink and be found by Lowest.
    for (size_t place = places; place < size; ++place) {
        Erase(place);
    }
    size = places;
    words.resize(WordsFor(places), 0);
    nonEmptyWords.resize(WordsFor(words.size()), 0);
}

void PlaceSet::Insert(size_t place) {
    const size_t word = place / kWordBits;
    words[word] |= BitOf(place);
    nonEmptyWords[word / kWordBits] |= BitOf(word);
}

void PlaceSet::Erase(size_t place) {
    const size_t word = place / kWordBits;
    words[word] &= ~BitOf(place);
    if (words[word] == 0) {
        nonEmptyWords[word / kWordBits] &= ~BitOf(word);
    }
}

void PlaceSet::InsertFrom(size_t first) {
    for (size_t place = first; place < size; ++place) {
        Insert(place);
    }
}

size_t PlaceSet::Lowest() const {
    for (size_t top = 0; top < nonEmptyWords.size(); ++top) {
        if (nonEmptyWords[top] != 0) {
            // Place 130 is bit 2 of word 2: 0 * 64 + 2 picks the word, then 2 * 64 + 2 gives 130.
            const size_t word = top * kWordBits + static_cast<size_t>(std::countr_zero(nonEmptyWords[top]));
            return word * kWordBits + static_cast<size_t>(std::countr_zero(words[word]));
        }
    }
    return size;
}

}  // namespace game

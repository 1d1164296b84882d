// A continuation byte has the bit pattern 10xxxxxx; every other byte starts a character.
#include "engine/ui/Utf8.h"

namespace engine::Utf8 {

// Everything here rests on one test of a byte's top two bits: counting adds up the starting bytes,
// while cutting and erasing use them as the only places where text may be split.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
}

int CodePointCount(std::string_view text) {
    int count = 0;
    for (char byte : text) {
        count += StartsCharacter(byte) ? 1 : 0;
    }
    return count;
}

std::string Truncate(std::string_view text, int maxCodePoints) {
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes leave seen alone, so the cut falls where the first surplus character
        // starts: with a limit of 2, "aéb" is cut at i = 3, after both bytes of é.
        if (StartsCharacter(text[i]) && seen++ == maxCodePoints) {
            return std::string(text.substr(0, i));
        }
    }
    return std::string(text);
}

void EraseLast(std::string& text) {
    while (!text.empty()) {
        bool wasStart = StartsCharacter(text.back());
        text.pop_back();
        if (wasStart) {
            return;
        }
    }
}

}  // namespace engine::Utf8

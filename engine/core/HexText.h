// Bytes as lower-case hexadecimal text, two digits a byte: the form of drawn ids and keys.
#pragma once

#include <span>
#include <string>

namespace engine {

inline std::string HexText(std::span<const unsigned char> bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

}  // namespace engine

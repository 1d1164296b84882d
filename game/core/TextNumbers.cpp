// Locale-free number texts through std::to_chars.
#include "game/core/TextNumbers.h"

#include <array>
#include <charconv>

namespace game {

namespace {

// General format switches to an exponent once the value needs more integer digits than this:
// 1234567 stays "1234567", 10000000 becomes "1e+07".
constexpr int kDecimalSignificantDigits = 7;

}  // namespace

// The longest int text, "-2147483648", has 11 characters, so the conversion cannot run out of the
// 16-character buffer and result.ec is not checked.
std::string IntegerText(int value) {
    std::array<char, 16> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string DecimalText(float value) {
    std::array<char, 32> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::general, kDecimalSignificantDigits);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace game

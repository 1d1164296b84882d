// The known keys: the back key, the modifiers and editing keys the development builds use, digits and
// letters. The desktop window maps its key codes onto these names.
#include "engine/input/KeyNames.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 13> kNamedKeys = {
    "escape",    "left shift", "right shift", "left ctrl", "right ctrl", "space", "return",
    "backspace", "tab",        "up",          "down",      "left",       "right"};

bool IsSingleDigitOrLetter(std::string_view name) {
    return name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])) != 0;
}

}  // namespace

std::optional<std::string> FindKeyName(std::string_view name) {
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    bool named = std::find(kNamedKeys.begin(), kNamedKeys.end(), lowered) != kNamedKeys.end();
    if (named || IsSingleDigitOrLetter(lowered)) {
        return lowered;
    }
    return std::nullopt;
}

std::optional<std::string> CanonicalKeyName(std::string_view name) {
    std::optional<std::string> key = FindKeyName(name);
    if (!key) {
        Log::Error("Input: no key is named \"" + std::string(name) + "\"");
    }
    return key;
}

}  // namespace engine

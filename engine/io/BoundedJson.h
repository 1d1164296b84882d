// Parsing of JSON from files and answers the game did not write itself. nlohmann's parser is
// iterative, but copying, dumping and reading a value into a record recurse once per level, so a
// file nested tens of thousands of levels deep would overflow the stack long after it parsed. Every
// structure the game stores or reads is shallow; anything deeper is refused as damaged input.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/io/IoStatus.h"

namespace engine {

inline constexpr int kMaxJsonDepth = 64;

// What becomes of an object that names a key twice: the parser keeps the last value, which silently
// drops the others; where every value must count, the text is refused instead.
enum class RepeatedKeys { LastWins, Refused };

// Nesting counts arrays and objects: "[]" and "{}" are depth 1, "[[]]" depth 2. A failure for text that is
// not one JSON value, or that nests deeper than kMaxJsonDepth, or that repeats a key where refused (the
// failure then names the key).
IoResult<nlohmann::json> ParseBoundedJson(std::string_view text,
                                          RepeatedKeys repeatedKeys = RepeatedKeys::LastWins);

}  // namespace engine

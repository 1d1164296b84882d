// The names by which keys are fed and queried ("escape", "left shift", "1", "a"). One spelling per key:
// a name is normalised to lower case, and anything outside the known set is refused with a log line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The canonical name of a key, or nothing when the name names no key this engine knows; for callers
// that report the refusal themselves.
std::optional<std::string> FindKeyName(std::string_view name);

// The same, with a log line for a name that names no key.
std::optional<std::string> CanonicalKeyName(std::string_view name);

}  // namespace engine

// The size of the data cache's line on the machines the game runs on. Frame passes walk thousands of
// objects, each far from the last; what a pass reads of one object costs one miss per line it spans.
#pragma once

#include <cstddef>

namespace engine {

inline constexpr size_t kCacheLineBytes = 64;

}  // namespace engine

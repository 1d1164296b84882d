// The element colours that waves, traps and gimmicks read from the palette. Element ids come from
// content and from callers, so an id past either end of a table takes the nearest entry rather than
// reading outside it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/math/Color.h"

namespace game {

template <size_t N>
constexpr engine::Color ElementColor(const std::array<engine::Color, N>& table, int element) {
    return table[static_cast<size_t>(std::clamp(element, 0, static_cast<int>(N) - 1))];
}

}  // namespace game

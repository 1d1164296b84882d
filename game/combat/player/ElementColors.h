// An element's entry of one of the palette's per-element colour lists; an element past the list's
// end reads as white, so a stray element number never reads outside it.
#pragma once

#include <array>
#include <cstddef>

#include "engine/math/Color.h"

namespace game {

template <size_t N>
engine::Color ElementColor(const std::array<engine::Color, N>& list, int element) {
    return element >= 0 && static_cast<size_t>(element) < N ? list[static_cast<size_t>(element)]
                                                            : engine::Color::White();
}

}  // namespace game

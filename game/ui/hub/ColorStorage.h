// The game's fixed colour palette: constants from program start, never written. Lists are indexed by
// element (0 red, 1 blue, 2 green, 3 magenta, 4 violet, 5 orange for explosions), item kind or rarity.
#pragma once

#include <array>

#include "engine/math/Color.h"

namespace game {

class ColorStorage {
public:
    using Color = engine::Color;

    // Transparent white: the target of fade-outs and the frame of items without a category.
    static constexpr Color ElaseColor{1, 1, 1, 0};
    static constexpr Color PinkColor{1, 0, 1, 1};

    // By element: telegraph rings, element explosions, gun gimmicks.
    static constexpr std::array<Color, 5> Element_ColorList_1 = {
        {{1, 0, 0, 1}, {0.2f, 0.2f, 1, 1}, {0, 1, 0, 1}, {1, 0.2f, 1, 1}, {0.2f, 0.1f, 0.75f, 1}}};
    // By item type 0 red gun, 1 blue gun, 2 charm, 3 chip.
    static constexpr std::array<Color, 4> ItemCategoryColorList = {
        {{1, 0, 0, 1}, {0.2f, 0.2f, 1, 1}, {1, 0.2f, 1, 1}, {0, 1, 0, 1}}};
    // By element: start and end colours of trails; the end is always fully transparent.
    static constexpr std::array<Color, 5> ElementTrail_StartColor = {{{1, 0.45f, 0.45f, 1},
                                                                      {0.45f, 0.45f, 1, 1},
                                                                      {0.3f, 1, 0.4f, 1},
                                                                      {1, 0.2f, 1, 1},
                                                                      {0.2f, 0.1f, 0.75f, 1}}};
    static constexpr std::array<Color, 5> ElementTrail_EndColor = {
        {{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 1, 0}, {0.2f, 0.1f, 0.75f, 0}}};
    // By element, with 5 orange: particle bursts, explosions and impact effects.
    static constexpr std::array<Color, 6> Element_ExplosionColorList_1 = {{{1, 0.1f, 0.1f, 1},
                                                                           {0.4f, 0.4f, 1, 1},
                                                                           {0.4f, 1, 0.4f, 1},
                                                                           {1, 0.4f, 1, 1},
                                                                           {0.4f, 0.3f, 1, 1},
                                                                           {1, 0.55f, 0.3f, 1}}};
    // By item kind 0 red gun, 1 blue gun, 2 charm, 3 chip, 4 companion status: icon and window frames.
    static constexpr std::array<Color, 5> ItemImageColor = {
        {{1, 0.2f, 0.2f, 1}, {0.3f, 0.3f, 1, 1}, {1, 0.4f, 1, 1}, {0, 1, 0, 1}, {0.2f, 0.2f, 0.2f, 1}}};
    // By rarity 0 to 8: only tier 1 tints the rarity frame.
    static constexpr std::array<Color, 9> RarityColor = {{{1, 1, 1, 1},
                                                          {1, 0.65f, 0, 1},
                                                          {1, 1, 1, 1},
                                                          {1, 1, 1, 1},
                                                          {1, 1, 1, 1},
                                                          {1, 1, 1, 1},
                                                          {1, 1, 1, 1},
                                                          {1, 1, 1, 1},
                                                          {1, 1, 1, 1}}};
};

}  // namespace game

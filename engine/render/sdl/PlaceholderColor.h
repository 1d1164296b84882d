// Until real pictures exist, a sprite is drawn as a shape in a colour of its own: a light hue picked
// from its name, the same on every run, so that different sprites stay apart on screen.
#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Opaque, every channel at least kPlaceholderFloor so that the sprite's own colour still shows
// through the product. An empty name is white.
inline constexpr float kPlaceholderFloor = 0.45f;
Color PlaceholderColor(std::string_view spriteName);

// The placeholder colour times the colour the sprite is drawn with, channel by channel.
Color TintedPlaceholder(std::string_view spriteName, Color color);

}  // namespace engine

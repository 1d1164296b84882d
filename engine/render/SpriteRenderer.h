// Draws one sprite, named by its id, over a rectangle of `size` world units centred on its object and
// scaled and turned with it.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::string sprite;  // empty: nothing is drawn
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    Vector2 size = Vector2::One();

    SELKA_FIELDS(sprite, flipX, flipY)

    // The world rectangle that holds the drawn sprite, turned with its object.
    ViewRect bounds() const;
    // Enabled, in an active object, and overlapping what the main camera sees.
    bool isVisible() const;
};

}  // namespace engine

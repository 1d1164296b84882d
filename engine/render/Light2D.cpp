// The light follows its object; it keeps no position of its own.
#include "engine/render/Light2D.h"

#include "engine/core/GameObject.h"

namespace engine {

Vector2 Light2D::position() const {
    return transform().position();
}

}  // namespace engine

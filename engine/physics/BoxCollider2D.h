// A rectangle of a given full size around the offset, turned and scaled with its object.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return sizeValue; }
    void SetSize(Vector2 size);

protected:
    void BuildWorldPieces(std::vector<detail::ConvexShape>& out) const override;

private:
    Vector2 sizeValue{1.0f, 1.0f};
};

}  // namespace engine

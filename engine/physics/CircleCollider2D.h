// A disk around the offset; its radius grows with the larger of its object's two scale factors.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radiusValue; }
    void SetRadius(float radius);

protected:
    void BuildWorldPieces(std::vector<detail::ConvexShape>& out) const override;

private:
    float radiusValue = 0.5f;
};

}  // namespace engine

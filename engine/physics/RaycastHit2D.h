// One result of a cast: what was met, where, facing which way, and how far along the cast. A hit is
// read in the frame it was made; anything kept longer is held through a Ref of its collider.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;   // on the collider's surface; the cast's origin when it started inside
    Vector2 normal;  // out of the surface; against the cast's direction when it started inside
    float distance = 0.0f;
    float fraction = 0.0f;  // distance over the cast's length; 0 for a cast of length zero

    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine

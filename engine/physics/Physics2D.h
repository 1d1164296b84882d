// The queries the game finds its hits with. Each sees only colliders enabled on active objects on the
// layers of its mask, triggers included. Casts report every collider at most once, all-hits lists
// sorted by distance; a cast that starts touching or inside a collider hits it at distance 0 with
// the normal against the direction, and a cast of length zero is an overlap test at its origin.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr Vector2 kGravity{0.0f, -9.81f};

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance,
                                LayerMask layerMask = LayerMask::Everything());
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                LayerMask layerMask = LayerMask::Everything());
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, LayerMask layerMask = LayerMask::Everything());
    static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end,
                                                 LayerMask layerMask = LayerMask::Everything());

    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   LayerMask layerMask = LayerMask::Everything());
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance,
                                                   LayerMask layerMask = LayerMask::Everything());
    // Fills `hits` (cleared first) without allocating once it has grown: for many casts per step.
    static void CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                              LayerMask layerMask, std::vector<RaycastHit2D>& hits);

    // `size` is the box's full size, `angle` its counter-clockwise turn in degrees.
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                LayerMask layerMask = LayerMask::Everything());
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance,
                                                LayerMask layerMask = LayerMask::Everything());

    // The first collider in the order colliders entered the world, or null.
    static Collider2D* OverlapPoint(Vector2 point, LayerMask layerMask = LayerMask::Everything());
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    LayerMask layerMask = LayerMask::Everything());
    static Collider2D* OverlapCircle(Vector2 center, float radius,
                                     LayerMask layerMask = LayerMask::Everything());
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     LayerMask layerMask = LayerMask::Everything());
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle,
                                  LayerMask layerMask = LayerMask::Everything());
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  LayerMask layerMask = LayerMask::Everything());

    // Brings every collider up to its Transform now. Queries need no call: the first of each frame
    // and fixed step syncs the whole world, later ones the colliders moved by code since.
    static void SyncTransforms();
};

}  // namespace engine

// The shape an object occupies for queries and for the bodies the world simulates. A collider is in
// the world exactly while it is enabled on an active object; its pieces follow its Transform.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/physics/detail/ConvexShape.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
namespace detail {
class PhysicsWorld;
class QueryGrid;
}

class Collider2D : public Behaviour {
public:
    Vector2 offset() const { return offsetValue; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return triggerFlag; }
    void SetTrigger(bool isTrigger);
    // The body this collider moves with, when its object has one.
    Rigidbody2D* attachedRigidbody() const;

    // The convex pieces in world space as of the last transform sync.
    const std::vector<detail::ConvexShape>& worldPieces() const { return pieces; }

    ~Collider2D() override;

protected:
    Collider2D() = default;

    void OnEnable() override;
    void OnDisable() override;

    // Appends the collider's convex pieces in world space for its Transform as it stands now.
    virtual void BuildWorldPieces(std::vector<detail::ConvexShape>& out) const = 0;
    // Subclasses call this after any change of their geometry.
    void ShapeChanged();

    Vector2 WorldPoint(Vector2 localPoint) const;

private:
    friend class detail::PhysicsWorld;
    friend class detail::QueryGrid;

    // What a fixture's user data points at: the piece of this collider the fixture stands for.
    struct PieceTag {
        Collider2D* collider;
        int piece;
    };

    Vector2 offsetValue;
    bool triggerFlag = false;

    std::vector<detail::ConvexShape> pieces;
    b2Body* body = nullptr;  // the attached rigidbody's, or one of its own (static)
    bool ownsBody = false;
    std::vector<b2Fixture*> fixtures;
    std::vector<PieceTag> pieceTags;  // one per piece, in piece order
    Vector2 syncedPosition;
    float syncedRotation = 0.0f;
    Vector2 syncedScale;
    bool registered = false;
    bool syncQueued = false;    // moved by code since the world last looked
    bool syncsAlways = false;   // a synced value is NaN, unequal to itself: every sync takes it as moved
    uint64_t registration = 0;  // order of entry into the world, the tie-break of equal results
    std::vector<uint32_t> gridSlots;  // its pieces' entries in the queries' grid
};

}  // namespace engine

// The one Box2D world behind the facade: it holds a fixture for every collider in the world, simulates
// the rigidbodies in fixed steps hooked into the runtime, and finds query candidates by bounds. Before
// a query sees them, the colliders' pieces match their Transforms as of the current frame or step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/ConvexShape.h"
#include "engine/physics/detail/QueryGrid.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

namespace detail {

class PhysicsWorld {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    static PhysicsWorld& Instance();

    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    // Rebuilds a collider's pieces and fixtures after its geometry or flags changed.
    void Rebuild(Collider2D& collider);

    void Register(Rigidbody2D& rigidbody);
    void Unregister(Rigidbody2D& rigidbody);
    // Pushes type, mass and rotation lock to the body.
    void ApplySettings(Rigidbody2D& rigidbody);

    // Brings every collider and body up to its Transform (moved by code since the last look).
    void SyncTransforms();
    // Queries call this first: the whole world once per frame and per fixed step, and in between
    // the colliders whose Transforms code has moved since. Most queries find nothing to do, and
    // learn that here without a call.
    void SyncIfStale() {
        if (syncedFrame != clock.frameCount || syncedFixedStep != clock.fixedStepCount || !moved.empty()) {
            SyncStale();
        }
    }
    // One fixed step of the simulation, then the Transforms of the moved bodies.
    void Step(float seconds);

    // The pieces in the world the swept box may reach, grouped by collider in the order the colliders
    // entered the world, and by piece within each.
    const std::vector<Candidate>& Candidates(const BoxSweep& sweep) {
        queryGrid.Collect(sweep, candidates);
        return candidates;
    }
    // The most results one query can have: one per collider in the world.
    size_t ColliderCount() const { return colliders.size(); }
    // The order in which the collider entered the world: the tie-break of equal query results.
    static uint64_t RegistrationOf(const Collider2D& collider);

private:
    PhysicsWorld();
    struct HookToken;

    void EnsureHooked();
    static void OnTransformChanged(Transform& changed);
    void QueueMoved(const GameObject& object);
    void SyncStale();
    void SyncMoved();
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void BuildFixtures(Collider2D& collider);
    void SyncCollider(Collider2D& collider, bool force);
    void SyncRigidbody(Rigidbody2D& rigidbody);
    void WriteBack(Rigidbody2D& rigidbody);
    void ReattachColliders(Rigidbody2D& rigidbody);

    std::unique_ptr<b2World> world;
    std::vector<Collider2D*> colliders;
    std::vector<Rigidbody2D*> rigidbodies;
    // Queries find their candidates here rather than in Box2D's tree, whose walk cost more than the
    // exact tests it feeds; it holds the same pieces, kept in step wherever they are rebuilt.
    QueryGrid queryGrid;
    std::vector<Candidate> candidates;
    std::vector<Ref<Collider2D>> moved;
    uint64_t nextRegistration = 1;
    bool hooked = false;
    int syncedFrame = -1;
    int64_t syncedFixedStep = -1;
    const TimeState& clock = TimeClock();
};

}  // namespace detail
}  // namespace engine

// Fixtures live in their body's frame: moving a collider by code moves its body (or, on a
// rigidbody, the rigidbody's body), and only a change of size or scale rebuilds its fixtures.
#include "engine/physics/detail/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {
namespace {

// Mirrors colliders and rigidbodies into a Box2D world and keeps both in line with the Transforms.
// A Transform change queues the colliders it moves, and SyncStale or the fixed step carries the
// new poses into bodies, pieces and the query grid. A collider sits on a static body of its own or
// shares its rigidbody's body, and changes over when that rigidbody enters or leaves the world.
// The synced and written poses record what was last carried over, so an unchanged pose costs a
// comparison.
b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}

// Box2D welds corners closer than its slop and cannot hold slivers; such a piece enters the
// simulation as its bounding box instead (queries still use the exact piece).
bool FitsBox2DPolygon(const std::array<b2Vec2, ConvexShape::kMaxVertices>& corners, int count) {
    float twiceArea = 0.0f;
    for (int i = 0; i < count; ++i) {
        const b2Vec2& a = corners[i];
        const b2Vec2& b = corners[(i + 1) % count];
        if ((b - a).Length() < b2_linearSlop) {
            return false;
        }
        twiceArea += b2Cross(a, b);
    }
    // The sum is positive for counter-clockwise corners, an order b2MulT keeps because it just
    // moves and turns them. Collinear or clockwise corners fail here.
    return twiceArea > b2_linearSlop * b2_linearSlop;
}

b2PolygonShape PolygonFor(const ConvexShape& piece, const b2Transform& frame) {
    std::array<b2Vec2, ConvexShape::kMaxVertices> corners;
    for (int i = 0; i < piece.count; ++i) {
        // World corners go into the body's frame: with the body at (5, 0) and no rotation, the
        // corner (6, 1) becomes (1, 1).
        corners[i] = b2MulT(frame, ToB2(piece.vertices[i]));
    }
    b2PolygonShape polygon;
    if (FitsBox2DPolygon(corners, piece.count)) {
        polygon.Set(corners.data(), piece.count);
        return polygon;
    }
    b2Vec2 low = corners[0];
    b2Vec2 high = corners[0];
    for (int i = 1; i < piece.count; ++i) {
        low = b2Min(low, corners[i]);
        high = b2Max(high, corners[i]);
    }
    // The floor gives a flat piece some thickness; corners that share one y would otherwise make a
    // box of zero height.
    b2Vec2 half = b2Max(0.5f * (high - low), b2Vec2(b2_linearSlop, b2_linearSlop));
    polygon.SetAsBox(half.x, half.y, 0.5f * (low + high), 0.0f);
    return polygon;
}

b2Fixture* CreateFixture(b2Body& body, const ConvexShape& piece, bool isTrigger, const void* tag) {
    b2FixtureDef definition;
    definition.density = 1.0f;
    definition.isSensor = isTrigger;
    // The fixture stores just the address, so the tag must stay in place for as long as the
    // fixture exists.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(tag);
    const b2Transform& frame = body.GetTransform();
    if (piece.count >= 3) {
        b2PolygonShape polygon = PolygonFor(piece, frame);
        // Box2D clones the shape inside CreateFixture, so a local is enough here.
        definition.shape = &polygon;
        return body.CreateFixture(&definition);
    }
    // A segment whose ends coincide has no length for an edge and falls through to a small circle
    // at that point.
    if (piece.count == 2 && !(piece.vertices[0] == piece.vertices[1])) {
        b2EdgeShape edge;
        edge.SetTwoSided(b2MulT(frame, ToB2(piece.vertices[0])), b2MulT(frame, ToB2(piece.vertices[1])));
        definition.shape = &edge;
        return body.CreateFixture(&definition);
    }
    b2CircleShape circle;
    circle.m_p = b2MulT(frame, ToB2(piece.vertices[0]));
    circle.m_radius = std::max(piece.radius, b2_linearSlop);
    definition.shape = &circle;
    return body.CreateFixture(&definition);
}

}  // namespace

// Lives inside the runtime's fixed-step hook; when the runtime goes, so does the hook, and the world
// learns that the next runtime needs a new one.
struct PhysicsWorld::HookToken {
    PhysicsWorld* owner;
    ~HookToken() {
        owner->hooked = false;
        owner->syncedFrame = -1;
        owner->syncedFixedStep = -1;
    }
};

PhysicsWorld::PhysicsWorld() : world(std::make_unique<b2World>(ToB2(Physics2D::kGravity))) {
    Transform::SetChangeObserver(&PhysicsWorld::OnTransformChanged);
}

// The transform tells only of changes to objects that hold colliders or carry children.
void PhysicsWorld::OnTransformChanged(Transform& changed) {
    PhysicsWorld& physics = Instance();
    if (!physics.colliders.empty()) {
        physics.QueueMoved(changed.gameObject());
    }
}

// Runs on every transform change, so it walks the tree without building lists.
void PhysicsWorld::QueueMoved(const GameObject& object) {
    // The count of registered colliders spares other objects the scan of their components.
    // Children are visited either way, since a parent's move carries them along.
    if (object.worldColliders > 0) {
        for (const auto& component : object.components()) {
            auto* collider = dynamic_cast<Collider2D*>(component.get());
            if (collider != nullptr && collider->registered && !collider->syncQueued) {
                collider->syncQueued = true;
                // Held as a Ref because the collider may be gone before the queue is worked off;
                // SyncMoved skips an entry that yields null.
                moved.emplace_back(collider);
            }
        }
    }
    for (const GameObject* child : object.children()) {
        QueueMoved(*child);
    }
}

void PhysicsWorld::SyncMoved() {
    for (const Ref<Collider2D>& reference : moved) {
        Collider2D* collider = reference.get();
        if (collider == nullptr || !collider->syncQueued) {
            continue;
        }
        collider->syncQueued = false;
        // SyncCollider does not move a shared body, so the rigidbody has to. When several
        // colliders share it, later calls find the written pose equal and return.
        if (Rigidbody2D* rigidbody = collider->attachedRigidbody()) {
            SyncRigidbody(*rigidbody);
        }
        SyncCollider(*collider, false);
    }
    moved.clear();
}

// Each runtime starts from an empty world, so that its registration order and Box2D's own state do not
// depend on what ran before. The holder is never destroyed, so that colliders outliving the last
// runtime can still leave the world.
PhysicsWorld& PhysicsWorld::Instance() {
    static auto& world = *new ProcessLocal<std::unique_ptr<PhysicsWorld>>(
        ProcessState::Lifetime::Runtime, [] { return std::unique_ptr<PhysicsWorld>(new PhysicsWorld()); });
    return *world.Get();
}

void PhysicsWorld::EnsureHooked() {
    // Without a runtime the flag stays false, so a later registration tries again.
    if (hooked || !Runtime::Exists()) {
        return;
    }
    auto token = std::make_shared<HookToken>(HookToken{this});
    Runtime::Current().AddFrameHook(FrameHook::FixedStep,
                                    [token] { token->owner->Step(Time::fixedDeltaTime()); });
    // Must come after make_shared: the temporary HookToken passed to it is destroyed at the end of
    // that statement, and its destructor clears this flag.
    hooked = true;
}

void PhysicsWorld::Register(Collider2D& collider) {
    if (collider.registered) {
        return;
    }
    EnsureHooked();
    collider.registered = true;
    // A collider that leaves and comes back takes a new, later number instead of its old one.
    collider.registration = nextRegistration++;
    colliders.push_back(&collider);
    ++collider.gameObject().worldColliders;
    Attach(collider);
}

void PhysicsWorld::Unregister(Collider2D& collider) {
    if (!collider.registered) {
        return;
    }
    // Looked up before Detach, which clears ownsBody and with it the knowledge of whose body was
    // used.
    Rigidbody2D* rigidbody = collider.ownsBody ? nullptr : collider.attachedRigidbody();
    Detach(collider);
    std::erase(colliders, &collider);
    --collider.gameObject().worldColliders;
    collider.registered = false;
    // Destroying fixtures makes Box2D recompute the mass from those left, so the set mass is put
    // back.
    if (rigidbody != nullptr && rigidbody->body != nullptr) {
        ApplySettings(*rigidbody);
    }
}

void PhysicsWorld::Rebuild(Collider2D& collider) {
    // Forced, for changes of shape that a comparison of poses cannot see. An unregistered collider
    // needs nothing, as Attach builds it afresh on registration.
    if (collider.registered) {
        SyncCollider(collider, true);
    }
}

void PhysicsWorld::Attach(Collider2D& collider) {
    Rigidbody2D* rigidbody = collider.attachedRigidbody();
    // A rigidbody that is out of the world counts as none, so its colliders stand as static
    // obstacles meanwhile.
    if (rigidbody != nullptr && rigidbody->body != nullptr) {
        collider.body = rigidbody->body;
        collider.ownsBody = false;
    } else {
        b2BodyDef definition;
        definition.type = b2_staticBody;
        collider.body = world->CreateBody(&definition);
        collider.ownsBody = true;
    }
    SyncCollider(collider, true);
}

void PhysicsWorld::Detach(Collider2D& collider) {
    if (collider.body == nullptr) {
        return;
    }
    // Destroying an own body takes its fixtures along; a shared body stays for its other
    // colliders, so just this one's fixtures are removed.
    if (collider.ownsBody) {
        world->DestroyBody(collider.body);
    } else {
        for (b2Fixture* fixture : collider.fixtures) {
            collider.body->DestroyFixture(fixture);
        }
    }
    collider.fixtures.clear();
    // Cleared after the fixtures, which hold the addresses of these tags.
    collider.pieceTags.clear();
    collider.body = nullptr;
    collider.ownsBody = false;
    collider.pieces.clear();
    queryGrid.Remove(collider);
}

void PhysicsWorld::BuildFixtures(Collider2D& collider) {
    // The pieces stand where the Transform is now; a shared body moved by code must get there
    // first, or the fixtures would be placed against its old pose.
    if (!collider.ownsBody) {
        SyncRigidbody(*collider.attachedRigidbody());
    }
    for (b2Fixture* fixture : collider.fixtures) {
        collider.body->DestroyFixture(fixture);
    }
    collider.fixtures.clear();
    collider.pieceTags.clear();
    for (int i = 0; i < static_cast<int>(collider.pieces.size()); ++i) {
        collider.pieceTags.push_back({&collider, i});
    }
    // A second loop, because adding a tag could move the earlier ones while fixtures already point
    // at them.
    for (const Collider2D::PieceTag& tag : collider.pieceTags) {
        collider.fixtures.push_back(
            CreateFixture(*collider.body, collider.pieces[tag.piece], collider.isTrigger(), &tag));
    }
    // Box2D recomputed the mass from the fixtures' density of 1 as they came and went; this
    // restores the set mass.
    if (!collider.ownsBody) {
        ApplySettings(*collider.attachedRigidbody());
    }
}

void PhysicsWorld::SyncCollider(Collider2D& collider, bool force) {
    const Transform& transform = collider.transform();
    Vector2 position(transform.position());
    float rotation = transform.rotation();
    Vector2 scale(transform.lossyScale());
    bool turnedOrMoved = position != collider.syncedPosition || rotation != collider.syncedRotation;
    bool rescaled = scale != collider.syncedScale;
    if (!force && !turnedOrMoved && !rescaled) {
        return;
    }
    collider.syncedPosition = position;
    collider.syncedRotation = rotation;
    collider.syncedScale = scale;
    // A value that differs from itself is NaN. Such a pose looks changed on every comparison, and
    // the flag has SyncTransforms visit the collider even when nothing queued it.
    collider.syncsAlways = position != position || rotation != rotation || scale != scale;
    collider.pieces.clear();
    collider.BuildWorldPieces(collider.pieces);
    queryGrid.Place(collider, collider.registration);
    // Comes before BuildFixtures, which measures corners against the body's pose. The force case
    // covers a new body, still at the origin although the synced pose may already match.
    if (collider.ownsBody && (turnedOrMoved || force)) {
        collider.body->SetTransform(ToB2(position), rotation * Mathf::Deg2Rad);
    }
    if (force || rescaled) {
        BuildFixtures(collider);
    }
}

void PhysicsWorld::Register(Rigidbody2D& rigidbody) {
    if (rigidbody.body != nullptr) {
        return;
    }
    EnsureHooked();
    const Transform& transform = rigidbody.transform();
    b2BodyDef definition;
    definition.type = ToB2(rigidbody.type);
    definition.position = ToB2(Vector2(transform.position()));
    definition.angle = transform.rotation() * Mathf::Deg2Rad;
    definition.linearVelocity = ToB2(rigidbody.storedVelocity);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&rigidbody);
    rigidbody.body = world->CreateBody(&definition);
    // Recorded as already written, so the next SyncRigidbody sees no change until code moves the
    // object.
    rigidbody.writtenPosition = Vector2(transform.position());
    rigidbody.writtenRotation = transform.rotation();
    rigidbodies.push_back(&rigidbody);
    // Attach applies the settings again for a rigidbody with colliders; one without any gets its
    // mass and drag here.
    ApplySettings(rigidbody);
    ReattachColliders(rigidbody);
}

void PhysicsWorld::Unregister(Rigidbody2D& rigidbody) {
    if (rigidbody.body == nullptr) {
        return;
    }
    // Read while the body still exists, so that registering again resumes with this velocity.
    rigidbody.storedVelocity = rigidbody.velocity();
    // Riders are detached before the body goes, since it destroys its fixtures with it. They are
    // attached again once the pointer is null; earlier, Attach would choose the dying body.
    std::vector<Collider2D*> riders;
    for (Collider2D* collider : colliders) {
        if (collider->body == rigidbody.body) {
            riders.push_back(collider);
            Detach(*collider);
        }
    }
    world->DestroyBody(rigidbody.body);
    rigidbody.body = nullptr;
    rigidbody.pendingMove.reset();
    std::erase(rigidbodies, &rigidbody);
    for (Collider2D* collider : riders) {
        Attach(*collider);
    }
}

void PhysicsWorld::ReattachColliders(Rigidbody2D& rigidbody) {
    // Colliders registered before their rigidbody stand on static bodies of their own and move
    // over here. Detach and Attach leave the list being walked unchanged.
    for (Collider2D* collider : colliders) {
        if (&collider->gameObject() == &rigidbody.gameObject() && collider->body != rigidbody.body) {
            Detach(*collider);
            Attach(*collider);
        }
    }
}

void PhysicsWorld::ApplySettings(Rigidbody2D& rigidbody) {
    b2Body& body = *rigidbody.body;
    // Needs a body in the world. The mass comes last because a change of type or fixed rotation
    // makes Box2D recompute it.
    body.SetType(ToB2(rigidbody.type));
    body.SetGravityScale(rigidbody.gravity);
    body.SetLinearDamping(rigidbody.dragValue);
    body.SetFixedRotation(rigidbody.rotationFrozen);
    if (rigidbody.type != RigidbodyType2D::Dynamic) {
        return;
    }
    // The mass is the one set, whatever the shapes; their distribution only shapes the inertia.
    body.ResetMassData();
    b2MassData mass;
    body.GetMassData(&mass);
    if (mass.mass > 0.0f) {
        // Scales the inertia as a change of density would: a 2 x 1 box at density 1 has mass 2, so
        // a set mass of 6 triples it.
        mass.I *= rigidbody.massValue / mass.mass;
    } else {
        // Without fixtures, or with edges alone, there is no mass to scale. Zero inertia means
        // that torque does not turn the body.
        mass.center.SetZero();
        mass.I = 0.0f;
    }
    mass.mass = rigidbody.massValue;
    body.SetMassData(&mass);
}

void PhysicsWorld::SyncRigidbody(Rigidbody2D& rigidbody) {
    const Transform& transform = rigidbody.transform();
    Vector2 position(transform.position());
    float rotation = transform.rotation();
    // An exact match with what the world last wrote means that no code moved the object. Setting
    // the pose regardless would feed rounding from the degree conversion back into the body and
    // keep it from sleeping.
    if (position == rigidbody.writtenPosition && rotation == rigidbody.writtenRotation) {
        return;
    }
    rigidbody.body->SetTransform(ToB2(position), rotation * Mathf::Deg2Rad);
    rigidbody.body->SetAwake(true);
    rigidbody.writtenPosition = position;
    rigidbody.writtenRotation = rotation;
}

void PhysicsWorld::SyncTransforms() {
    // Shared bodies move first, so that colliders rebuilt below find them at their new pose.
    for (Rigidbody2D* rigidbody : rigidbodies) {
        SyncRigidbody(*rigidbody);
    }
    // Every change of a transform queues the colliders it moves, so one left out is where it was synced.
    for (Collider2D* collider : colliders) {
        if (collider->syncQueued || collider->syncsAlways) {
            collider->syncQueued = false;
            SyncCollider(*collider, false);
        }
    }
    moved.clear();
    syncedFrame = clock.frameCount;
    syncedFixedStep = clock.fixedStepCount;
}

void PhysicsWorld::SyncStale() {
    // The first call in a new frame or fixed step makes a full pass; later ones handle just what
    // has been queued since.
    if (syncedFrame != clock.frameCount || syncedFixedStep != clock.fixedStepCount) {
        SyncTransforms();
    } else if (!moved.empty()) {
        SyncMoved();
    }
}

void PhysicsWorld::Step(float seconds) {
    SyncTransforms();
    std::vector<std::pair<Rigidbody2D*, b2Vec2>> steered;
    for (Rigidbody2D* rigidbody : rigidbodies) {
        if (!rigidbody->pendingMove || rigidbody->type == RigidbodyType2D::Static) {
            continue;
        }
        b2Body& body = *rigidbody->body;
        steered.emplace_back(rigidbody, body.GetLinearVelocity());
        // The velocity that covers the distance in one step: 0.5 units in 0.02 seconds need 25
        // units per second.
        b2Vec2 wanted = (1.0f / seconds) * (ToB2(*rigidbody->pendingMove) - body.GetPosition());
        // Box2D computes (v + h * scale * g) / (1 + h * drag), solved here for v. With h 0.02,
        // drag 1, scale 1 and g -10, a wanted 25 upwards becomes 1.02 * 25 + 0.2 = 25.7, which the
        // step brings back to 25.
        if (rigidbody->type == RigidbodyType2D::Dynamic) {
            // Undo in advance what gravity and drag will do to the velocity within this step.
            wanted = (1.0f + seconds * rigidbody->dragValue) * wanted -
                     (seconds * rigidbody->gravity) * world->GetGravity();
        }
        body.SetLinearVelocity(wanted);
        body.SetAwake(true);
    }
    world->Step(seconds, kVelocityIterations, kPositionIterations);
    for (auto& [rigidbody, velocityBefore] : steered) {
        // The velocity from before the move returns, so the body does not coast on; what contacts
        // did to its speed in this step is dropped too.
        rigidbody->body->SetLinearVelocity(velocityBefore);
        rigidbody->pendingMove.reset();
    }
    for (Rigidbody2D* rigidbody : rigidbodies) {
        WriteBack(*rigidbody);
    }
    // WriteBack has moved the Transforms, so colliders need their pieces and grid entries at the
    // new poses. The rigidbodies themselves match their written poses and are left alone.
    SyncTransforms();
}

void PhysicsWorld::WriteBack(Rigidbody2D& rigidbody) {
    if (rigidbody.type == RigidbodyType2D::Static) {
        return;
    }
    Transform& transform = rigidbody.transform();
    b2Vec2 position = rigidbody.body->GetPosition();
    transform.SetPosition(Vector3(position.x, position.y, transform.position().z));
    // With rotation frozen, the Transform keeps its own value instead of one rounded through
    // radians.
    if (!rigidbody.rotationFrozen) {
        transform.SetRotation(rigidbody.body->GetAngle() / Mathf::Deg2Rad);
    }
    // Read back from the Transform, which may have rounded the values, because SyncRigidbody
    // compares exactly.
    rigidbody.writtenPosition = Vector2(transform.position());
    rigidbody.writtenRotation = transform.rotation();
}

uint64_t PhysicsWorld::RegistrationOf(const Collider2D& collider) {
    return collider.registration;
}

}  // namespace engine::detail

// Every setter updates the stored value and, while the body is in the world, the body itself.
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

// Keeps a body's settings while no Box2D body exists and passes them on while one does. Enabling
// registers with the PhysicsWorld, which creates the body; disabling or destruction unregisters
// and drops it. Gravity, drag and velocity go straight to the body, while type, mass and frozen
// rotation go through ApplySettings, because Box2D recomputes the mass on a change of type or
// fixed rotation.
Rigidbody2D::~Rigidbody2D() {
    detail::PhysicsWorld::Instance().Unregister(*this);
}

void Rigidbody2D::OnEnable() {
    detail::PhysicsWorld::Instance().Register(*this);
}

void Rigidbody2D::OnDisable() {
    detail::PhysicsWorld::Instance().Unregister(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D bodyType) {
    type = bodyType;
    if (body != nullptr) {
        detail::PhysicsWorld::Instance().ApplySettings(*this);
    }
}

Vector2 Rigidbody2D::velocity() const {
    if (body == nullptr) {
        return storedVelocity;
    }
    b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    storedVelocity = velocity;
    if (body != nullptr) {
        body->SetLinearVelocity({velocity.x, velocity.y});
        body->SetAwake(true);
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravity = scale;
    if (body != nullptr) {
        body->SetGravityScale(scale);
        // Box2D does not integrate a sleeping body, so without this a resting one would ignore its
        // new scale.
        body->SetAwake(true);
    }
}

bool Rigidbody2D::SetMass(float mass) {
    // Written as a negation so that NaN is refused too; mass <= 0 would let it through.
    if (!(mass > 0.0f)) {
        Log::Error("Rigidbody2D on '" + name() + "': mass must be above zero");
        return false;
    }
    massValue = mass;
    if (body != nullptr) {
        detail::PhysicsWorld::Instance().ApplySettings(*this);
    }
    return true;
}

void Rigidbody2D::SetDrag(float drag) {
    dragValue = drag;
    if (body != nullptr) {
        body->SetLinearDamping(drag);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    rotationFrozen = freeze;
    if (body != nullptr) {
        detail::PhysicsWorld::Instance().ApplySettings(*this);
    }
}

Vector2 Rigidbody2D::position() const {
    if (body == nullptr) {
        return Vector2(transform().position());
    }
    b2Vec2 p = body->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Unlike a velocity, a force given without a body is not kept for later.
    if (body == nullptr || type != RigidbodyType2D::Dynamic) {
        return;
    }
    if (mode == ForceMode2D::Force) {
        body->ApplyForceToCenter({force.x, force.y}, true);
    } else {
        body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    }
}

void Rigidbody2D::MovePosition(Vector2 position) {
    // Step turns this into a velocity; a second call before then replaces the first target.
    pendingMove = position;
}

}  // namespace engine

// Entry into and exit from the world follow the enabled state; geometry changes reach the world at once.
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
    detail::PhysicsWorld::Instance().Unregister(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    offsetValue = offset;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool isTrigger) {
    triggerFlag = isTrigger;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

void Collider2D::OnEnable() {
    detail::PhysicsWorld::Instance().Register(*this);
}

void Collider2D::OnDisable() {
    detail::PhysicsWorld::Instance().Unregister(*this);
}

void Collider2D::ShapeChanged() {
    detail::PhysicsWorld::Instance().Rebuild(*this);
}

Vector2 Collider2D::WorldPoint(Vector2 localPoint) const {
    return Vector2(transform().TransformPoint(Vector3(offsetValue + localPoint)));
}

}  // namespace engine

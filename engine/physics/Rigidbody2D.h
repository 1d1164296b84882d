// A body the world simulates in fixed steps (gravity, velocity, forces, contacts) and whose pose it
// writes back to the object's Transform after each step. Settings made while the body is out of the
// world are kept and applied when it enters.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

class b2Body;

namespace engine {

namespace detail {
class PhysicsWorld;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: the velocity changes by force / mass x the fixed step, in the next step.
// Impulse: the velocity changes by force / mass at once.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Behaviour {
public:
    RigidbodyType2D bodyType() const { return type; }
    void SetBodyType(RigidbodyType2D bodyType);
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float gravityScale() const { return gravity; }
    void SetGravityScale(float scale);
    float mass() const { return massValue; }
    // Refuses, with a log line, a mass that is not above zero.
    bool SetMass(float mass);
    float drag() const { return dragValue; }
    void SetDrag(float drag);
    bool freezeRotation() const { return rotationFrozen; }
    void SetFreezeRotation(bool freeze);
    Vector2 position() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to `position` over the next step, meeting what is in the way.
    void MovePosition(Vector2 position);

    ~Rigidbody2D() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;

    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    Vector2 storedVelocity;
    float gravity = 1.0f;
    float massValue = 1.0f;
    float dragValue = 0.0f;
    bool rotationFrozen = false;

    b2Body* body = nullptr;
    std::optional<Vector2> pendingMove;
    Vector2 writtenPosition;  // the Transform's pose as the world last left it
    float writtenRotation = 0.0f;
};

}  // namespace engine

// "Down" is the object's own, so a body walking on a wall or a ceiling is grounded on it.
#include "game/combat/enemies/VelocityToAnimParam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Physics2D.h"

namespace game {

void VelocityToAnimParam::Awake() {
    RB2D = GetComponent<engine::Rigidbody2D>();
    Anim = GetComponent<engine::Animator>();
}

void VelocityToAnimParam::Update() {
    if (!Anim) {
        return;
    }
    if (RB2D) {
        const engine::Vector2 velocity = RB2D->velocity();
        Anim->SetFloat("Vel_X", velocity.x);
        Anim->SetFloat("Vel_Y", velocity.y);
    }
    const engine::Vector2 down = -transform().up();
    const bool isGrounded = static_cast<bool>(
        engine::Physics2D::Raycast(transform().position(), down, GroundedLength, GroundLayer));
    Anim->SetBool("isGrounded", isGrounded);
}

}  // namespace game

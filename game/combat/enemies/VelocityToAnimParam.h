// Feeds a moving body's velocity and ground contact to its animator every frame, for the states that
// blend walking, jumping and falling.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"

namespace game {

class VelocityToAnimParam : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> RB2D;
    engine::Ref<engine::Animator> Anim;
    float GroundedLength = 0.11f;  // reach of the ground probe below the object
    engine::LayerMask GroundLayer{1u << engine::LayerMask::kGroundLayer};

    SELKA_FIELDS(GroundedLength)

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game

// What an access object's template file cannot state: the trigger box the heroine's line meets, the
// animator with the bools the object sets, the world-space canvas of its label, the placeholder sprite
// of its body and the sprites of its item and its first added object. It adds each piece only where the
// object lacks it, once, when the object is created, so that the access object finds them all as it
// starts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace game {

class AccessObjectParts : public engine::Behaviour {
public:
    // Size of the trigger box around the object, in world units.
    float width = 0.4f;
    float height = 0.4f;
    SELKA_FIELDS(width, height)

protected:
    void Awake() override;
};

}  // namespace game

// Turns its object at a constant speed in game time. Speeds are degrees per second about the object's
// own x, y and z axes; the world is flat, so only the turn about z shows.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class ObjectRotater : public engine::Behaviour {
public:
    engine::Vector3 RotateSpeed;

protected:
    void Update() override;
};

}  // namespace game

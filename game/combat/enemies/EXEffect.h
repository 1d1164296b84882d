// The warning ring of boss attacks: two spinning outer circles and a shrinking inner one whose colour
// fades out, optionally following an object. It does no damage.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace game {

class EXEffect : public engine::Behaviour {
public:
    void ColorChange(engine::Color before, engine::Color after, engine::GameObject* SetHomingObj, bool SetIsHoming);
};

}  // namespace game

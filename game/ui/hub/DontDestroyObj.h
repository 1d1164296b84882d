// Marks its object, when created, to survive scene changes.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class DontDestroyObj : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace game

// The single-pointer drag input of the run scene. So far only the finger-down flag that the tap
// effect reads.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"

namespace game {

class TouchInputManager : public engine::Behaviour, public engine::Singleton<TouchInputManager> {
public:
    // From an accepted press until an accepted release.
    bool isTouch = false;

protected:
    void Awake() override { RegisterInstance(*this); }
};

}  // namespace game

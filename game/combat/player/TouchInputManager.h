// The single-pointer drag input of the run scene: a press, the drag measured from the press point and
// the release become three calls on the heroine; it also owns the tap effect and the aim line.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector3.h"

namespace game {

class TouchInputManager : public engine::Behaviour, public engine::Singleton<TouchInputManager> {
public:
    // From an accepted press until an accepted release.
    bool isTouch = false;
    engine::Vector3 TouchBeforePos;
    engine::Vector3 TouchAfterPos;

    static int AimInvertGet();
    // True when the drag is strictly longer than the dead margin.
    bool DeadMarginCheck() const;
    void LineRenPosSet(engine::Vector3 SetBeforePos, engine::Vector3 SetAfterPos);
    void LineColorSet(int SetColorID);

protected:
    void Awake() override { RegisterInstance(*this); }
};

}  // namespace game

// The attack warning an enemy shows before it strikes, taken from the shared object pool: it keeps the
// attacker's element and whether its line is drawn, and switches its own object off, which returns it
// to the pool, once its short life has run out.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class AttackLineEffect : public engine::Behaviour {
public:
    static constexpr float ElaseTime = 0.5f;  // seconds

    float ElaseTimeCount = 0.0f;
    int Element = 0;
    bool isLineActive = false;

    void ParamSet(int SetElement, bool SetLineActive);

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game

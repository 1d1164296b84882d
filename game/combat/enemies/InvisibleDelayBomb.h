// An unseen bomb that blasts after its delay. It outlives an owner that is only switched off, but not
// one that has been destroyed.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class InvisibleDelayBomb : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> RootEnemy;
    float DelayTime = 0.0f;  // seconds left
    float BombSize = 0.96f;
    int Attack = 20;
    int Element = 0;
    bool SoundPlay = true;

    SELKA_FIELDS(DelayTime, BombSize, Attack, Element, SoundPlay)

    void ParamSet(engine::GameObject* SetRootEnemy, int SetElement, int SetAttack, float SetDelayTime,
                  float SetBombSize, bool SetSoundPlay);

protected:
    void Update() override;
};

}  // namespace game

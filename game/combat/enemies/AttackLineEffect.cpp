#include "game/combat/enemies/AttackLineEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void AttackLineEffect::ParamSet(int SetElement, bool SetLineActive) {
    Element = SetElement;
    isLineActive = SetLineActive;
}

void AttackLineEffect::OnEnable() {
    ElaseTimeCount = ElaseTime;
}

void AttackLineEffect::Update() {
    ElaseTimeCount -= engine::Time::deltaTime();
    if (ElaseTimeCount <= 0.0f) {
        gameObject().SetActive(false);
    }
}

}  // namespace game

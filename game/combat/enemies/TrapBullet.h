// A spinning trap that grows to its size, stays armed for a while and is used up by the heroine's first
// touch, which hurts her; used up or expired, it shrinks away into the pool.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/enemies/AttackHits.h"

namespace game {

class TrapBullet : public engine::Behaviour {
public:
    // The heroine dashes through traps unharmed with this charm.
    static constexpr int kDashThroughCharm = 37;
    // It hits within this times its current scale.
    static constexpr float kReachPerScale = 0.13f;

    float RotateSpeed = 700.0f;  // degrees per second of the spinning parts
    engine::Ref<engine::GameObject> RootEnemy;
    int Element = 0;
    int Attack = 20;
    float Size = 1.0f;  // the scale it grows to
    float ActiveTime = 5.0f;
    float ActiveTimeCount = 0.0f;  // armed seconds left
    bool isElase = false;          // used up or expired: shrinking away
    std::vector<engine::Ref<engine::GameObject>> RotateObj;
    std::vector<engine::Ref<engine::GameObject>> ElementRoot;  // one look per element
    engine::LayerMask PlayerLayer = attack_hits::kPlayerHitLayer;
    SELKA_FIELDS(RotateSpeed, Element, Attack, Size, ActiveTime)

    void ParamSet(engine::GameObject* SetRootEnemy, int SetElement, int SetAttack, float SetSize,
                  float SetActiveTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Spin(float seconds);
    // True once it has shrunk away and gone back to the pool.
    bool Resize(float seconds);
    void Touch();
    void CountDown(float seconds);
    void ShowElementLook();
};

}  // namespace game

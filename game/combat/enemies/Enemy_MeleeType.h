// The kind component of an ordinary enemy that lunges: on the core's "Enemy_Attack" it marks where the
// heroine stands, winds up, then rushes the body at that point for a fixed time, hitting her at most
// once per attack and bursting once on arrival; "Enemy_AttackReset" ends a lunge at once.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace game {

class EnemyBase;

class Enemy_MeleeType : public engine::Behaviour {
public:
    // Child names by which a template lays out the slash effect; the spinning parts are numbered from 0.
    static constexpr const char* kMeleeEffectRootName = "MeleeEffectRoot";

    // The core on the same object; null on an object without one, and then the messages do nothing.
    engine::Ref<EnemyBase> enemybase;
    engine::Ref<engine::GameObject> MeleeEffectRoot;
    std::vector<engine::Ref<engine::GameObject>> MeleeEffect;
    int Attack = 10;
    float AttackSize = 0.1f;   // hit radius around the core's sprite root
    float AttackSpeed = 1.0f;  // units per second
    float AttackDelay = 1.0f;  // seconds of wind-up
    float AttackDelayCount = 0.0f;
    float AttackAfterTime = 2.0f;  // seconds of lunge
    float AttackAfterTimeCount = 0.0f;
    bool isAttacking = false;
    bool isAttackColEnabled = false;  // the hit is still to land in this attack
    bool isSound = true;              // the lunge sound is still to play
    engine::Vector2 AttackPos;
    bool AttackEffectEnabled = true;  // the arrival burst is still to show

    SELKA_FIELDS(Attack, AttackSize, AttackSpeed, AttackDelay, AttackAfterTime)

    void Enemy_Attack();
    void Enemy_AttackReset();
    void AttackEffectRotate();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowTelegraph();
    void ScaleEffectRootToward(float target, float frameTime);
    void LungeStep(float frameTime);
    void MoveBody(float frameTime);
    void TryHit();
    void ShowArrival();
    void EndAttack();
};

}  // namespace game

// Switches its enemy on by itself after a delay, so that it starts acting without having seen the
// heroine; the delay is shorter at higher difficulty.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace game {

class EnemyBase;

class EnemyBase_AutoActive : public engine::Behaviour {
public:
    engine::Ref<EnemyBase> enemybase;
    float ActiveTimeCount = 3.0f;  // seconds before the enemy switches itself on

    SELKA_FIELDS(ActiveTimeCount)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game

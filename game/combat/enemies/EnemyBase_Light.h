// A light target that counts hits instead of damage points: a boss satellite, a missile, the dark
// mist or a part of a multi-part enemy.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class EnemyBase_Light : public engine::Behaviour {
public:
    enum class ObjectType { BossBit = 0, Missile = 1, NavMissile = 2, DarkMist = 3, MetaEnemyParts = 4 };

    ObjectType objecttype = ObjectType::BossBit;
    engine::Ref<engine::GameObject> RootObj;
    bool isInvinsible = false;
    int Life_Max = 1;
    int Life = 0;
    float LifeDownDelay = 0.0f;
    float LifeDownDelayCount = 0.0f;
    bool isExplosion = false;  // the destruction bursts and plays a sound
    float ExplosionSize = 0.64f;

    SELKA_FIELDS(objecttype, isInvinsible, Life_Max, LifeDownDelay, isExplosion, ExplosionSize)

    // One hit from a player bullet or blast.
    void OnDamage();
    // Switches the target off at once: its RootObj, or its own object when it links none.
    void Elase();

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::EnemyBase_Light::ObjectType> {
    static constexpr int value = 5;
};

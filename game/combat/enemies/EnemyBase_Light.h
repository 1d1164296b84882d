// A light target that counts hits instead of damage points: a boss satellite, a missile, the dark
// mist or a part of a multi-part enemy. Enabling it always gives back every hit, so a target switched
// off by its last hit, or cut off from its multi-part enemy, comes back whole.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"

namespace game {

class EnemyHomingMissile;
class NavMissile;

namespace detail {

inline int& LightDarkMistCount() {
    static engine::ProcessLocal<int> count(engine::ProcessState::Lifetime::Runtime);
    return count.Get();
}

}  // namespace detail

class EnemyBase_Light : public engine::Behaviour {
public:
    enum class ObjectType { BossBit = 0, Missile = 1, NavMissile = 2, DarkMist = 3, MetaEnemyParts = 4 };

    // Dark mists enabled now; the Envy boss makes new ones only below its limit.
    static inline int& DarkMistCount = detail::LightDarkMistCount();

    engine::Ref<engine::GameObject> RootObj;  // switched off on destruction; unset, the own object
    engine::Ref<EnemyHomingMissile> missile;
    engine::Ref<::game::NavMissile> navmissile;
    bool isInvinsible = false;  // hits are passed on but never counted
    int Life_Max = 1;
    int Life = 0;
    float ContactAttackDelay = 2.0f;  // dark mist: seconds before its touch hurts
    float LifeDownDelay = 0.0f;       // seconds after a counted hit during which hits are ignored
    float LifeDownDelayCount = 0.0f;
    bool isExplosion = false;  // the destruction bursts and plays a sound
    float ExplosionSize = 0.64f;
    float BaseScaleSize = 1.0f;
    float TargetSize = 1.0f;  // the scale a multi-part enemy's part grows or shrinks toward
    ObjectType objecttype = ObjectType::BossBit;

    SELKA_FIELDS(isInvinsible, Life_Max, LifeDownDelay, isExplosion, ExplosionSize, objecttype)

    // One hit from a player bullet, a blast or a boss that forwards its hits.
    void OnDamage();
    // Destroys the target at once by switching its RootObj off.
    void Elase();
    // Units per second, faster at higher difficulty.
    static float GetDarkMistMoveSpeed();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::EnemyBase_Light::ObjectType> {
    static constexpr int value = 5;
};

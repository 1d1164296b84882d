// The core of every enemy. So far it holds the boss kinds that other systems tell apart (the music
// player starts a second, synchronised loop for one of them), its aim pivot, the two hand-overs with
// which a boss scene gives the fight back to the boss, and the life that player hits take away until
// the enemy is destroyed.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace game {

class BulletBase;
class GunsStatus;
class PlayerBase;

class EnemyBase : public engine::Behaviour {
public:
    enum class BossType { None = 0, Pride_B = 1, Rire_B = 2, Pride_A = 3, Rire_A = 4 };
    enum class EnemySize { Small = 0, Middle = 1, Boss = 2 };

    // Set once a scene has handed the fight or the destruction to the boss; the boss's own routines
    // key on them.
    bool isBossBattleStarted = false;
    bool isBossDestroyStarted = false;

    void BossBattleStart() { isBossBattleStarted = true; }
    void BossDestroy() { isBossDestroyStarted = true; }

    // One hit of a player bullet or blast: Damage before criticals; isCritical forces a critical.
    void OnDamage(GunsStatus& status, BulletBase& bulletbase, int Damage, engine::Vector2 HitPos,
                  bool isCritical);
    // Once only: the destruction heals and effects, then the enemy's object goes.
    void EnemyDestroy();
    // Where the enemy is aimed at: its pivot, or its own position without one.
    engine::Vector2 AimCentre() const;

    bool isTokenDrop = true;  // a destruction counts toward the run's destroyed enemies
    int Life = 100;
    int MaxLife = 100;
    bool isInvinsibleBit = false;  // every hit is ignored
    EnemySize enemysize = EnemySize::Small;
    bool isDestroy = false;
    float InvinsibleTime = 0.0f;  // seconds of invincibility left
    BossType bosstype = BossType::None;
    SELKA_FIELDS(isTokenDrop, Life, MaxLife, isInvinsibleBit, enemysize, bosstype)

    // The aim pivot: its position is the enemy's aim centre. A template cannot hold a reference, so it
    // names its pivot by a child of this name, which the core takes when it wakes.
    static constexpr const char* kRadObjName = "RadObj";
    engine::Ref<engine::GameObject> RadObj;

protected:
    void Awake() override;

private:
    // The damage of one hit after the critical factor, the percent bonus and the area's factor.
    int FinalDamage(const GunsStatus& status, const BulletBase& bulletbase, int Damage, bool critical) const;
    void DestroyHeals(PlayerBase& heroine) const;
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::EnemyBase::BossType> {
    static constexpr int value = 5;
};

template <>
struct engine::FieldEnumCount<game::EnemyBase::EnemySize> {
    static constexpr int value = 3;
};

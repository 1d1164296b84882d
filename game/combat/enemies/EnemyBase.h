// The core of every enemy. So far it holds only the boss kinds that other systems tell apart (the
// music player starts a second, synchronised loop for one of them), its aim pivot, and the two
// hand-overs with which a boss scene gives the fight back to the boss.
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

class EnemyBase : public engine::Behaviour {
public:
    enum class BossType { None = 0, Pride_B = 1, Rire_B = 2, Pride_A = 3, Rire_A = 4 };

    // Set once a scene has handed the fight or the destruction to the boss; the boss's own routines
    // key on them.
    bool isBossBattleStarted = false;
    bool isBossDestroyStarted = false;

    void BossBattleStart() { isBossBattleStarted = true; }
    void BossDestroy() { isBossDestroyStarted = true; }

    // One hit of a player bullet or blast: Damage before criticals; isCritical forces a critical.
    void OnDamage(GunsStatus& status, BulletBase& bulletbase, int Damage, engine::Vector2 HitPos,
                  bool isCritical);

    BossType bosstype = BossType::None;
    SELKA_FIELDS(bosstype)

    // The aim pivot: its position is the enemy's aim centre. A template cannot hold a reference, so it
    // names its pivot by a child of this name, which the core takes when it wakes.
    static constexpr const char* kRadObjName = "RadObj";
    engine::Ref<engine::GameObject> RadObj;

protected:
    void Awake() override;
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::EnemyBase::BossType> {
    static constexpr int value = 5;
};

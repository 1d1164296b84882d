// The kind component of an ordinary enemy that places delayed circle explosions: on the core's
// "Enemy_Attack" it waits, places its explosions in one of six placements, then keeps the core busy
// until they have gone off. "Enemy_AttackReset" only frees the core: a placing under way still happens.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"

namespace game {

class EnemyBase;

class Enemy_Bomb : public engine::Behaviour {
public:
    enum class EnemyType {
        Single_Snipe = 0,
        Single_Random = 1,
        Line_Snipe = 2,
        Line_Random = 3,
        Self = 4,
        RandomWall = 5
    };

    // The child a template names as the direction probe of RandomWall.
    static constexpr const char* kShotRadObjName = "ShotRadObj";

    // The core on the same object; null on an object without one, and then the messages do nothing.
    engine::Ref<EnemyBase> enemybase;
    EnemyType enemytype = EnemyType::Single_Snipe;
    int Attack = 15;
    int ShotCount = 1;            // explosions of RandomWall
    int AttackPhase = 0;          // 0 waiting, 1 placing, 2 after the placing
    float AttackWaitTime = 2.0f;  // seconds before placing
    float AttackWaitTimeCount = 0.0f;
    float AttackAfterTime = 2.0f;  // seconds after the fuse before the core may attack again
    float AttackAfterTimeCount = 0.0f;
    float BombSize = 0.5f;
    float BombWaitTime = 2.0f;  // fuse seconds
    int LineCount = 3;
    float LineRange = 0.6f;        // spacing of a line, world units
    float CountSizeAdd = 0.1f;     // size added per explosion along a line
    float CountDelayTime = 0.15f;  // fuse seconds added per explosion along a line
    float AddExpSize = 0.0f;       // growth of BombSize after each Single_Snipe or Self placing
    engine::Ref<engine::GameObject> ShotRadObj;
    bool isAttack = false;
    // Ground for the free-point test of Single_Random.
    engine::LayerMask GroundLayer{1u << engine::LayerMask::kGroundLayer};

    SELKA_FIELDS(enemytype, Attack, ShotCount, AttackWaitTime, AttackAfterTime, BombSize, BombWaitTime,
                 LineCount, LineRange, CountSizeAdd, CountDelayTime, AddExpSize)

    void Enemy_Attack();
    void Enemy_AttackReset();
    void BombInstant();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FaceHeroine();
    void AdvancePhase(float frameTime);
    engine::GameObject* Explode(engine::Vector2 at, float fuse, float size, bool sound, bool shake);
    void PlaceLine(float angle);
    void PlaceOnWalls();
    engine::Vector2 FreePointNearHeroine() const;
    void GrowBomb();
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::Enemy_Bomb::EnemyType> {
    static constexpr int value = 6;
};

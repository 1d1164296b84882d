// The kind component of an ordinary enemy that ignores the AI: placed against a wall in one of three
// directions drawn from the run's seeded item stream, it waits, then flies straight in the physics
// step, turns back at walls and stings the heroine on contact. Too many bounces, or straying far from
// the camera, destroys it like any other enemy.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace game {

class EnemyBase;

class Enemy_Stinger : public engine::Behaviour {
public:
    enum class MoveMode { FirstMove = 0, Active = 1 };

    // Beyond this distance from the camera, in the plane, the stinger is destroyed.
    static constexpr float kCameraLeash = 50.0f;

    // The core on the same object; null on an object without one, and then the stinger stays put.
    engine::Ref<EnemyBase> enemybase;
    int Attack = 10;
    float AttackSize = 0.1f;  // sting radius around the core's sprite root
    float MaxSpeed = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> MeleeEffect;
    float NowSpeed = 0.0f;
    float FirstMoveTime = 2.0f;  // seconds of stillness after activation
    MoveMode movemode = MoveMode::FirstMove;
    engine::LayerMask GroundLayer{1u << engine::LayerMask::kGroundLayer};
    int BoundLimit = 100;         // bounces left
    engine::Vector3 LastMovePos;  // last body position free of walls

    SELKA_FIELDS(Attack, AttackSize, MaxSpeed, FirstMoveTime, BoundLimit)

    void AttackEffectRotate();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Transform& Body() const;
    bool IsFarFromCamera() const;
    void Fly(float stepTime);
    bool MeetsWall() const;
    void Bounce();
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::Enemy_Stinger::MoveMode> {
    static constexpr int value = 2;
};

// A missile carried by a navigation agent around walls to the heroine, exploding on contact or when
// shot down, and back in the pool at its next frame. Its speed never changes; only the agent's path does.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/enemies/AttackHits.h"

namespace game {

namespace detail {

inline int& NavMissileActiveCount() {
    static engine::ProcessLocal<int> count(engine::ProcessState::Lifetime::Runtime);
    return count.Get();
}

}  // namespace detail

class NavMissile : public engine::Behaviour {
public:
    // A template cannot hold references, so the parts are found by these names when created; the
    // sprite and trail are the ones on SpriteRoot, the agent the one on NavObj.
    struct PartNames {
        static constexpr const char* SpriteRoot = "SpriteRoot";
        static constexpr const char* NavObj = "NavObj";
    };

    // Navigation missiles in flight now.
    static inline int& ActiveCount = detail::NavMissileActiveCount();

    engine::Ref<engine::GameObject> SpriteRoot;  // the visible missile, following the agent
    engine::Ref<engine::SpriteRenderer> Ren;
    engine::Ref<engine::TrailRenderer> TrailRen;
    engine::Ref<engine::GameObject> NavObj;
    engine::Ref<engine::NavMeshAgent> NavAgent;
    engine::Ref<engine::GameObject> ShotEnemy;
    int Life = 1;
    int Attack = 15;
    int BulletElement = 0;
    float BulletSpeed = 0.15f;  // world units per second
    float ExplosionSize = 0.32f;
    engine::LayerMask HitLayer = attack_hits::kPlayerHitLayer;
    engine::Vector3 BeforeFramePos;  // where the sprite's heading was last taken from
    bool isElase = false;

    SELKA_FIELDS(Life, Attack, BulletSpeed, ExplosionSize)

    void ParamSet(engine::GameObject* SetShotEnemy, engine::Vector3 SetPos, int SetAttack, int SetElement,
                  float SetBulletSpeed, float SetExplosionSize, int SetLife, float SetSize);
    // One accepted hit.
    void OnDamage();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Vector2 SpritePosition() const;
    void Explode();
    void Steer();
    void TestContact();
    void Head(float dt);
};

}  // namespace game

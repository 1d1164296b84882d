// A collectable marker of a boss fight: the heroine's touch removes it, and at the boss's call every
// remaining marker flies to a point. It does no damage; its owner shows, places and hides it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/enemies/AttackHits.h"

namespace game {

class GimmickMaker : public engine::Behaviour {
public:
    enum class GimmickType { HitElase = 0 };  // removed by the heroine's touch

    static constexpr float kSparkleInterval = 0.1f;  // seconds between idle sparkles

    GimmickType gimmicktype = GimmickType::HitElase;
    int Element = 0;
    float HitSize = 0.16f;  // touch radius
    engine::LayerMask PlayerHitLayer = attack_hits::kPlayerHitLayer;
    engine::Ref<engine::SpriteRenderer> Ren;
    engine::Ref<engine::LineRenderer> LineRen;
    engine::Vector2 MoveTargetPos;  // where the marker moves to
    bool isCollect = false;         // being collected: no touch, no sparkle
    float EffectTimeCount = kSparkleInterval;
    SELKA_FIELDS(gimmicktype, Element, HitSize)

    // Places and arms the marker; its owner activates the marker's object first.
    void ParamSet(int SetElement, engine::Vector2 SetMoveTargetPos, GimmickType SetGimmickType);
    // Sends a shown marker flying to the point, where it stays shown until its owner hides it.
    void Collect(engine::Vector2 SetMoveTargetPos);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Sparkle(float seconds);
    // True when the touch removed the marker.
    bool Touched();
    void Pop();
};

}  // namespace game

namespace engine {
template <>
struct FieldEnumCount<game::GimmickMaker::GimmickType> {
    static constexpr int value = 1;
};
}  // namespace engine

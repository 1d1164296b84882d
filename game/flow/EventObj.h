// A story object of the run scene: it glides toward its target point in game time, may grow from
// nothing to BaseScale, and the two core kinds trail element particles every tenth of a second.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/math/Vector2.h"

namespace game {

class EventObj : public engine::Behaviour {
public:
    enum class ObjType { None = 0, QuarnCore = 1, QuarnCore_B = 2 };

    static constexpr float kEffectInterval = 0.1f;  // seconds between particle trails

    engine::Vector2 MoveTargetPos;  // its own position until a target is set
    float MoveSpeed = 1.0f;         // units per second
    float BaseScale = 1.0f;
    bool isSizeMove = false;  // starts at scale 0 and grows to BaseScale
    ObjType objtype = ObjType::None;

    SELKA_FIELDS(MoveSpeed, BaseScale, isSizeMove, objtype)

    void MoveTargetSet(engine::Vector2 SetTargetPos, float SetMoveSpeed);

protected:
    void Awake() override;
    void Update() override;

private:
    void Move(float seconds);
    void Grow(float seconds);
    void EmitTrail() const;

    float effectTime = 0.0f;  // seconds since the last trail
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::EventObj::ObjType> {
    static constexpr int value = 3;
};

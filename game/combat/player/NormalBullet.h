// The movement of a player bullet: forward along its up vector each frame, a swept circle that finds
// every touch on the way, homing toward the nearest enemy aim point, and the blast of bomb bullets.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/TrailRenderer.h"

namespace game {

class BulletBase;

class NormalBullet : public engine::Behaviour {
public:
    enum class GimmickType { None = 0, isHit = 1, ElaseDistance = 2 };

    engine::Ref<BulletBase> bulletbase;
    engine::Ref<engine::TrailRenderer> TrailRen;
    GimmickType gimmicktype = GimmickType::None;
    GimmickType DefaultGimmickType = GimmickType::None;
    bool isElase_Before = false;

    SELKA_FIELDS(gimmicktype)

    // Chooses this shot's blast trigger.
    void GimmickTypeSet();
    // The blast of a bomb bullet at HitPos.
    void BulletTypeEffect(engine::Vector2 HitPos);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // The bullet is resolved once per frame and handed down: this runs for every bullet every frame.
    void BulletMoving(BulletBase& bullet);
    void Fly(BulletBase& bullet, float step);
    // True when the frame ended at a touch.
    bool TouchAlongStep(BulletBase& bullet, engine::Vector2 origin, engine::Vector2 heading, float step,
                        const std::vector<engine::RaycastHit2D>& castHits);
    // heading is the bullet's up vector before this move's homing turn, if any.
    void MoveUp(BulletBase& bullet, float MovingSpeed, engine::Vector2 heading);
    // For a homing bullet; true when it turned it.
    bool HomingRotation(BulletBase& bullet);
    void TrailColorSet(BulletBase& bullet);
    engine::GameObject* NearestTargetPoint() const;
    void BlastDamage(engine::Vector2 HitPos);
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::NormalBullet::GimmickType> {
    static constexpr int value = 3;
};

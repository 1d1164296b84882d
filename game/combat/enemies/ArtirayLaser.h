// A line laser from a fixed muzzle whose far end sweeps from one point to another, lingers there and
// then launches a wave bullet from the sweep's start point. It does no damage itself. A pooled
// instance: it returns itself after the launch, or at once when its owner is gone or switched off.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/LineRenderer.h"

namespace game {

class ArtirayLaser : public engine::Behaviour {
public:
    // Line colours by element, at the muzzle and at the far end.
    static constexpr std::array<engine::Color, 5> ElementStartColor = {{{1.0f, 0.0f, 0.0f, 1.0f},
                                                                        {0.0f, 0.0f, 1.0f, 1.0f},
                                                                        {0.0f, 1.0f, 0.0f, 1.0f},
                                                                        {1.0f, 0.0f, 1.0f, 1.0f},
                                                                        {0.2f, 0.1f, 0.75f, 1.0f}}};
    static constexpr std::array<engine::Color, 5> ElementEndColor = {{{1.0f, 0.5f, 0.5f, 1.0f},
                                                                      {0.5f, 0.5f, 1.0f, 1.0f},
                                                                      {0.5f, 1.0f, 0.5f, 1.0f},
                                                                      {1.0f, 0.5f, 1.0f, 1.0f},
                                                                      {0.6f, 0.4f, 1.0f, 1.0f}}};

    engine::Ref<engine::LineRenderer> LineRen;  // two points: the muzzle and the sweeping end
    engine::Ref<engine::GameObject> ShotEnemy;
    engine::Vector2 StartPos;     // the muzzle: the object's position at setup
    engine::Vector2 HitStartPos;  // where the far end starts its sweep; the wave bullet starts here
    engine::Vector2 HitEndPos;    // where the sweep ends and the line lingers
    int Attack = 15;
    int Element = 0;
    float ExplosionTimeCount = 1.0f;  // seconds left to linger at HitEndPos
    float ExplosionVec = 0.0f;        // the wave bullet's rotation, degrees
    // Boss volleys set it for their first line only: it alone plays the closing trail's sound.
    bool SoundEnabled = true;
    float LineSetLerp = 0.0f;  // sweep progress 0 to 1

    void ParamSet(engine::GameObject* SetShotEnemy, int SetAttack, int SetElement, float SetExplosionVec,
                  float ExplotionTime, engine::Vector2 SetHitStartPos, engine::Vector2 SetHitEndPos,
                  bool SetSoundEnabled);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Sweep();
    void Launch();
    void TrailToEnd() const;
};

}  // namespace game

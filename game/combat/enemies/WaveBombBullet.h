// A bullet that flies to the first surface ahead and starts two ground waves where it lands, showing
// while it flies where it will land and how far each wave will run. It moves in the frame step.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/enemies/AttackHits.h"

namespace game {

class WaveBombBullet : public engine::Behaviour {
public:
    static constexpr float SpriteFlipTime = 0.05f;  // seconds per step of the sprite's spin

    int ElementID = 0;
    int Attack = 10;
    float BulletSpeed = 1.0f;    // world units per second
    float WaveDelayTime = 0.1f;  // step delay of the waves it starts
    engine::Vector2 TargetPos;   // where it lands
    engine::LayerMask GroundLayer = attack_hits::kGroundLayer;
    engine::LayerMask PlayerLayer = attack_hits::kPlayerHitLayer;
    engine::Ref<engine::GameObject> RootEnemy;
    engine::Ref<engine::SpriteRenderer> Ren;
    engine::Ref<engine::GameObject> RadObj;     // its up vector is the flight direction
    engine::Ref<engine::GameObject> RadObj_2;   // where the waves start, facing the surface
    engine::Ref<engine::GameObject> PreHitObj;  // the landing point, turned to the bounce direction
    // [0] bullet to wave start, [1] and [2] the two waves' runs.
    std::array<engine::Ref<engine::LineRenderer>, 3> PreHitLine;
    float SpriteFlipTimeCount = SpriteFlipTime;
    int SpriteFlipID = 0;
    bool LineEnabled = false;
    bool SoundEnabled = false;
    float WaveRad = 0.0f;  // angle of the wave-start marker, degrees
    SELKA_FIELDS(ElementID, Attack, BulletSpeed, WaveDelayTime)

    void ParamSet(engine::GameObject* SetRootEnemy, int SetAttack, float SetSpeed, int SetElement,
                  bool SetLineEnabled, float SetWaveDelayTime, bool SetSoundEnabled);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void FlyTowardTarget(float seconds);
    void Land();
    void LayOutRig();
    void PlaceMarkers(engine::Vector2 hitPoint, engine::Vector2 normal);
    engine::Vector2 WaveRunEnd(float sign) const;
    void ColorLines();
    void ShowElementSprite();
    void AdvanceFlip(float seconds);
};

}  // namespace game

// A warning circle that grows to its size while its inner ring fills over the wait, optionally tied to
// its owner by a crackling line, then blasts once; with the cross option it also lays a cross of
// delayed bombs. It ends without blasting as soon as its owner is destroyed or switched off.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class CircleExplosion : public engine::Behaviour {
public:
    // The template's children these parts are taken from when they are not set.
    static constexpr const char* kRingName = "Ring";
    static constexpr const char* kLineName = "LineRen";
    static constexpr const char* kCrossSignName = "ExaSigh";
    static constexpr int kLinePointCount = 5;
    static constexpr int kCrossRingCount = 5;
    static constexpr float kCrossRingSpacing = 0.64f;  // world units between rings
    static constexpr std::array<float, 4> kCrossArms = {0.0f, 90.0f, 180.0f, 270.0f};  // degrees

    engine::Ref<engine::SpriteRenderer> Ren;
    engine::Ref<engine::GameObject> Ring;
    engine::Ref<engine::LineRenderer> LineRen;
    engine::Ref<engine::GameObject> ExaSigh;
    engine::Ref<engine::SpriteRenderer> ExaSighRen;
    engine::Ref<engine::GameObject> RootEnemy;
    int Attack = 0;
    int AttackElement = 0;
    float WaitTime = 0.0f;  // seconds
    float Size = 1.0f;
    float TimeElapsed = 0.0f;
    bool OnImpact = false;
    bool SoundPlay = true;
    bool CameraShake = false;
    bool LineActive = true;
    bool isExa = false;
    float ExaDelay = 0.3f;  // seconds between the cross's rings
    engine::Color EffectColor;

    SELKA_FIELDS(Attack, AttackElement, WaitTime, Size, TimeElapsed, OnImpact, SoundPlay, CameraShake,
                 LineActive, isExa, ExaDelay)

    void ParamSet(engine::GameObject* SetRootEnemy, int SetAttack, int SetElement, float Set_WaitTime,
                  float Set_Size, bool SetSoundPlay, bool SetCameraShake, bool SetLineActive,
                  bool SetQuickCircle, bool SetExa, float SetExaDelay);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Vector2 position2D() const;
    void SetUpLooks(bool quickCircle);
    void DrawLine();
    void Grow(float frameTime);
    void Explode();
    void SetCross();
    void ShakeCamera() const;
};

}  // namespace game

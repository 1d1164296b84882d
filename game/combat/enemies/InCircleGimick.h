// A timed ring tethered to the heroine by a scrolling line; when its time runs out it fires a double ring
// of enemy bullets, two per 6 degrees turning opposite ways, and returns to the pool. Nothing in the
// attack toolkit makes one: a creator takes it from the pool or places it, then sets it up.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class InCircleGimick : public engine::Behaviour {
public:
    static constexpr engine::Color ActiveColor{1, 0, 1, 0.5f};  // ring sprites when lit
    static constexpr engine::Color DisableColor{1, 0, 1, 0};    // ring sprites when dark
    static constexpr int kBulletAngles = 60;                    // every 6 degrees, two bullets each

    engine::Ref<engine::GameObject> RootObject;  // kept for the creator; the ring itself never reads it
    engine::Ref<engine::GameObject> Ring_Base1;  // turning at +60 degrees per second
    engine::Ref<engine::GameObject> Ring_Base2;  // turning at -60 degrees per second
    engine::Ref<engine::GameObject> Ring_Time;   // the countdown, growing from 0 to the circle size
    // The tether draws with the ring's own instance of its material, made when the ring wakes and
    // released with it.
    engine::Ref<engine::LineRenderer> LineRen;
    std::vector<engine::Ref<engine::SpriteRenderer>> RingRen;  // the sprites that blink
    float LineOffset = 0.0f;                                   // texture scroll of the tether
    float WaitTime = 0.0f;                                     // seconds until it fires
    float CircleSize = 1.0f;
    float TimeElapsed = 0.0f;
    bool OnImpact = false;  // has fired
    float ElaseDis = 5.0f;  // distance after which its bullets vanish
    float BulletRotate = 2.0f;
    int AnimCount = 0;  // blink frame counter
    SELKA_FIELDS(WaitTime, CircleSize, ElaseDis, BulletRotate)

    void ParamSet(engine::GameObject* Set_RootObject, float Set_WaitTime, float Set_CircleSize,
                  float Set_ElaseDis, float Set_BulletRotate);

protected:
    void Awake() override;
    void Update() override;

private:
    void Tether(float seconds);
    void Blink();
    void ShowCountdown();
    void Fire();
    void ColorRings(engine::Color colour);
};

}  // namespace game

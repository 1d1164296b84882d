// Starts its animator's "Active" state a set delay, plus a random share, after each enabling; until
// then the animator rests in "Default". Counted in unscaled time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

namespace game {

class UI_Anim_DelayController : public engine::Behaviour {
public:
    static constexpr const char* kRestState = "Default";
    static constexpr const char* kActiveState = "Active";

    float DelayTime = 0.0f;
    float RandomTime = 0.5f;  // upper bound of the unseeded random addition, seconds
    SELKA_FIELDS(DelayTime, RandomTime)

    engine::Ref<engine::Animator> Anim;
    float TimeCount = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game

// The dissolve of a reroll: Effected dissolves the image at once, and it comes back whole at 1.5 per
// unscaled second.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/PixelDissolve.h"

namespace game {

class RerollEffectObj : public engine::Behaviour {
public:
    static constexpr float kReturnSpeed = 1.5f;  // dissolve value per second

    engine::Ref<engine::PixelDissolve> effect;

    void Effected();
    // One frame's return toward whole; shared with the one-shot dissolve.
    static void DissolveStep(engine::PixelDissolve& dissolve);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game

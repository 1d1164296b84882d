// A one-shot reroll dissolve that removes its own object once it is nearly whole again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/PixelDissolve.h"

namespace game {

class RerollEffectAnim : public engine::Behaviour {
public:
    static constexpr float kEndValue = 0.97f;

    // Wired by the code that places the effect; the object's own dissolve when left empty.
    engine::Ref<engine::PixelDissolve> effect;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game

// Holds its rectangle's scale at one, against layouts and animations that would change it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class RectScaleSetter : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rect;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game

// Keeps a two-point line between its own object and a target object, each end shifted by a margin.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

namespace game {

class LineConnector : public engine::Behaviour {
public:
    engine::Ref<engine::LineRenderer> LineRen;
    engine::Ref<engine::GameObject> TargetObj;
    engine::Vector3 BeforeMargin;
    engine::Vector3 TargetMargin;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game

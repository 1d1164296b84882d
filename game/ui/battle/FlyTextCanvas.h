// The floating text over the heroine: one line at a time, shown for its own time. Asking for the line
// that is still showing changes nothing, so a warning repeated every frame never restarts its clock.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace game {

class FlyTextCanvas : public engine::Behaviour, public engine::Singleton<FlyTextCanvas> {
public:
    engine::Ref<engine::Text> FlyText;
    float ElaseTimeCount = 0.0f;  // unscaled seconds left; the line shows while above 0

    // The canvas of the run scene with its label; called by the scene builder.
    static FlyTextCanvas* CreateInScene();

    void FlyTextPop(std::string SetString, engine::Color SetColor, float SetElaseTime);
    bool isShowing() const { return ElaseTimeCount > 0.0f; }

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game

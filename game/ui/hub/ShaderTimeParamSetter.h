// Writes the global shader time and the scene-change effect value once per frame. The time runs in
// real seconds below 20000, and stands still while a boss's time-stop gimmick holds the heroine.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

class ShaderTimeParamSetter : public engine::Behaviour {
public:
    static constexpr std::string_view kTimeParamName = "_TimeParam";
    static constexpr std::string_view kSceneChangeEffectName = "SceneChangeEffectValue";
    static constexpr float kTimeParamWrap = 20000.0f;  // seconds; reaching it starts again at 0

    // Also written by the run map (which restarts the time) and the screen fades; both start at 0 in
    // every new runtime.
    static inline float TimeParam = 0.0f;
    static inline float SceneChangeEffectValue = 0.0f;

protected:
    void Update() override;
};

}  // namespace game

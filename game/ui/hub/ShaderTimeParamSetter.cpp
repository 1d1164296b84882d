// The statics are registered for reset when the program starts, not on first use, since their writers
// (the map, the fades) may run before any setter exists.
#include "game/ui/hub/ShaderTimeParamSetter.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "game/combat/player/PlayerBase.h"

namespace game {
namespace {

[[maybe_unused]] const bool kStaticsResetWithRuntime = [] {
    engine::ClearWithEachRuntime<ShaderTimeParamSetter::TimeParam>();
    engine::ClearWithEachRuntime<ShaderTimeParamSetter::SceneChangeEffectValue>();
    return true;
}();

bool isTimeStopped() {
    return PlayerBase::Instance && PlayerBase::Instance->GimmickLock;
}

}  // namespace

void ShaderTimeParamSetter::Update() {
    if (isTimeStopped()) {
        return;
    }
    TimeParam += engine::Time::unscaledDeltaTime();
    if (TimeParam >= kTimeParamWrap) {
        TimeParam = 0.0f;
    }
    engine::Shader::SetGlobalFloat(kTimeParamName, TimeParam);
    engine::Shader::SetGlobalFloat(kSceneChangeEffectName, SceneChangeEffectValue);
}

}  // namespace game

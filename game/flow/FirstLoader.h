// The boot scene's loader: while the records load and the kept objects come up it shows a loading
// screen with a percentage bar, loads the first real scene held, and activates it only once both the
// load and the bar are complete, the two effects have played and the screen has faded out. The first
// scene is the title once the prologue is over, else the run scene, where the prologue goes on.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

namespace detail {
inline bool& FirstLoadOutFlag() {
    static engine::ProcessLocal<bool> flag(engine::ProcessState::Lifetime::Runtime);
    return flag.Get();
}
}  // namespace detail

class FirstLoader : public engine::Behaviour {
public:
    // The prologue's last step value; a higher PrologueFrag means the prologue is over.
    static constexpr int kLastPrologueStep = 9;
    static constexpr float kBarMaximum = 100.0f;

    // Set once the boot loader has started; the run scene starts a prologue step only then.
    static inline bool& isFirstLoadOut = detail::FirstLoadOutFlag();

    engine::Ref<engine::Text> PerText;
    engine::Ref<engine::Slider> PerSlider;  // range 0 to 100
    engine::Ref<engine::GameObject> CoreEffectObj;
    engine::Ref<engine::GameObject> TimeEffectObj;
    engine::Ref<engine::CanvasGroup> canvasgroup;
    float ProgressPer = 0.0f;
    bool isLoadingComplete = false;
    SELKA_FIELDS(ProgressPer, isLoadingComplete)

    // "TitleScene" once PrologueFrag is past the last prologue step, else "MainScene".
    static const std::string& FirstSceneName(int PrologueFrag);

    engine::Routine FirstSceneLoading();

protected:
    void Start() override;
    void Update() override;

private:
    float BarValue() const;
    void ShowBar();
    void ShowComplete();
};

}  // namespace game

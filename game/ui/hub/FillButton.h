// The hold-to-confirm button of every spending or irreversible window action. A completed hold calls a
// named method on its target and closes the lock that every fill button shares, so no other hold can
// start or complete until the handler reopens it (or some fill button is enabled). All timing is
// unscaled, so the button works while the game is paused.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace detail {

// Closed when the program starts: the first fill button that is enabled opens it.
inline bool& FillButtonLock() {
    static engine::ProcessLocal<bool> open(engine::ProcessState::Lifetime::Runtime);
    return open.Get();
}

}  // namespace detail

class FillButton : public engine::Behaviour {
public:
    static constexpr const char* kFillImageName = "ActiveFill";
    static constexpr const char* kPulseImageName = "PreFillImage";
    static constexpr const char* kSpPopState = "Button_SP_Pop";
    static constexpr const char* kSpElaseState = "Button_SP_Elase";
    static constexpr int kPressSoundPreset = 2;
    static constexpr int kConfirmSoundPreset = 1;

    static constexpr engine::Color PopColor{1.0f, 0.0f, 1.0f, 0.2f};
    static constexpr float EffectTime = 2.0f;         // seconds of one pulse
    static constexpr float EffectSpeed = 1.0f;        // lerp factor per second of the pulse's fade
    static constexpr float SizeEffectSpeed = 200.0f;  // units per second of the pulse's growth
    static constexpr float kPulseGrowth = 1.1f;

    // True: fill buttons may be pressed and may complete. Window code reads and writes it directly.
    static inline bool& PushEnabled = detail::FillButtonLock();

    std::string SendMethod;
    int SendInt = 0;
    bool SubmitTimeFixed = false;
    float SubmitTimeFixed_Time = 1.0f;
    bool isEnabled = true;
    bool isSpButton = false;
    SELKA_FIELDS(SendMethod, SendInt, SubmitTimeFixed, SubmitTimeFixed_Time, isEnabled, isSpButton)

    // Wired by the code that builds the window: a file cannot name other objects.
    engine::Ref<engine::GameObject> SendTarget;
    engine::Ref<engine::GameObject> PushActiveObj;

    engine::Ref<engine::Animator> SpAnim;
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Image> FillImage;
    engine::Ref<engine::Image> PreImage;
    engine::Ref<engine::RectTransform> PreImageRect;
    engine::Vector2 PreImageDefaultSize;
    float TimeCount = 0.0f;
    bool isPush = false;
    float PushTime = 0.0f;

    void PushDown();
    // A release always ends the hold, also while the lock is closed: otherwise the hold would go on
    // filling, with no finger down, as soon as the lock opened.
    void PushUp();
    // Ignored while the lock is closed, so a completion already being handled is never fired twice.
    void PushSubmit();
    void SpButtonReload();
    void PushObjActive();
    void PushObjDisable();

    float HoldTime() const;

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void PreFrameInstant();
    void PreFrameAnim_Update(float frameTime);
    void Hold_Update(float frameTime);
    void SetPushActiveObjShown(bool shown);
    void SetSpButtonLive(bool live);
};

}  // namespace game

// The pulse and the hold both advance by the unscaled frame time; the hold completes on the first frame
// whose accumulated time reaches the hold time.
#include "game/ui/hub/FillButton.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "game/core/ConfigHolder.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

// Stays silent when no sound pool exists, so a button works in a scene without one.
void PlayInterfaceSound(int preset) {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(preset);
    }
}

}  // namespace

void FillButton::Awake() {
    if (engine::Transform* fill = transform().Find(kFillImageName)) {
        FillImage = fill->gameObject().GetComponent<engine::Image>();
    }
    // Must follow the search for the fill image: the pulse copies that image's sprite, size and
    // place among its siblings. Without a fill image no pulse is made, and PreFrameAnim_Update
    // then does nothing.
    PreFrameInstant();
    if (isSpButton) {
        SpAnim = GetComponent<engine::Animator>();
        canvasgroup = GetComponent<engine::CanvasGroup>();
    }
    if (auto* button = GetComponent<engine::Button>()) {
        button->onPointerDown.AddListener(this, &FillButton::PushDown);
        button->onPointerUp.AddListener(this, &FillButton::PushUp);
    }
}

void FillButton::PreFrameInstant() {
    if (!FillImage) {
        return;
    }
    engine::GameObject* pulse = engine::GameObject::Create(kPulseImageName, &gameObject());
    PreImage = pulse->AddComponent<engine::Image>();
    PreImage->sprite = FillImage->sprite;
    PreImage->raycastTarget = false;
    PreImage->color = PopColor;
    // Kept as the base of each pulse, since the animation overwrites the pulse's own size every
    // frame.
    PreImageDefaultSize = FillImage->rectTransform().size();
    PreImageRect = &engine::RectTransform::Of(*pulse);
    PreImageRect->SetSize(PreImageDefaultSize);
    pulse->transform().SetRotation(0.0f);
    // Drawn just below the fill, so the pulse shows behind it.
    pulse->transform().SetSiblingIndex(FillImage->transform().GetSiblingIndex());
}

// Enabling any fill button opens the lock for all of them, even if another button's handler still
// holds it closed. The button's own hold restarts from zero, so a press cut short by disabling
// does not carry over.
void FillButton::OnEnable() {
    PushEnabled = true;
    isPush = false;
    PushTime = 0.0f;
    SetPushActiveObjShown(false);
    if (isSpButton) {
        SetSpButtonLive(true);
    }
}

void FillButton::Update() {
    const float frameTime = engine::Time::unscaledDeltaTime();
    PreFrameAnim_Update(frameTime);
    Hold_Update(frameTime);
    if (FillImage) {
        // Drawn after the hold has advanced, so the fill matches this frame: 0.5 s held of a 1 s
        // hold time shows half. A submit in this frame has already zeroed PushTime, so the fill
        // drops to empty at completion.
        FillImage->SetFillAmount(PushTime / HoldTime());
    }
}

void FillButton::PreFrameAnim_Update(float frameTime) {
    if (!PreImage || !PreImageRect) {
        return;
    }
    PreImageRect->transform().SetLocalScale(engine::Vector3::One());
    PreImageRect->SetAnchoredPosition({0.0f, 0.0f});
    // The fade takes a share of what is left, so it slows as it goes: at a 0.02 s frame the factor
    // is 0.02 and alpha 0.2 becomes 0.196. The clamp keeps a very long frame from overshooting
    // past transparent.
    PreImage->color = engine::Lerp(PreImage->color, PreImage->color.WithAlpha(0.0f),
                                   engine::Mathf::Clamp01(EffectSpeed * frameTime));
    PreImageRect->SetSize(engine::MoveTowards(PreImageRect->size(), PreImageDefaultSize * kPulseGrowth,
                                              SizeEffectSpeed * frameTime));
    TimeCount -= frameTime;
    // TimeCount starts at 0, so the first update already begins a pulse. Time past the end is
    // dropped, not carried into the next pulse.
    if (TimeCount <= 0.0f) {
        PreImageRect->SetSize(PreImageDefaultSize);
        PreImage->color = PopColor;
        TimeCount = EffectTime;
    }
}

void FillButton::Hold_Update(float frameTime) {
    if (isPush && PushEnabled) {
        PushTime += frameTime;
        if (PushTime >= HoldTime()) {
            PushSubmit();
        }
        // Leaves before the drain below, which would otherwise cancel the time just added.
        return;
    }
    // An ended hold drains as fast as it filled, and PushDown does not reset it: released at 0.6 s
    // and pressed again 0.2 s later, it resumes from 0.4 s. A button still held when another one
    // closes the lock drains here too.
    PushTime = engine::Mathf::MoveTowards(PushTime, 0.0f, frameTime);
}

float FillButton::HoldTime() const {
    return SubmitTimeFixed ? SubmitTimeFixed_Time : ConfigHolder::Required().FillButtonSubmitTime;
}

void FillButton::PushDown() {
    if (!isEnabled || !PushEnabled) {
        return;
    }
    isPush = true;
    SetPushActiveObjShown(true);
    PlayInterfaceSound(kPressSoundPreset);
}

void FillButton::PushUp() {
    isPush = false;
    SetPushActiveObjShown(false);
}

// Reached from a completed hold or by name through ReceiveMessage, so it checks the lock itself
// rather than relying on PushDown's check.
void FillButton::PushSubmit() {
    if (!isEnabled || !PushEnabled) {
        return;
    }
    isPush = false;
    PlayInterfaceSound(kConfirmSoundPreset);
    // Closed before the message goes out, because the handler may reopen the lock during the call;
    // closing it afterwards would undo that and leave every fill button dead.
    PushEnabled = false;
    PushTime = 0.0f;
    if (SendTarget) {
        SendTarget->SendMessage(SendMethod, SendInt);
    }
    if (isSpButton) {
        SetSpButtonLive(false);
    }
}

// The lock is shared, so this also lets every other fill button be pressed again.
void FillButton::SpButtonReload() {
    PushEnabled = true;
    SetSpButtonLive(true);
}

void FillButton::SetSpButtonLive(bool live) {
    if (canvasgroup) {
        canvasgroup->interactable = live;
        canvasgroup->blocksRaycasts = live;
    }
    if (SpAnim) {
        SpAnim->Play(live ? kSpPopState : kSpElaseState);
    }
}

void FillButton::PushObjActive() {
    SetPushActiveObjShown(true);
}

void FillButton::PushObjDisable() {
    SetPushActiveObjShown(false);
}

void FillButton::SetPushActiveObjShown(bool shown) {
    if (PushActiveObj) {
        PushActiveObj->SetActive(shown);
    }
}

engine::MessageResult FillButton::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<FillButton> table{
        {"PushDown", &FillButton::PushDown},           {"PushUp", &FillButton::PushUp},
        {"PushSubmit", &FillButton::PushSubmit},       {"SpButtonReload", &FillButton::SpButtonReload},
        {"PushObjActive", &FillButton::PushObjActive}, {"PushObjDisable", &FillButton::PushObjDisable}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

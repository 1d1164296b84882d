// One frame reads press, hold and release in that order, so a press and a release that arrive in the
// same frame still aim once: down, a zero-length drag, up.
#include "game/combat/player/TouchInputManager.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ConfigHolder.h"
#include "game/core/MainManager.h"

namespace game {

namespace {

constexpr std::string_view kEventSystemName = "EventSystem";
constexpr std::string_view kButtonTag = "Button";
constexpr engine::Vector3 kAimLineDepth{0.0f, 0.0f, -9.0f};

// Looks only under the game manager and returns null when the manager, the child or its component
// is absent.
engine::EventSystem* EventSystemOfGameManager() {
    const engine::Transform* child =
        MainManager::Instance ? MainManager::Instance->transform().Find(kEventSystemName) : nullptr;
    return child ? child->gameObject().GetComponent<engine::EventSystem>() : nullptr;
}

}  // namespace

void TouchInputManager::Start() {
    eventsystem = EventSystemOfGameManager();
    if (!eventsystem) {
        engine::Log::Error(
            "TouchInputManager: the game manager has no EventSystem child; a selected button "
            "will not hold the finger");
    }
}

void TouchInputManager::Update() {
    // A locked frame leaves isTouch and both points as they are, so a gesture that is still set
    // goes on from its old press point once the lock ends.
    if (isInputLocked()) {
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        if (isButtonCheck()) {
            // Returning here skips hold and release as well, so a press on a selected button
            // changes nothing in the gesture.
            return;
        }
        Press();
    }
    if (isTouch) {
        if (isButtonCheck()) {
            return;
        }
        Hold();
    }
    if (engine::Input::GetMouseButtonUp(0) && !isButtonCheck()) {
        Release();
    }
}

// A missing heroine counts as locked. The three OnTouch calls rely on this, as they use
// PlayerBase::Instance without a check of their own.
bool TouchInputManager::isInputLocked() {
    const PlayerBase* heroine = PlayerBase::Instance.get();
    return !heroine || heroine->GimmickLock || heroine->isMoving ||
           !MainManager::Required().isPlayerControllEnabled;
}

engine::Vector3 TouchInputManager::PointerPosition() {
    return engine::Input::mousePosition();
}

// Asks which object the event system has selected, not what lies under the pointer. Without an
// event system the answer is false and the finger is free to aim.
bool TouchInputManager::isButtonCheck() const {
    const engine::GameObject* selected = eventsystem ? eventsystem->currentSelectedGameObject() : nullptr;
    return selected && selected->CompareTag(kButtonTag);
}

// isTouch is set first so that Hold can run later in the same Update. TouchAfterPos is not written
// here: during OnTouchDown it still holds the end of the gesture before, so the drag length means
// nothing yet.
void TouchInputManager::Press() {
    isTouch = true;
    TouchBeforePos = PointerPosition();
    TapEffect(TouchBeforePos);
    OnTouchDown();
}

void TouchInputManager::Hold() {
    TouchAfterPos = PointerPosition();
    OnTouchDrag(InputRad());
}

// The end point is stored before OnTouchUp, so a DeadMarginCheck made from that call measures the
// full drag up to the release. isTouch is already false by then.
void TouchInputManager::Release() {
    isTouch = false;
    TouchAfterPos = PointerPosition();
    OnTouchUp();
}

int TouchInputManager::AimInvertGet() {
    return ConfigHolder::Required().InputInvart ? -1 : 1;
}

// Negating both points turns the drag by half a circle. A drag from (100, 100) to (150, 100)
// points along (50, 0); inverted, it runs from (-100, -100) to (-150, -100) and points along (-50,
// 0).
float TouchInputManager::InputRad() const {
    const float sign = static_cast<float>(AimInvertGet());
    return BulletCalc::GetAim(TouchBeforePos * sign, TouchAfterPos * sign);
}

// The length does not depend on the invert setting. With a margin of 20, a drag of (12, 16) is
// exactly 20 long and does not pass yet.
bool TouchInputManager::DeadMarginCheck() const {
    return (TouchAfterPos - TouchBeforePos).Magnitude() > ConfigHolder::Required().DeadMagin;
}

void TouchInputManager::LineRenPosSet(engine::Vector3 SetBeforePos, engine::Vector3 SetAfterPos) {
    if (LineRen) {
        LineRen->SetPosition(0, SetBeforePos + kAimLineDepth);
        LineRen->SetPosition(1, SetAfterPos + kAimLineDepth);
    }
}

void TouchInputManager::LineColorSet(int SetColorID) {
    // With the two default colours, ids 0 and 1 pass and 2 is refused, which leaves the line's
    // present colour alone.
    if (SetColorID < 0 || SetColorID >= static_cast<int>(ColorPattern.size())) {
        engine::Log::Error("TouchInputManager: no aim line colour " + std::to_string(SetColorID));
        return;
    }
    if (LineRen) {
        LineRen->startColor = ColorPattern[static_cast<size_t>(SetColorID)];
        LineRen->endColor = LineRen->startColor;
    }
}

// The image's anchored position is the press point in the root rectangle's space, as the root's
// canvas maps the screen.
void TouchInputManager::TapEffect(engine::Vector2 SetTargetPos) {
    if (!TapEffectRootCanvas || !TapEffectRootRect || !EffectImageRect || !imageanim) {
        return;
    }
    // When the canvas gives no world point, the effect still plays, at the place it had before.
    // The root's transform is synced first because the conversion into its space reads it.
    if (std::optional<engine::Vector2> world = TapEffectRootCanvas->ScreenToWorld(SetTargetPos)) {
        TapEffectRootRect->SyncTransform();
        EffectImageRect->SetAnchoredPosition(TapEffectRootRect->transform().InverseTransformPoint(*world));
    }
    imageanim->EffectPlay();
}

void TouchInputManager::OnTouchDown() {
    PlayerBase::Instance->InputDown();
}

void TouchInputManager::OnTouchDrag(float SetRad) {
    PlayerBase::Instance->InputDrag(SetRad);
}

void TouchInputManager::OnTouchUp() {
    PlayerBase::Instance->InputUp();
}

}  // namespace game

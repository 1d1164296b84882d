// Queries read the current input system's state for this frame; they never change it.
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"

namespace engine {
namespace {

// Answers input questions from scripts by forwarding them to the InputSystem that is current,
// looked up afresh on each call. Mouse and touch queries read one PointerState, with a static
// default standing in when no system exists. Key queries go through AskKey, which normalises the
// name and then calls the InputSystem member it was given. Text, pause and focus are passed on as
// the system holds them for this frame.
const PointerState& Pointer() {
    static const PointerState kNothingPressed;
    InputSystem* input = InputSystem::Current();
    return input != nullptr ? input->pointer() : kNothingPressed;
}

// Asks the input system about a key; a name that is no key is a caller's error and reads as released.
template <class Query>
bool AskKey(std::string_view keyName, Query query) {
    // The name is checked before the system is looked up, so a wrong name is logged even without
    // an input system. Names are stored in lower case, so "Escape" has to become "escape" to be
    // found.
    std::optional<std::string> key = CanonicalKeyName(keyName);
    if (!key) {
        return false;
    }
    InputSystem* input = InputSystem::Current();
    return input != nullptr && (input->*query)(*key);
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Pointer().wentDown;
}

bool Input::GetMouseButtonUp(int button) {
    // After a press and release in one frame, this and GetMouseButtonDown are both true while
    // GetMouseButton is false.
    return button == 0 && Pointer().wentUp;
}

bool Input::GetMouseButton(int button) {
    return button == 0 && Pointer().isHeld;
}

Vector3 Input::mousePosition() {
    return Vector3(Pointer().position);
}

int Input::touchCount() {
    // Goes by phase, not isHeld, because isHeld is already false in the frame of the release.
    return Pointer().isTouching() ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const PointerState& pointer = Pointer();
    if (index != 0 || !pointer.isTouching()) {
        Log::Error("Input: no touch " + std::to_string(index) + " this frame");
        return {};
    }
    return {0, pointer.position, pointer.delta, pointer.phase};
}

bool Input::GetKeyDown(std::string_view keyName) {
    return AskKey(keyName, &InputSystem::WasKeyPressed);
}

bool Input::GetKey(std::string_view keyName) {
    return AskKey(keyName, &InputSystem::IsKeyHeld);
}

bool Input::GetKeyUp(std::string_view keyName) {
    return AskKey(keyName, &InputSystem::WasKeyReleased);
}

const std::string& Input::inputString() {
    static const std::string kNothingTyped;
    InputSystem* input = InputSystem::Current();
    // The reference is to the system's own string, which the next frame clears; copy it to keep
    // the text longer.
    return input != nullptr ? input->typedText() : kNothingTyped;
}

std::optional<bool> Input::applicationPauseEvent() {
    InputSystem* input = InputSystem::Current();
    // An empty result means no change arrived this frame; false means the application resumed.
    return input != nullptr ? input->pauseEvent() : std::nullopt;
}

std::optional<bool> Input::applicationFocusEvent() {
    InputSystem* input = InputSystem::Current();
    return input != nullptr ? input->focusEvent() : std::nullopt;
}

}  // namespace engine

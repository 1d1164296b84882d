// Feed events are only recorded when they arrive; all state changes happen in ApplyFrame, inside the
// runtime's input hook, so nothing a script feeds mid-frame is seen before the next frame.
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/KeyNames.h"

namespace engine {
namespace {

// Collects fed events in a queue and turns them into one state per frame. The constructor
// registers ApplyFrame as the runtime's input hook and makes the new system current. Each
// ApplyFrame clears what lasts a single frame, replays the queue in arrival order, settles the
// pointer's phase and then calls the listeners. Held keys, pointer position and focus carry over
// from frame to frame.
InputSystem* currentInput = nullptr;

std::string PositionText(Vector2 position) {
    return "(" + std::to_string(position.x) + ", " + std::to_string(position.y) + ")";
}

}  // namespace

// The hook captures this, so it must be removed before the object goes. runtime is declared before
// hookId and is therefore set when the hook is added.
InputSystem::InputSystem()
    : runtime(&Runtime::Current()),
      hookId(runtime->AddFrameHook(FrameHook::Input, [this] { ApplyFrame(); })) {
    currentInput = this;
}

InputSystem::~InputSystem() {
    // The stored pointer is only compared until it proves to be the current runtime, so a runtime
    // that is gone or replaced is not dereferenced.
    if (Runtime::Exists() && &Runtime::Current() == runtime) {
        runtime->RemoveFrameHook(hookId);
    }
    // A system created later may have become current; it stays so.
    if (currentInput == this) {
        currentInput = nullptr;
    }
}

InputSystem* InputSystem::Current() {
    return currentInput;
}

void InputSystem::PointerDown(Vector2 screenPosition) {
    queue.push_back({EventKind::PointerDown, screenPosition, {}, false});
}

void InputSystem::PointerMove(Vector2 screenPosition) {
    queue.push_back({EventKind::PointerMove, screenPosition, {}, false});
}

void InputSystem::PointerUp(Vector2 screenPosition) {
    queue.push_back({EventKind::PointerUp, screenPosition, {}, false});
}

void InputSystem::PointerUp() {
    // The missing position is filled in on applying, so a move to (5, 5) queued just before makes
    // the release happen at (5, 5).
    queue.push_back({EventKind::PointerUp, std::nullopt, {}, false});
}

bool InputSystem::KeyDown(std::string_view keyName) {
    return QueueKey(EventKind::KeyDown, keyName);
}

bool InputSystem::KeyUp(std::string_view keyName) {
    return QueueKey(EventKind::KeyUp, keyName);
}

bool InputSystem::QueueKey(EventKind kind, std::string_view keyName) {
    // Press and release are queued under the same canonical name, so a KeyUp of "a" ends a KeyDown
    // of "A".
    std::optional<std::string> key = CanonicalKeyName(keyName);
    if (key) {
        queue.push_back({kind, std::nullopt, *key, false});
    }
    return key.has_value();
}

void InputSystem::TypeText(std::string text) {
    queue.push_back({EventKind::Text, std::nullopt, std::move(text), false});
}

void InputSystem::ApplicationPause(bool paused) {
    queue.push_back({EventKind::Pause, std::nullopt, {}, paused});
}

void InputSystem::ApplicationFocus(bool focused) {
    queue.push_back({EventKind::Focus, std::nullopt, {}, focused});
}

int InputSystem::AddFrameListener(std::function<void()> listener) {
    return listeners.AddListener(std::move(listener));
}

void InputSystem::RemoveFrameListener(int id) {
    listeners.RemoveListener(id);
}

void InputSystem::ApplyFrame() {
    // Both values must be read before any event is applied: the phase and delta compare the
    // frame's end with its start.
    const bool wasTouching = pointerState.isHeld;
    const Vector2 startPosition = pointerState.position;
    BeginFrame();
    std::vector<QueuedEvent> frameEvents;
    // Emptying the queue first means events fed while these are applied, or by a listener, wait
    // for the next frame and cannot disturb the loop.
    frameEvents.swap(queue);
    for (const QueuedEvent& event : frameEvents) {
        Apply(event);
    }
    SettlePointerPhase(startPosition, wasTouching);
    listeners.Invoke();
}

void InputSystem::BeginFrame() {
    pointerState.wentDown = false;
    pointerState.wentUp = false;
    pointerState.delta = Vector2::Zero();
    pressedKeys.clear();
    releasedKeys.clear();
    typedThisFrame.clear();
    pauseThisFrame.reset();
    focusThisFrame.reset();
}

void InputSystem::Apply(const QueuedEvent& event) {
    switch (event.kind) {
        case EventKind::PointerDown:
            // Downs and moves are always queued with a position, so the dereference holds; an up
            // may have none and is passed on as an optional.
            ApplyPointerDown(*event.position);
            break;
        case EventKind::PointerMove:
            ApplyPointerMove(*event.position);
            break;
        case EventKind::PointerUp:
            ApplyPointerUp(event.position);
            break;
        case EventKind::KeyDown:
        case EventKind::KeyUp:
            ApplyKey(event.text, event.kind == EventKind::KeyDown);
            break;
        case EventKind::Text:
            typedThisFrame += event.text;
            break;
        case EventKind::Pause:
            // With several changes in one frame the last is the one reported, though the runtime
            // is told of each in turn.
            pauseThisFrame = event.flag;
            runtime->SetApplicationPaused(event.flag);
            break;
        case EventKind::Focus:
            focusThisFrame = event.flag;
            focused = event.flag;
            break;
    }
}

void InputSystem::ApplyPointerDown(Vector2 position) {
    if (pointerState.isHeld) {
        Log::Warning("Input: pointer down at " + PositionText(position) + " while already down, ignored");
        return;
    }
    pointerState.isHeld = true;
    pointerState.wentDown = true;
    pointerState.position = position;
    pointerState.pressPosition = position;
}

void InputSystem::ApplyPointerMove(Vector2 position) {
    pointerState.position = position;
}

void InputSystem::ApplyPointerUp(std::optional<Vector2> position) {
    if (!pointerState.isHeld) {
        Log::Warning("Input: pointer up while not down, ignored");
        return;
    }
    pointerState.isHeld = false;
    pointerState.wentUp = true;
    pointerState.position = position.value_or(pointerState.position);
    pointerState.releasePosition = pointerState.position;
}

void InputSystem::ApplyKey(const std::string& keyName, bool down) {
    // A repeated down of a held key changes nothing, so a key counts as pressed once per hold.
    // Down and up in one frame leave it in both pressedKeys and releasedKeys but not in heldKeys.
    if (down && !heldKeys.contains(keyName)) {
        heldKeys.insert(keyName);
        pressedKeys.insert(keyName);
    } else if (!down && heldKeys.erase(keyName) > 0) {
        releasedKeys.insert(keyName);
    }
}

void InputSystem::SettlePointerPhase(Vector2 startPosition, bool wasTouching) {
    PointerState& state = pointerState;
    // The order of the tests decides mixed frames. Press then release ends not held and gives
    // Ended; release then press ends held, fails this test and gives Began.
    if (state.wentUp && !state.isHeld) {
        state.phase = PointerPhase::Ended;
    } else if (state.wentDown) {
        state.phase = PointerPhase::Began;
    } else if (state.isHeld) {
        // Only the net movement counts: a pointer that moves away and returns within the frame is
        // Stationary.
        state.phase = state.position == startPosition ? PointerPhase::Stationary : PointerPhase::Moved;
    } else {
        state.phase = PointerPhase::None;
    }
    // A new press gets no delta, since the way from the hover position to the press is no drag. A
    // pointer held from (10, 10) to (14, 10) gets (4, 0), also when it is released there.
    if (wasTouching && state.phase != PointerPhase::Began) {
        state.delta = state.position - startPosition;
    }
}

}  // namespace engine

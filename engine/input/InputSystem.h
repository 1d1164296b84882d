// The input of the running world. Events fed between frames (by the desktop window, the driver's
// input script or a test) wait in a queue and are applied together at the next frame's input hook,
// so every reader during that frame's Update sees one consistent state. One exists per runtime; it
// must be created after its runtime and destroyed before it.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/input/PointerState.h"

namespace engine {

class Runtime;

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The input system of the running world, or null when none was created.
    static InputSystem* Current();

    // The feed. Positions are screen pixels with y up.
    void PointerDown(Vector2 screenPosition);
    void PointerMove(Vector2 screenPosition);
    void PointerUp(Vector2 screenPosition);
    void PointerUp();  // where the pointer is when the release is applied
    // False, with a log line, for a name that is no key.
    bool KeyDown(std::string_view keyName);
    bool KeyUp(std::string_view keyName);
    // Characters typed this frame; '\b' erases one, '\n' ends the edit of the focused field.
    void TypeText(std::string text);
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);

    // Called after each frame's events are applied, in the order added (the UI event system).
    int AddFrameListener(std::function<void()> listener);
    // Calls target's member (or a callable) each frame for as long as target lives.
    template <std::derived_from<Object> T, class Callable>
    int AddFrameListener(T* target, Callable call) {
        return listeners.AddListener(target, std::move(call));
    }
    void RemoveFrameListener(int id);

    const PointerState& pointer() const { return pointerState; }
    bool IsKeyHeld(const std::string& keyName) const { return heldKeys.contains(keyName); }
    bool WasKeyPressed(const std::string& keyName) const { return pressedKeys.contains(keyName); }
    bool WasKeyReleased(const std::string& keyName) const { return releasedKeys.contains(keyName); }
    const std::string& typedText() const { return typedThisFrame; }
    // The pause or focus change that arrived this frame, if any.
    std::optional<bool> pauseEvent() const { return pauseThisFrame; }
    std::optional<bool> focusEvent() const { return focusThisFrame; }
    bool isFocused() const { return focused; }

private:
    enum class EventKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Pause, Focus };
    struct QueuedEvent {
        EventKind kind;
        std::optional<Vector2> position;
        std::string text;
        bool flag = false;
    };

    bool QueueKey(EventKind kind, std::string_view keyName);
    void ApplyFrame();
    void BeginFrame();
    void Apply(const QueuedEvent& event);
    void ApplyPointerDown(Vector2 position);
    void ApplyPointerMove(Vector2 position);
    void ApplyPointerUp(std::optional<Vector2> position);
    void ApplyKey(const std::string& keyName, bool down);
    void SettlePointerPhase(Vector2 startPosition, bool wasTouching);

    Runtime* runtime;
    int hookId;
    std::vector<QueuedEvent> queue;
    ListenerList<> listeners;
    PointerState pointerState;
    std::set<std::string> heldKeys;
    std::set<std::string> pressedKeys;
    std::set<std::string> releasedKeys;
    std::string typedThisFrame;
    std::optional<bool> pauseThisFrame;
    std::optional<bool> focusThisFrame;
    bool focused = true;
};

}  // namespace engine

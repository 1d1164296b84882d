// What game code asks of the input during a frame: the pointer as mouse button 0 or as touch 0, keys
// by name ("escape" is the back key) and the application's pause and focus changes. Without an input
// system every query answers as if nothing were pressed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/PointerState.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    PointerPhase phase = PointerPhase::None;
};

class Input {
public:
    // Only button 0 exists; other buttons are never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vector3 mousePosition();

    // One touch while the pointer is down and in the frame of its release.
    static int touchCount();
    static Touch GetTouch(int index);

    static bool GetKeyDown(std::string_view keyName);
    static bool GetKey(std::string_view keyName);
    static bool GetKeyUp(std::string_view keyName);
    static const std::string& inputString();

    static std::optional<bool> applicationPauseEvent();
    static std::optional<bool> applicationFocusEvent();
};

}  // namespace engine

// The driver's input script: JSON lines, each one event at a frame. A bad line refuses the script
// whole, with the number of the line at fault, before anything runs. The frame is a whole number from
// 1 to 2147483647; a line holds exactly one event and no other fields.
//   {"frame": 30, "pointer": "down", "x": 540, "y": 900}     pointer down, move or up: screen pixels,
//                                                            y up, x from 0 to 1080 and y from 0 to 1920
//   {"frame": 31, "key": "back"}                             a key pressed for one frame ("back" is Escape)
//   {"frame": 40, "press": "MainUI_Root/TitleMenu/Start"}    a UI button pressed by its object path
//   {"frame": 40, "hold": "MainUI_Root/Shop/Buy",            a UI button held down by its object path
//    "frames": 30}                                           for this many frames, then released
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <variant>
#include <vector>

namespace selka {

struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase;
    float x;
    float y;
};

struct KeyEvent {
    std::string key;  // the engine's name of the key
};

struct ButtonPress {
    std::string path;
};

struct ButtonHold {
    std::string path;
    int frames;  // released this many frames after the press
};

struct ScriptEvent {
    int frame;
    std::variant<PointerEvent, KeyEvent, ButtonPress, ButtonHold> action;
};

struct ScriptParseResult {
    std::vector<ScriptEvent> events;  // in frame order, lines of one frame in file order
    std::string error;                // empty when the script is good
};

// Bounds on what is read, so that an endless or binary input is refused rather than held.
struct ScriptLimits {
    size_t lineBytes = size_t{1} << 20;     // 1 MiB, newline excluded
    size_t scriptBytes = size_t{64} << 20;  // 64 MiB, newlines included
};

ScriptParseResult ParseInputScript(std::istream& input, const ScriptLimits& limits = {});

}  // namespace selka

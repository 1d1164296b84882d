// The driver's input script: JSON lines, each one event at a frame. Bad lines are refused whole,
// with the number of the line at fault, before anything runs.
//   {"frame": 30, "pointer": "down", "x": 540, "y": 900}     pointer down, move or up (pixels, y up)
//   {"frame": 31, "key": "back"}                             a key pressed for one frame ("back" is Escape)
//   {"frame": 40, "press": "MainUI_Root/TitleMenu/Start"}    a UI button pressed by its object path
#pragma once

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

struct ScriptEvent {
    int frame;
    std::variant<PointerEvent, KeyEvent, ButtonPress> action;
};

struct ScriptParseResult {
    std::vector<ScriptEvent> events;  // in frame order, lines of one frame in file order
    std::string error;                // empty when the script is good
};

ScriptParseResult ParseInputScript(std::istream& input);

}  // namespace selka

// What a headless run did, in a few lines a person can read at the end of it: the frames run, what a
// player would have seen (the scenes reached, the rooms entered, the windows opened) and the saves
// written. Create it while the runtime exists, before the boot scene starts, so that it sees every
// scene; it keeps counting saves after the runtime is gone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace selka {

class RunSummary {
public:
    RunSummary();
    ~RunSummary();
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;

    // After each frame: notes the room the frame built, if any.
    void AfterFrame();
    void SetFramesRun(int frames) { framesRun = frames; }
    // Five lines, each ended by a newline.
    std::string Text() const;

private:
    int sceneListener;
    int saveListener;
    int windowListener;
    int framesRun = 0;
    int savesWritten = 0;
    std::vector<std::string> scenesReached;  // each once, in the order first reached
    std::vector<std::string> roomsEntered;   // in the order entered, again when entered again
    std::vector<std::string> windowsOpened;  // each once, in the order first opened
    engine::Ref<engine::GameObject> lastRoom;
};

}  // namespace selka

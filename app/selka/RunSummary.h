// What a headless run did, in a few lines a person can read at the end of it: the frames run, the
// scenes reached and the saves written. Create it while the runtime exists, before the boot scene
// starts, so that it sees every scene; it keeps counting saves after the runtime is gone.
#pragma once

#include <string>
#include <vector>

namespace selka {

class RunSummary {
public:
    RunSummary();
    ~RunSummary();
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;

    void SetFramesRun(int frames) { framesRun = frames; }
    // Three lines, each ended by a newline.
    std::string Text() const;

private:
    int sceneListener;
    int saveListener;
    int framesRun = 0;
    int savesWritten = 0;
    std::vector<std::string> scenesReached;  // each once, in the order first reached
};

}  // namespace selka

// What `selka run` and `selka play` share: the arguments, the content folder and the input script
// checked before anything starts, the game booted on the engine's services with the data folder held
// once its boot trees have loaded, one frame loop that feeds the script, and a run failed whenever one
// of its saves failed. A mode says what differs: what else feeds the frame, how long a frame is, what
// is drawn and when the run ends.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/selka/InputScript.h"

namespace engine {
class EngineServices;
class Runtime;
class SceneManager;
}  // namespace engine

namespace selka {

enum ExitCode { kDone = 0, kRunFailure = 1, kBadArguments = 2 };

struct SessionSetup {
    std::optional<std::filesystem::path> inputScript;
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path contentDir;
};

class SessionMode {
public:
    virtual ~SessionMode() = default;

    // Before the game exists (a window to open); an exit code ends the run there.
    virtual std::optional<int> BeforeStart() { return std::nullopt; }
    // Arguments that need the game's scenes, checked before the data folder is taken; false is a bad one.
    virtual bool CheckScenes(const engine::SceneManager&) { return true; }
    // With the data folder held, before the boot scene starts: whatever must see the game boot.
    virtual std::optional<int> BeforeBoot(engine::EngineServices&, const std::vector<ScriptEvent>&) {
        return std::nullopt;
    }
    virtual bool IsDone(int framesRun) = 0;
    // Input from elsewhere than the script, delivered before the script's events of the frame.
    virtual void BeforeFrame(int) {}
    virtual void StepFrame(engine::Runtime& runtime) = 0;
    virtual void AfterFrame(int) {}
    // The exit code of the frames run, judged while the game still exists.
    virtual int Finish(engine::Runtime& runtime, int framesRun) = 0;
};

int RunSession(const SessionSetup& setup, SessionMode& mode);

}  // namespace selka

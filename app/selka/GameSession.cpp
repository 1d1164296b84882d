// A bad argument or script runs nothing. The runtime lives inside RunGame, so that whatever its objects
// do on their way out happens while the data folder is still held and before the run is judged on its
// saves.
#include "app/selka/GameSession.h"

#include <fstream>
#include <iostream>

#include "app/selka/ContentCheck.h"
#include "app/selka/SaveFailureWatch.h"
#include "app/selka/ScriptedInput.h"
#include "engine/EngineServices.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/DataPath.h"
#include "engine/platform/Application.h"
#include "game/GameScenes.h"

namespace selka {
namespace {

bool LoadScript(const SessionSetup& setup, std::vector<ScriptEvent>& events) {
    if (!setup.inputScript) {
        return true;
    }
    std::ifstream file(*setup.inputScript);
    if (!file) {
        std::cerr << "selka: cannot read the input script " << setup.inputScript->string() << '\n';
        return false;
    }
    ScriptParseResult parsed = ParseInputScript(file);
    if (!parsed.error.empty()) {
        std::cerr << "selka: " << parsed.error << '\n';
        return false;
    }
    events = std::move(parsed.events);
    return true;
}

bool CheckDataDir(const SessionSetup& setup) {
    // An empty path would quietly mean the default folder, which the caller did not ask for.
    if (setup.dataDir && setup.dataDir->empty()) {
        std::cerr << "selka: --data-dir must name a folder, not be empty\n";
        return false;
    }
    return true;
}

bool CheckContentFolder(const SessionSetup& setup) {
    if (std::string problem = ContentFolderProblem(setup.contentDir); !problem.empty()) {
        std::cerr << "selka: " << problem << '\n';
        return false;
    }
    return true;
}

bool CheckBootTrees() {
    if (std::string problem = LoadBootTrees(); !problem.empty()) {
        std::cerr << "selka: " << problem << '\n';
        return false;
    }
    return true;
}

bool TakeDataFolder(std::optional<engine::DataFolderLock>& lock) {
    engine::IoResult<engine::DataFolderLock> taken = engine::DataFolderLock::Acquire();
    if (!taken) {
        std::cerr << "selka: " << taken.Error() << '\n';
        return false;
    }
    lock.emplace(std::move(taken.Value()));
    return true;
}

// The number of frames run.
int PlayFrames(SessionMode& mode, engine::Runtime& runtime, const std::vector<ScriptEvent>& events) {
    ScriptedInput input(events);
    int frame = 0;
    while (!mode.IsDone(frame) && !engine::Application::isQuitRequested()) {
        ++frame;
        mode.BeforeFrame(frame);
        input.ApplyFrame(frame);
        mode.StepFrame(runtime);
        mode.AfterFrame(frame);
    }
    return frame;
}

int RunGame(SessionMode& mode, const std::vector<ScriptEvent>& events,
            std::optional<engine::DataFolderLock>& lock, std::optional<SaveFailureWatch>& saveFailures) {
    engine::Runtime runtime;
    // Save listeners belong to a runtime, so the watch starts after this one; it outlives it, to see
    // the saves its objects make on their way out.
    saveFailures.emplace();
    engine::EngineServices services(runtime);
    game::RegisterGameScenes(runtime.scenes());
    if (!mode.CheckScenes(runtime.scenes())) {
        return kBadArguments;
    }
    if (!CheckBootTrees() || !TakeDataFolder(lock)) {
        return kRunFailure;
    }
    if (std::optional<int> stopped = mode.BeforeBoot(services, events)) {
        return *stopped;
    }
    runtime.scenes().ActivateNow(game::kBootScene);
    const int frames = PlayFrames(mode, runtime, events);
    return mode.Finish(runtime, frames);
}

}  // namespace

int RunSession(const SessionSetup& setup, SessionMode& mode) {
    std::vector<ScriptEvent> events;
    if (!CheckDataDir(setup) || !CheckContentFolder(setup) || !LoadScript(setup, events)) {
        return kBadArguments;
    }
    if (setup.dataDir) {
        engine::DataPath::SetFolder(*setup.dataDir);
    }
    engine::Resources::SetContentRoot(setup.contentDir);
    engine::Application::Reset();
    if (std::optional<int> stopped = mode.BeforeStart()) {
        return *stopped;
    }

    std::optional<engine::DataFolderLock> lock;
    std::optional<SaveFailureWatch> saveFailures;
    const int exitCode = RunGame(mode, events, lock, saveFailures);
    if (saveFailures && saveFailures->HasSeenFailure()) {
        std::cerr << "selka: " << saveFailures->Summary() << '\n';
        return exitCode == kDone ? kRunFailure : exitCode;
    }
    return exitCode;
}

}  // namespace selka

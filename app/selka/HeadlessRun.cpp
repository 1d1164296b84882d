// One run: check the arguments and parse the script first (a bad one runs nothing), take the data
// folder, then boot and step frame by frame. A run that could not keep its saves or its trace fails.
#include "app/selka/HeadlessRun.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/selka/InputScript.h"
#include "app/selka/MonkeyInput.h"
#include "app/selka/SaveFailureWatch.h"
#include "app/selka/ScriptedInput.h"
#include "app/selka/Trace.h"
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

bool LoadScript(const RunOptions& options, std::vector<ScriptEvent>& events) {
    if (!options.inputScript) {
        return true;
    }
    std::ifstream file(*options.inputScript);
    if (!file) {
        std::cerr << "selka: cannot read the input script " << options.inputScript->string() << '\n';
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

bool CheckDataDir(const RunOptions& options) {
    // An empty path would quietly mean the default folder, which the caller did not ask for.
    if (options.dataDir && options.dataDir->empty()) {
        std::cerr << "selka: --data-dir must name a folder, not be empty\n";
        return false;
    }
    return true;
}

bool CheckUntilScene(const RunOptions& options, const engine::SceneManager& scenes) {
    if (options.untilScene && !scenes.HasScene(*options.untilScene)) {
        std::cerr << "selka: --until-scene " << *options.untilScene
                  << ": the game has no scene of that name\n";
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

std::string TraceName(const RunOptions& options) {
    return *options.tracePath == "-" ? "standard output" : *options.tracePath;
}

struct TraceTarget {
    std::unique_ptr<std::ofstream> file;
    std::ostream* stream = nullptr;
};

bool OpenTrace(const RunOptions& options, TraceTarget& target) {
    if (options.tracePath == "-") {
        target.stream = &std::cout;
    } else if (options.tracePath) {
        target.file = std::make_unique<std::ofstream>(*options.tracePath);
        if (!*target.file) {
            std::cerr << "selka: cannot write the trace " << *options.tracePath << '\n';
            return false;
        }
        target.stream = target.file.get();
    }
    return true;
}

std::optional<MonkeyInput> MakeMonkey(const RunOptions& options, const std::vector<ScriptEvent>& script,
                                      Trace* trace) {
    if (!options.monkeySeed) {
        return std::nullopt;
    }
    MonkeyRecorder recorder;
    if (trace != nullptr) {
        recorder = [trace](const nlohmann::json& action) { trace->Monkey(action); };
    }
    return std::make_optional<MonkeyInput>(*options.monkeySeed, script, std::move(recorder));
}

// The number of frames run.
int PlayFrames(const RunOptions& options, engine::Runtime& runtime, const std::vector<ScriptEvent>& events,
               Trace* trace) {
    ScriptedInput input(events);
    std::optional<MonkeyInput> monkey = MakeMonkey(options, events, trace);
    auto reachedTarget = [&] {
        return options.untilScene && runtime.scenes().activeSceneName() == *options.untilScene;
    };
    int frame = 0;
    while (frame < options.frames && !reachedTarget() && !engine::Application::isQuitRequested()) {
        ++frame;
        if (monkey) {
            monkey->ApplyFrame(frame);
        }
        input.ApplyFrame(frame);
        runtime.Step();
        if (trace && options.traceStateEvery && frame % *options.traceStateEvery == 0) {
            trace->State();
        }
    }
    return frame;
}

int JudgeRun(const RunOptions& options, const engine::SceneManager& scenes, const Trace* trace) {
    int exitCode = kDone;
    if (options.untilScene && scenes.activeSceneName() != *options.untilScene) {
        std::cerr << "selka: scene " << *options.untilScene << " was not reached within " << options.frames
                  << " frames\n";
        exitCode = kRunFailure;
    }
    if (trace != nullptr && trace->HasWriteFailed()) {
        std::cerr << "selka: the trace could not be written to " << TraceName(options) << '\n';
        exitCode = kRunFailure;
    }
    return exitCode;
}

// The runtime lives in here, so that whatever its objects do on their way out happens while the data
// folder is still held and before the run is judged on its saves.
int RunGame(const RunOptions& options, std::vector<ScriptEvent> events,
            std::optional<engine::DataFolderLock>& lock, std::optional<SaveFailureWatch>& saveFailures) {
    engine::Runtime runtime;
    // Save listeners belong to a runtime, so the watch starts after this one; it outlives it, to see
    // the saves its objects make on their way out.
    saveFailures.emplace();
    engine::EngineServices services(runtime);
    game::RegisterGameScenes(runtime.scenes());
    if (!CheckUntilScene(options, runtime.scenes())) {
        return kBadArguments;
    }
    if (!TakeDataFolder(lock)) {
        return kRunFailure;
    }
    TraceTarget traceTarget;
    if (!OpenTrace(options, traceTarget)) {
        return kBadArguments;
    }
    std::unique_ptr<Trace> trace;
    if (traceTarget.stream != nullptr) {
        trace = std::make_unique<Trace>(*traceTarget.stream, options.traceLevel);
    }
    runtime.scenes().ActivateNow(game::kBootScene);
    const int frames = PlayFrames(options, runtime, events, trace.get());
    if (trace) {
        trace->Finish(frames);
    }
    return JudgeRun(options, runtime.scenes(), trace.get());
}

}  // namespace

int RunHeadless(const RunOptions& options) {
    std::vector<ScriptEvent> events;
    if (!CheckDataDir(options) || !LoadScript(options, events)) {
        return kBadArguments;
    }
    if (options.dataDir) {
        engine::DataPath::SetFolder(*options.dataDir);
    }
    engine::Resources::SetContentRoot(options.contentDir);
    engine::Application::Reset();

    std::optional<engine::DataFolderLock> lock;
    std::optional<SaveFailureWatch> saveFailures;
    const int exitCode = RunGame(options, std::move(events), lock, saveFailures);
    if (saveFailures && saveFailures->HasSeenFailure()) {
        std::cerr << "selka: " << saveFailures->Summary() << '\n';
        return exitCode == kDone ? kRunFailure : exitCode;
    }
    return exitCode;
}

}  // namespace selka

// One run: parse the script first (a bad script runs nothing), then boot and step frame by frame.
#include "app/selka/HeadlessRun.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "app/selka/InputScript.h"
#include "app/selka/ScriptedInput.h"
#include "app/selka/Trace.h"
#include "engine/EngineServices.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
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

}  // namespace

int RunHeadless(const RunOptions& options) {
    std::vector<ScriptEvent> events;
    if (!LoadScript(options, events)) {
        return kBadArguments;
    }
    std::unique_ptr<std::ofstream> traceFile;
    std::ostream* traceOutput = nullptr;
    if (options.tracePath == "-") {
        traceOutput = &std::cout;
    } else if (options.tracePath) {
        traceFile = std::make_unique<std::ofstream>(*options.tracePath);
        if (!*traceFile) {
            std::cerr << "selka: cannot write the trace " << *options.tracePath << '\n';
            return kBadArguments;
        }
        traceOutput = traceFile.get();
    }
    if (options.dataDir) {
        engine::DataPath::SetFolder(*options.dataDir);
    }
    engine::Resources::SetContentRoot(options.contentDir);
    engine::Application::Reset();

    engine::Runtime runtime;
    engine::EngineServices services(runtime);
    game::RegisterGameScenes(runtime.scenes());
    std::unique_ptr<Trace> trace;
    if (traceOutput != nullptr) {
        trace = std::make_unique<Trace>(*traceOutput, options.traceLevel);
    }
    runtime.scenes().ActivateNow(game::kBootScene);

    ScriptedInput input(std::move(events));
    auto reachedTarget = [&] {
        return options.untilScene && runtime.scenes().activeSceneName() == *options.untilScene;
    };
    int frame = 0;
    while (frame < options.frames && !reachedTarget() && !engine::Application::isQuitRequested()) {
        ++frame;
        input.ApplyFrame(frame);
        runtime.Step();
    }
    if (trace) {
        trace->Finish(frame);
    }
    if (options.untilScene && !reachedTarget()) {
        std::cerr << "selka: scene " << *options.untilScene << " was not reached within " << options.frames
                  << " frames\n";
        return kRunFailure;
    }
    return kDone;
}

}  // namespace selka

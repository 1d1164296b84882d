// `selka run`: the shared session (GameSession.h) on the virtual clock, with the trace, the random
// player and the stuck watch when asked. A run that could not keep its trace fails.
#include "app/selka/HeadlessRun.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/selka/GameSession.h"
#include "app/selka/MonkeyInput.h"
#include "app/selka/RunSummary.h"
#include "app/selka/StuckWatch.h"
#include "app/selka/Trace.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace selka {
namespace {

bool CheckUntilScene(const RunOptions& options, const engine::SceneManager& scenes) {
    if (options.untilScene && !scenes.HasScene(*options.untilScene)) {
        std::cerr << "selka: --until-scene " << *options.untilScene
                  << ": the game has no scene of that name\n";
        return false;
    }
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

// The monkey's actions go to the trace, when there is one.
MonkeyRecorder RecorderFor(Trace* trace) {
    if (trace == nullptr) {
        return {};
    }
    return [trace](const nlohmann::json& action) { trace->Monkey(action); };
}

// The watchers live from just before the boot scene to the end of the frames, so that the trace's last
// line stays its last, whatever the game's objects do on their way out; the summary lives on to count
// the saves they make.
class HeadlessMode final : public SessionMode {
public:
    explicit HeadlessMode(const RunOptions& runOptions) : options(runOptions) {}

    bool CheckScenes(const engine::SceneManager& scenes) override { return CheckUntilScene(options, scenes); }

    std::optional<int> BeforeBoot(engine::EngineServices&, const std::vector<ScriptEvent>& script) override {
        if (!OpenTrace(options, traceTarget)) {
            return kBadArguments;
        }
        if (traceTarget.stream != nullptr) {
            trace = std::make_unique<Trace>(*traceTarget.stream, options.traceLevel);
        }
        if (options.monkeySeed) {
            monkey.emplace(*options.monkeySeed, script, RecorderFor(trace.get()));
        }
        if (options.stuckFrames) {
            stuck.emplace(*options.stuckFrames);
        }
        if (options.printSummary) {
            summary.emplace();
        }
        return std::nullopt;
    }

    bool IsDone(int framesRun) override {
        return framesRun >= options.frames || ReachedTarget() || (stuck && stuck->IsStuck());
    }

    void BeforeFrame(int frame) override {
        if (monkey) {
            monkey->ApplyFrame(frame);
        }
    }

    void StepFrame(engine::Runtime& runtime) override { runtime.Step(); }

    void AfterFrame(int frame) override {
        if (stuck) {
            stuck->AfterFrame(frame);
        }
        if (summary) {
            summary->AfterFrame();
        }
        if (trace && options.traceStateEvery && frame % *options.traceStateEvery == 0) {
            trace->State();
        }
    }

    int Finish(engine::Runtime& runtime, int framesRun) override {
        if (trace) {
            trace->Finish(framesRun);
        }
        if (summary) {
            summary->SetFramesRun(framesRun);
        }
        const int exitCode = JudgeRun(runtime.scenes());
        monkey.reset();
        stuck.reset();
        trace.reset();
        return exitCode;
    }

    // After the session, so that the saves made on the game's way out are counted.
    void PrintSummary() const {
        if (summary) {
            std::cout << summary->Text() << std::flush;
        }
    }

private:
    bool ReachedTarget() const {
        return options.untilScene &&
               engine::Runtime::Current().scenes().activeSceneName() == *options.untilScene;
    }

    int JudgeRun(const engine::SceneManager& scenes) const {
        int exitCode = kDone;
        if (stuck && stuck->IsStuck()) {
            std::cerr << "selka: " << stuck->Summary() << '\n';
            exitCode = kRunFailure;
        }
        if (options.untilScene && scenes.activeSceneName() != *options.untilScene) {
            std::cerr << "selka: scene " << *options.untilScene << " was not reached within "
                      << options.frames << " frames\n";
            exitCode = kRunFailure;
        }
        if (trace != nullptr && trace->HasWriteFailed()) {
            std::cerr << "selka: the trace could not be written to " << TraceName(options) << '\n';
            exitCode = kRunFailure;
        }
        return exitCode;
    }

    const RunOptions& options;
    TraceTarget traceTarget;
    std::unique_ptr<Trace> trace;
    std::optional<MonkeyInput> monkey;
    std::optional<StuckWatch> stuck;
    std::optional<RunSummary> summary;
};

}  // namespace

int RunHeadless(const RunOptions& options) {
    HeadlessMode mode(options);
    const int exitCode = RunSession({options.inputScript, options.dataDir, options.contentDir}, mode);
    mode.PrintSummary();
    return exitCode;
}

}  // namespace selka

// `selka run`: boots the game's boot scene on the headless runtime and runs it on the virtual clock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/selka/GameSession.h"
#include "engine/core/Log.h"

namespace selka {

struct RunOptions {
    int frames = 60;                        // frames to run, or the limit with untilScene
    std::optional<std::string> untilScene;  // stop once this scene is active
    std::optional<std::filesystem::path> inputScript;
    std::optional<uint64_t> monkeySeed;    // random play from this seed, alongside the script
    std::optional<int> stuckFrames;        // fail once the run is stuck this many frames (StuckWatch.h)
    std::optional<std::string> tracePath;  // a file, or "-" for standard output
    std::optional<int> traceStateEvery;    // a state line every this many frames
    engine::LogLevel traceLevel = engine::LogLevel::Warning;
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path contentDir;
    bool printSummary = false;  // frames, scenes and saves for a person, on standard output at the end
};

int RunHeadless(const RunOptions& options);

}  // namespace selka

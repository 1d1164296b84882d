// A scene entered again is not listed again: the list says where the run got to, the trace says how.
#include "app/selka/RunSummary.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SaveFile.h"

namespace selka {
namespace {

std::string FramesLine(int frames) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", frames * engine::Runtime::kVirtualFrameSeconds);
    return "Frames run: " + std::to_string(frames) + " (" + seconds + " s of game time)\n";
}

std::string ScenesLine(const std::vector<std::string>& scenes) {
    std::string line = "Scenes reached:";
    for (size_t i = 0; i < scenes.size(); ++i) {
        line += (i == 0 ? " " : ", ") + scenes[i];
    }
    return line + (scenes.empty() ? " none\n" : "\n");
}

}  // namespace

RunSummary::RunSummary() {
    sceneListener =
        engine::Runtime::Current().scenes().AddSceneChangedListener([this](const std::string& name) {
            if (std::find(scenesReached.begin(), scenesReached.end(), name) == scenesReached.end()) {
                scenesReached.push_back(name);
            }
        });
    saveListener =
        engine::SaveFile::AddSaveListener([this](const std::string&, const std::string&) { ++savesWritten; });
}

RunSummary::~RunSummary() {
    engine::SaveFile::RemoveSaveListener(saveListener);
    if (engine::Runtime::Exists()) {
        engine::Runtime::Current().scenes().RemoveSceneChangedListener(sceneListener);
    }
}

std::string RunSummary::Text() const {
    return FramesLine(framesRun) + ScenesLine(scenesReached) +
           "Saves written: " + std::to_string(savesWritten) + "\n";
}

}  // namespace selka

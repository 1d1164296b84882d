// A scene or a window met again is not listed again: the lists say what the run showed, the trace says
// how. Rooms are the exception: entering a room again (after a continue) is part of the run's road.
#include "app/selka/RunSummary.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SaveFile.h"
#include "game/core/MapManager.h"
#include "game/ui/hub/WindowPresence.h"

namespace selka {
namespace {

std::string FramesLine(int frames) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", frames * engine::Runtime::kVirtualFrameSeconds);
    return "Frames run: " + std::to_string(frames) + " (" + seconds + " s of game time)\n";
}

std::string ListLine(const std::string& title, const std::vector<std::string>& names) {
    std::string line = title + ":";
    for (size_t i = 0; i < names.size(); ++i) {
        line += (i == 0 ? " " : ", ") + names[i];
    }
    return line + (names.empty() ? " none\n" : "\n");
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
    }
}

}  // namespace

RunSummary::RunSummary() {
    sceneListener = engine::Runtime::Current().scenes().AddSceneChangedListener(
        [this](const std::string& name) { AddOnce(scenesReached, name); });
    saveListener =
        engine::SaveFile::AddSaveListener([this](const std::string&, const std::string&) { ++savesWritten; });
    windowListener = game::WindowPresence::Changed.AddListener([this](const std::string& name, bool shown) {
        if (shown) {
            AddOnce(windowsOpened, name);
        }
    });
}

RunSummary::~RunSummary() {
    engine::SaveFile::RemoveSaveListener(saveListener);
    game::WindowPresence::Changed.RemoveListener(windowListener);
    if (engine::Runtime::Exists()) {
        engine::Runtime::Current().scenes().RemoveSceneChangedListener(sceneListener);
    }
}

// The room holder keeps the room it built until the next; a new object there is a room entered.
void RunSummary::AfterFrame() {
    const game::MapManager* holder = game::MapManager::Instance.get();
    const engine::Ref<engine::GameObject> room = holder ? holder->InstantMap : nullptr;
    if (room && room != lastRoom) {
        roomsEntered.push_back(room->name());
    }
    lastRoom = room;
}

std::string RunSummary::Text() const {
    return FramesLine(framesRun) + ListLine("Scenes reached", scenesReached) +
           ListLine("Rooms entered", roomsEntered) + ListLine("Windows opened", windowsOpened) +
           "Saves written: " + std::to_string(savesWritten) + "\n";
}

}  // namespace selka

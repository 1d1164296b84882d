// Lines carry the frame in which they happened, so two runs can be compared line by line. Text from
// outside (log lines naming files and folders) need not be UTF-8, which JSON requires: each byte that
// does not fit is written as U+FFFD, the replacement character, so the line stays valid JSON.
#include "app/selka/Trace.h"

#include "app/selka/TraceState.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/RandomRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SaveFile.h"
#include "game/ui/hub/WindowPresence.h"

namespace selka {

using nlohmann::json;

Trace::Trace(std::ostream& output, engine::LogLevel logLevel) : out(output) {
    logSink = engine::Log::AddSink(logLevel, [this](const engine::LogLine& line) {
        Write(json{{"frame", engine::Time::frameCount()},
                   {"type", "log"},
                   {"level", engine::LogLevelName(line.level)},
                   {"text", line.text}});
    });
    saveListener = engine::SaveFile::AddSaveListener([this](const std::string& file, const std::string& key) {
        Write(json{{"frame", engine::Time::frameCount()}, {"type", "save"}, {"file", file}, {"key", key}});
    });
    sceneListener =
        engine::Runtime::Current().scenes().AddSceneChangedListener([this](const std::string& name) {
            Write(json{{"frame", engine::Time::frameCount()}, {"type", "scene"}, {"name", name}});
        });
    windowListener = game::WindowPresence::Changed.AddListener([this](const std::string& name, bool shown) {
        Write(json{{"frame", engine::Time::frameCount()},
                   {"type", "window"},
                   {"name", name},
                   {"event", shown ? "open" : "close"}});
    });
}

Trace::~Trace() {
    engine::Log::RemoveSink(logSink);
    engine::SaveFile::RemoveSaveListener(saveListener);
    game::WindowPresence::Changed.RemoveListener(windowListener);
    if (engine::Runtime::Exists()) {
        engine::Runtime::Current().scenes().RemoveSceneChangedListener(sceneListener);
    }
}

void Trace::State() {
    Write(StateLine());
}

void Trace::Monkey(const json& action) {
    json line = action;
    line["type"] = "monkey";
    Write(line);
}

void Trace::Finish(int frames) {
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx",
                  static_cast<unsigned long long>(engine::RandomRegistry::Digest()));
    Write(json{{"type", "end"}, {"frames", frames}, {"randomDigest", digest}});
}

void Trace::Write(const json& line) {
    out << line.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
    out.flush();
}

}  // namespace selka

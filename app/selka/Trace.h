// The run trace: one JSON line per scene change, save, window shown or gone, and log line at or above
// the chosen level, state lines when asked, and a last line with the frame count and the digest of
// every seeded generator's state.
#pragma once

#include <ostream>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Log.h"

namespace selka {

class Trace {
public:
    Trace(std::ostream& output, engine::LogLevel logLevel);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // A state line of the frame just run (TraceState.h).
    void State();
    // A line of what the random player did: its action as an input script line, marked as its own.
    void Monkey(const nlohmann::json& action);
    void Finish(int frames);
    // Once a line could not be written (a full device, a closed pipe) the trace is incomplete.
    bool HasWriteFailed() const { return out.fail(); }

private:
    void Write(const nlohmann::json& line);

    std::ostream& out;
    int logSink;
    int saveListener;
    int sceneListener;
    int windowListener;
};

}  // namespace selka

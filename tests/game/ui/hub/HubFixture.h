// A booted game with its interface hub, a key and pointer feed, and the log lines written meanwhile.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "game/ui/hub/MainUI_Root.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {

class HubFixture : public RecordsFixture {
protected:
    HubFixture() {
        Boot();
        input.emplace();
        sink = engine::Log::AddSink(engine::LogLevel::Warning,
                                    [this](const engine::LogLine& line) { logLines.push_back(line.text); });
    }
    ~HubFixture() override { engine::Log::RemoveSink(sink); }

    MainUI_Root& hub() { return MainUI_Root::Required(); }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            runtime->Step();
        }
    }
    // The back key down for one frame.
    void PressBack() {
        input->KeyDown("escape");
        runtime->Step();
        input->KeyUp("escape");
    }
    int HubChildrenNamed(const std::string& name) {
        int count = 0;
        for (engine::GameObject* child : hub().gameObject().children()) {
            count += child->name() == name && !child->isDestroyed() ? 1 : 0;
        }
        return count;
    }

    std::optional<engine::InputSystem> input;
    std::vector<std::string> logLines;
    int sink = 0;
};

}  // namespace game

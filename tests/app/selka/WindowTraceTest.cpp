// The driver on the booted game: a window of the hub shown and dismissed by a held tap and by the back
// key gives one trace line as it opens and one as it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/selka/InputScript.h"
#include "app/selka/ScriptedInput.h"
#include "app/selka/Trace.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/MiniPopUp.h"
#include "tests/game/core/RecordsFixture.h"

namespace selka {
namespace {

class WindowTraceTest : public game::RecordsFixture {
protected:
    WindowTraceTest() {
        Boot();
        input.emplace();
        trace.emplace(out, engine::LogLevel::Error);
    }
    ~WindowTraceTest() override { trace.reset(); }

    // Plays the script from frame 1 to `frames`, opening the pop-up where `opens` says.
    void Play(const std::string& text, int frames, const std::vector<int>& opens) {
        std::istringstream lines(text);
        ScriptParseResult parsed = ParseInputScript(lines);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        ScriptedInput script(parsed.events);
        for (int frame = 1; frame <= frames; ++frame) {
            if (std::find(opens.begin(), opens.end(), frame) != opens.end()) {
                game::MainUI_Root::Required().MiniPopOpen("notice", "", false, true);
            }
            script.ApplyFrame(frame);
            runtime->Step();
        }
    }
    std::vector<nlohmann::json> WindowLines() {
        std::vector<nlohmann::json> found;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json parsed = nlohmann::json::parse(line);
            if (parsed.at("type") == "window") {
                found.push_back(parsed);
            }
        }
        return found;
    }

    std::optional<engine::InputSystem> input;
    std::ostringstream out;
    std::optional<Trace> trace;
};

TEST_F(WindowTraceTest, AHeldTapAndTheBackKeyCloseTheWindowAndTheTraceShowsEachOpenAndClose) {
    // Script frame f is the f-th frame after the boot's; what happens between frames carries the number
    // of the frame just run. The pop-up ignores taps for its first half second, so the hold from frame 5
    // lets go only before frame 45, 40 frames later.
    Play(
        "{\"frame\": 5, \"hold\": \"MainUI_Root/MiniPopUp/TapArea\", \"frames\": 40}\n"
        "{\"frame\": 150, \"key\": \"back\"}\n",
        200, {2, 100});
    const int bootFrame = engine::Time::frameCount() - 200;
    std::vector<std::string> seen;
    for (const nlohmann::json& line : WindowLines()) {
        EXPECT_EQ(line.at("name"), "MiniPopUp");
        seen.push_back(line.at("event").get<std::string>() + "@" +
                       std::to_string(line.at("frame").get<int>() - bootFrame));
    }
    // Opened before frames 2 and 100. A close ends 0.25 s (15 frames) of animation later: the release
    // comes after frame 44, so 44 + 15; the key is read in frame 150, which is the animation's first.
    EXPECT_EQ(seen, (std::vector<std::string>{"open@1", "close@59", "open@99", "close@164"}));
}

}  // namespace
}  // namespace selka

/*
 * Plays short input scripts, given as JSON lines, against a button in a test scene. The lines are
 * parsed into events, applied on their frames and followed by one step of the runtime, after which
 * the tests look at clicks, the pressed state and the escape key.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/selka/ScriptedInput.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestScene.h"

namespace selka {
namespace {

class ScriptedInputTest : public engine::UiTestScene {
protected:
    ScriptedInput Script(const std::string& text) {
        std::istringstream lines(text);
        ScriptParseResult parsed = ParseInputScript(lines);
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        return ScriptedInput(parsed.events);
    }
    void Play(ScriptedInput& script, int frames) {
        // Frames count from 1, as in the scripts, and input is applied before the step so that the
        // same frame sees it.
        for (int frame = 1; frame <= frames; ++frame) {
            script.ApplyFrame(frame);
            runtime.Step();
            escapeFrames.push_back(engine::Input::GetKeyDown("escape"));
        }
    }
    std::vector<bool> escapeFrames;
};

TEST_F(ScriptedInputTest, PressesTapsAndKeysReachTheGame) {
    engine::GameObject* window = Place("PauseWindow", canvas->gameObject(), {0, 0}, {1000, 1000});
    auto* button = PlaceWidget<engine::Button>("CloseButton", *window, {100, 100}, {200, 100});
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });

    // Two ways to click one button: frame 1 presses it by its path, frames 2 and 3 tap a point on
    // it, hence two clicks. The back key of frame 4 arrives as escape, the fourth entry, and lasts
    // one frame.
    ScriptedInput script = Script(
        "{\"frame\": 1, \"press\": \"MainUI_Root/PauseWindow/CloseButton\"}\n"
        "{\"frame\": 2, \"pointer\": \"down\", \"x\": 150, \"y\": 150}\n"
        "{\"frame\": 3, \"pointer\": \"up\", \"x\": 150, \"y\": 150}\n"
        "{\"frame\": 4, \"key\": \"back\"}\n");
    Play(script, 6);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(escapeFrames, (std::vector<bool>{false, false, false, true, false, false}));
}

TEST_F(ScriptedInputTest, AHeldButtonIsLetGoAfterItsFramesWithOneClick) {
    engine::GameObject* window = Place("Shop", canvas->gameObject(), {0, 0}, {1000, 1000});
    auto* button = PlaceWidget<engine::Button>("Buy", *window, {100, 100}, {200, 100});
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });

    // Held from frame 2 for 3 frames, so the button is down in 2, 3 and 4 and up again in 5.
    ScriptedInput script = Script("{\"frame\": 2, \"hold\": \"MainUI_Root/Shop/Buy\", \"frames\": 3}\n");
    std::vector<bool> pressed;
    for (int frame = 1; frame <= 6; ++frame) {
        script.ApplyFrame(frame);
        runtime.Step();
        pressed.push_back(button->isPressed());
    }
    EXPECT_EQ(pressed, (std::vector<bool>{false, true, true, true, false, false}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace selka

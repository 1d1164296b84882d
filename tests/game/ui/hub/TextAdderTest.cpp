// The typewriter's pace frame by frame (also paused), restarting on a new text, and forgetting its
// text when disabled.
#include "game/ui/hub/TextAdder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// Types text into a label through TextAdder and compares the label after each frame. TextSet
// empties the label and stores the text; each runtime step then lets the typer add a character if
// enough time has built up. The tests share one pattern: set a text, then collect labels with
// LabelsOverFrames.
class TextAdderTest : public ::testing::Test {
protected:
    TextAdderTest() {
        engine::GameObject* object = engine::GameObject::Create("StoryText");
        label = object->AddComponent<engine::Text>();
        typer = object->AddComponent<TextAdder>();
    }

    std::vector<std::string> LabelsOverFrames(int frames) {
        std::vector<std::string> labels;
        for (int frame = 0; frame < frames; ++frame) {
            runtime.Step();
            // Recorded after the step, so the first entry is the label after one frame, not the
            // empty one TextSet leaves.
            labels.push_back(label->text());
        }
        return labels;
    }

    engine::Runtime runtime;
    engine::Text* label = nullptr;
    TextAdder* typer = nullptr;
};

TEST_F(TextAdderTest, CharactersAppearAtMostOnePerFrameOnceMoreThanTextSpeedHasPassed) {
    const float frame = static_cast<float>(engine::Runtime::kVirtualFrameSeconds);
    struct Case {
        float textSpeed;
        float timeScale;
        std::string text;
        std::vector<std::string> labels;  // after each of five frames
    };
    const Case cases[] = {
        {0.01f, 1.0f, "abc", {"a", "ab", "abc", "abc", "abc"}},
        {0.01f, 0.0f, "abc", {"a", "ab", "abc", "abc", "abc"}},
        {0.0f, 1.0f, "abc", {"a", "ab", "abc", "abc", "abc"}},  // still one per frame
        // Exactly one frame's time is not more than TextSpeed: every second frame.
        {frame, 1.0f, "abc", {"", "a", "a", "ab", "ab"}},
        {0.01f, 1.0f, "あいう", {"あ", "あい", "あいう", "あいう", "あいう"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text + " at " + std::to_string(test.textSpeed));
        engine::Time::SetTimeScale(test.timeScale);
        typer->TextSpeed = test.textSpeed;
        // All rows share one typer, so time left by the previous row is cleared; otherwise a first
        // character could come early.
        typer->TimeElapsed = 0.0f;
        typer->TextSet(test.text);
        EXPECT_EQ(label->text(), "");
        EXPECT_EQ(LabelsOverFrames(5), test.labels);
    }
}

TEST_F(TextAdderTest, ANewTextWhileTypingStartsFromItsFirstCharacter) {
    typer->TextSet("abcdef");
    runtime.RunFrames(3);
    typer->TextSet("xyz");
    EXPECT_EQ(label->text(), "");
    // Three characters were already typed, so a count carried over would point past the end of
    // "xyz".
    EXPECT_EQ(typer->TextCount, 0);
    EXPECT_EQ(LabelsOverFrames(2), (std::vector<std::string>{"x", "xy"}));
}

TEST_F(TextAdderTest, ADisabledLabelStaysEmptyUntilTheNextText) {
    typer->TextSet("abcdef");
    runtime.RunFrames(2);
    typer->gameObject().SetActive(false);
    typer->gameObject().SetActive(true);
    // Only "ab" had been typed, so four characters were still due; none may appear after
    // re-enabling.
    EXPECT_EQ(LabelsOverFrames(3), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(typer->MainText, "");

    typer->TextSet("de");
    // The typer still works after being switched off and on; it was only waiting for a text.
    EXPECT_EQ(LabelsOverFrames(1), std::vector<std::string>{"d"});
}

}  // namespace
}  // namespace game

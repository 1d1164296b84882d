// The first story scene of a new save, played from the example scripts: a tap on the scene or the back
// key dismisses it, the trace shows it open and close, and the heroine gets control back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/SaveFile.h"
#include "tests/app/selka/HeadlessRunFixture.h"

namespace selka {
namespace {

using nlohmann::json;

class StorySceneInputTest : public HeadlessRunTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        engine::SaveFile::ForgetCachedContents();
        HeadlessRunTest::TearDown();
    }
    std::vector<std::string> WindowEvents() const {
        std::vector<std::string> events;
        for (const std::string& line : TraceLines()) {
            const json parsed = json::parse(line);
            if (parsed.at("type") == "window") {
                events.push_back(parsed.at("event").get<std::string>() + " " +
                                 parsed.at("name").get<std::string>());
            }
        }
        return events;
    }
    // The control flag of the last state line.
    bool ControlAtTheEnd() const {
        bool control = false;
        for (const std::string& line : TraceLines()) {
            const json parsed = json::parse(line);
            if (parsed.at("type") == "state" && parsed.at("control").is_boolean()) {
                control = parsed.at("control").get<bool>();
            }
        }
        return control;
    }
};

TEST_P(StorySceneInputTest, TheScriptDismissesTheFirstSceneAndGivesControlBack) {
    options.inputScript = std::string(SELKA_SOURCE_DIR "/examples/") + GetParam();
    options.frames = 700;
    options.traceStateEvery = 700;
    ASSERT_EQ(RunCapturingErrors(), kDone) << errors;
    EXPECT_EQ(WindowEvents(), (std::vector<std::string>{"open ScenarioWindow", "close ScenarioWindow"}));
    EXPECT_TRUE(ControlAtTheEnd());
}

INSTANTIATE_TEST_SUITE_P(Examples, StorySceneInputTest,
                         ::testing::Values("first-story-scene-closed-by-tap.jsonl",
                                           "first-story-scene-closed-by-back-key.jsonl"),
                         [](const auto& info) {
                             return std::string(info.param).find("tap") != std::string::npos ? "Tap"
                                                                                             : "BackKey";
                         });

}  // namespace
}  // namespace selka

// The whole game from its front door: a first start plays the prologue's first tutorial room, and a
// save past the prologue boots to the title. The traces show the scene changes and saves in order.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/selka/SaveCommands.h"
#include "engine/io/SaveFile.h"
#include "tests/app/selka/HeadlessRunFixture.h"

namespace selka {
namespace {

using nlohmann::json;

class StoryRoadTest : public HeadlessRunTest {
protected:
    void TearDown() override {
        engine::SaveFile::ForgetCachedContents();
        HeadlessRunTest::TearDown();
    }
    // "scene NAME" and "save KEY" lines of the trace, in order.
    std::vector<std::string> ScenesAndSaves() const {
        std::vector<std::string> steps;
        for (const std::string& line : TraceLines()) {
            const json parsed = json::parse(line);
            if (parsed.at("type") == "scene") {
                steps.push_back("scene " + parsed.at("name").get<std::string>());
            } else if (parsed.at("type") == "save") {
                steps.push_back("save " + parsed.at("key").get<std::string>());
            }
        }
        return steps;
    }
    json Stored(const std::string& key) const {
        engine::SaveFile::ForgetCachedContents();
        return engine::SaveFile().Load(key).value_or(json());
    }
};

TEST_F(StoryRoadTest, AFirstStartBootsIntoTheProloguesFirstTutorialRoom) {
    options.untilScene = "MainScene";
    options.frames = 1200;
    ASSERT_EQ(RunCapturingErrors(), kDone) << errors;
    const std::vector<std::string> booted = ScenesAndSaves();
    ASSERT_GE(booted.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(booted.begin(), booted.begin() + 3),
              (std::vector<std::string>{"scene Boot", "save GameSettingData", "scene MainScene"}));

    // The first step resets the run record, builds tutorial room 0 and saves the progress with the
    // step it is on (0), so that a restart before the next save plays it again.
    std::filesystem::remove_all(*options.dataDir);
    options.untilScene.reset();
    options.frames = 600;
    ASSERT_EQ(RunCapturingErrors(), kDone) << errors;
    EXPECT_EQ(ScenesAndSaves(),
              (std::vector<std::string>{"scene Boot", "save GameSettingData", "scene MainScene",
                                        "save InGameData", "save GameSettingData"}));
    EXPECT_EQ(Stored("GameSettingData").value("PrologueFrag", -1), 0);
}

TEST_F(StoryRoadTest, AnImportedSavePastThePrologueBootsToTheTitle) {
    SaveOptions save;
    save.dataDir = options.dataDir;
    save.importFile = folder / "past-prologue.json";
    std::ofstream(save.importFile) << R"({"GameSettingData": {"PrologueFrag": 999}})";
    ASSERT_EQ(ImportSave(save), kDone);

    options.untilScene = "TitleScene";
    options.frames = 1200;
    ASSERT_EQ(RunCapturingErrors(), kDone) << errors;
    // The imported progress has no event seeds yet, so the record makes them and saves itself.
    EXPECT_EQ(ScenesAndSaves(),
              (std::vector<std::string>{"scene Boot", "save GameSettingData", "scene TitleScene"}));
    EXPECT_EQ(Stored("GameSettingData").value("PrologueFrag", -1), 999);
}

}  // namespace
}  // namespace selka

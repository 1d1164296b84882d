// The dash example played in-process with a state line every frame: from the new run's start point a
// drag up lands the heroine on the first item room's ceiling, a drag down toward the charm box lands
// her on the floor at it, and a tap there opens its window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/selka/SaveCommands.h"
#include "engine/io/SaveFile.h"
#include "tests/app/selka/HeadlessRunFixture.h"

namespace selka {
namespace {

using nlohmann::json;

const std::filesystem::path kExample = SELKA_SOURCE_DIR "/examples/first-item-room-dash-and-access";
constexpr float kTolerance = 1e-4f;

// The placeholder room: ceiling underside at y 2.5, floor top at y -2.5, the free charm box drawn for
// this run at x 1.5 with its access box 0.4 wide.
constexpr float kCeiling = 2.5f;
constexpr float kFloor = -2.5f;
constexpr float kCharmBoxX = 1.5f;
constexpr float kCharmBoxHalfWidth = 0.2f;

struct Landing {
    int frame;
    json heroine;
};

class HeroineDashExampleTest : public HeadlessRunTest {
protected:
    void SetUp() override {
        HeadlessRunTest::SetUp();
        SaveOptions save;
        save.dataDir = options.dataDir;
        save.importFile = kExample.string() + ".save.json";
        ASSERT_EQ(ImportSave(save), kDone);
        options.inputScript = kExample.string() + ".jsonl";
        options.frames = 800;
        options.traceStateEvery = 1;
    }
    void TearDown() override {
        engine::SaveFile::ForgetCachedContents();
        HeadlessRunTest::TearDown();
    }
    // The state lines where a dash has just ended, in order.
    std::vector<Landing> Landings() const {
        std::vector<Landing> landings;
        bool wasDashing = false;
        for (const std::string& line : TraceLines()) {
            const json entry = json::parse(line);
            if (entry.at("type") != "state" || !entry.contains("heroine")) {
                continue;
            }
            const bool isDashing = entry.at("heroine").at("dashing").get<bool>();
            if (wasDashing && !isDashing) {
                landings.push_back({entry.at("frame").get<int>(), entry.at("heroine")});
            }
            wasDashing = isDashing;
        }
        return landings;
    }
    std::optional<int> FrameWindowOpened(const std::string& name) const {
        for (const std::string& line : TraceLines()) {
            const json entry = json::parse(line);
            if (entry.at("type") == "window" && entry.at("event") == "open" && entry.at("name") == name) {
                return entry.at("frame").get<int>();
            }
        }
        return std::nullopt;
    }
};

TEST_F(HeroineDashExampleTest, TheHeroineLandsOnTheCeilingThenAtTheCharmBoxWhichHerTapOpens) {
    ASSERT_EQ(RunCapturingErrors(), kDone) << errors;
    const std::vector<Landing> landings = Landings();
    ASSERT_EQ(landings.size(), 2u);

    const json& ceiling = landings[0].heroine;
    EXPECT_NEAR(ceiling.at("x").get<float>(), 0.0f, kTolerance) << ceiling.dump();
    EXPECT_NEAR(ceiling.at("y").get<float>(), kCeiling, kTolerance) << ceiling.dump();

    const json& floor = landings[1].heroine;
    EXPECT_NEAR(floor.at("x").get<float>(), kCharmBoxX, kCharmBoxHalfWidth) << floor.dump();
    EXPECT_NEAR(floor.at("y").get<float>(), kFloor, kTolerance) << floor.dump();
    EXPECT_EQ(floor.at("facing"), "right") << "down and to the right onto a floor";

    const std::optional<int> opened = FrameWindowOpened("ItemGetWindow");
    ASSERT_TRUE(opened);
    EXPECT_GT(*opened, landings[1].frame) << "the tap after the landing uses the box";
}

}  // namespace
}  // namespace selka

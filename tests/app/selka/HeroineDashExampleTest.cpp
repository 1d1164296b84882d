// The dash example played in-process with a state line every frame: from the new run's start point a
// drag up, held, fires her blue gun at the first item room's ceiling and, released, lands her there; a
// tap on the ceiling fires her red gun; a drag down toward the charm box lands her on the floor at it,
// and a tap there opens its window.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/SaveFile.h"
#include "tests/app/selka/HeadlessRunFixture.h"

namespace selka {
namespace {

using nlohmann::json;

const std::filesystem::path kExample = SELKA_SOURCE_DIR "/examples/first-item-room-dash-and-access";
constexpr float kTolerance = 1e-4f;

// The placeholder room: ceiling underside at y 1.8, floor top at y -2.5, the free charm box drawn for
// this run on the second object spawn, at x 0.4, with its access box 0.4 wide.
constexpr float kCeiling = 1.8f;
constexpr float kFloor = -2.5f;
constexpr float kCharmBoxX = 0.4f;
constexpr float kCharmBoxHalfWidth = 0.2f;

// The new run's guns are red and blue gun 0: one bullet per shot, each shot costing 1 of the gauge,
// bullets at 6 units a second that a wall stops or 10 units of flight erase (100 frames).
constexpr float kShotCost = 1.0f;
constexpr int kFramesOfFullRange = 100;

struct Landing {
    int frame;
    json heroine;
};

struct HeroineState {
    int frame;
    int bullets;
    float gauge;
};

class HeroineDashExampleTest : public HeadlessRunTest {
protected:
    void SetUp() override {
        HeadlessRunTest::SetUp();
        StartAsExample(kExample);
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
    std::vector<HeroineState> HeroineStates() const {
        std::vector<HeroineState> states;
        for (const std::string& line : TraceLines()) {
            const json entry = json::parse(line);
            if (entry.at("type") == "state" && entry.contains("heroine")) {
                const json& heroine = entry.at("heroine");
                states.push_back({entry.at("frame").get<int>(), heroine.at("bullets").get<int>(),
                                  heroine.at("gauge").get<float>()});
            }
        }
        return states;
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

// Two blue shots go up while the first drag is held and a red one goes off at the tap on the ceiling;
// each flight ends at a wall well before the bullets' full range, and the gauge keeps what they cost.
TEST_F(HeroineDashExampleTest, HeldBlueAimAndACeilingTapFireBulletsThatStopAtTheWalls) {
    ASSERT_EQ(RunCapturingErrors(), kDone) << errors;
    const std::vector<Landing> landings = Landings();
    ASSERT_EQ(landings.size(), 2u);
    const std::vector<HeroineState> states = HeroineStates();
    ASSERT_FALSE(states.empty());

    int mostBeforeCeiling = 0;
    float gaugeAtCeiling = 0.0f;
    int mostOnCeiling = 0;
    float gaugeLeavingCeiling = 0.0f;
    constexpr int kNoFlight = -1;
    int flightStart = kNoFlight;  // the first frame of bullets in flight since there were none
    for (const HeroineState& state : states) {
        if (state.frame <= landings[0].frame) {
            mostBeforeCeiling = std::max(mostBeforeCeiling, state.bullets);
            gaugeAtCeiling = state.gauge;
        } else if (state.frame < landings[1].frame) {
            mostOnCeiling = std::max(mostOnCeiling, state.bullets);
            gaugeLeavingCeiling = state.gauge;
        }
        if (state.bullets > 0 && flightStart == kNoFlight) {
            flightStart = state.frame;
        } else if (state.bullets == 0 && flightStart != kNoFlight) {
            EXPECT_LT(state.frame - flightStart, kFramesOfFullRange) << "bullets since frame " << flightStart;
            flightStart = kNoFlight;
        }
    }
    EXPECT_EQ(mostBeforeCeiling, 2);
    EXPECT_FLOAT_EQ(gaugeAtCeiling, 2.0f * kShotCost) << "blue shots raise the gauge";
    EXPECT_EQ(mostOnCeiling, 1);
    EXPECT_FLOAT_EQ(gaugeLeavingCeiling, kShotCost) << "a red shot lowers it";
    EXPECT_EQ(flightStart, kNoFlight) << "a bullet is still flying at the end";
    EXPECT_FLOAT_EQ(states.back().gauge, kShotCost);
}

}  // namespace
}  // namespace selka

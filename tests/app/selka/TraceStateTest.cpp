// The trace's state lines: every N frames of the run, with the balances under their record names.
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/selka/HeadlessRunFixture.h"

namespace selka {
namespace {

using nlohmann::json;

class TraceStateTest : public HeadlessRunTest {
protected:
    std::vector<json> StateLines() const {
        std::vector<json> states;
        for (const std::string& line : TraceLines()) {
            json parsed = json::parse(line);
            if (parsed.at("type") == "state") {
                states.push_back(std::move(parsed));
            }
        }
        return states;
    }
};

TEST_F(TraceStateTest, AStateLineFollowsEveryNthFrameUpToTheLastOne) {
    struct Case {
        int every;
        int frames;
        std::vector<int> stateFrames;
    };
    const Case cases[] = {{10, 25, {10, 20}}, {25, 25, {25}}, {26, 25, {}}, {1, 3, {1, 2, 3}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.every);
        options.frames = test.frames;
        options.traceStateEvery = test.every;
        std::filesystem::remove_all(*options.dataDir);
        ASSERT_EQ(RunHeadless(options), kDone);
        std::vector<int> frames;
        for (const json& state : StateLines()) {
            frames.push_back(state.at("frame").get<int>());
        }
        EXPECT_EQ(frames, test.stateFrames);
    }
}

// A fresh save: no run currency yet, and the account's 30 unstable cores of a new player.
TEST_F(TraceStateTest, AStateLineHoldsTheSceneClockControlFadeAndBalances) {
    options.frames = 2;
    options.traceStateEvery = 2;
    ASSERT_EQ(RunHeadless(options), kDone);
    const std::vector<json> states = StateLines();
    ASSERT_EQ(states.size(), 1u);
    const json& state = states.front();
    EXPECT_EQ(state.at("scene"), "Boot");
    EXPECT_EQ(state.at("timeScale"), 1.0);
    EXPECT_EQ(state.at("control"), true);
    EXPECT_TRUE(state.at("FadeParam").is_number()) << state.dump();
    EXPECT_EQ(state.at("balances"), json({{"ElementCrystal", {0, 0}},
                                          {"Scrap_Cursed", 0},
                                          {"Scrap_Pure", 0},
                                          {"Core_Pure", 0},
                                          {"Core_Unstable", 30},
                                          {"Fragment_Unstable", 0},
                                          {"BossRush_Token", 0}}));
    EXPECT_EQ(state.size(), 7u) << state.dump();
}

// A fresh save goes from the boot into the prologue's run scene, where the heroine stands: only its
// lines describe her, and the prologue keeps her one revive shield and an untouched gauge.
TEST_F(TraceStateTest, OnlyStateLinesOfTheRunSceneDescribeTheHeroine) {
    options.frames = 1000;
    options.untilScene = "MainScene";
    options.traceStateEvery = 1;
    ASSERT_EQ(RunHeadless(options), kDone);
    const std::vector<json> states = StateLines();
    ASSERT_FALSE(states.empty());
    for (const json& state : states) {
        EXPECT_EQ(state.contains("heroine"), state.at("scene") == "MainScene") << state.dump();
    }
    const json& last = states.back();
    ASSERT_TRUE(last.contains("heroine")) << last.dump();
    const json& heroine = last.at("heroine");
    EXPECT_TRUE(heroine.at("x").is_number());
    EXPECT_TRUE(heroine.at("y").is_number());
    EXPECT_TRUE(heroine.at("facing") == "left" || heroine.at("facing") == "right") << heroine.dump();
    EXPECT_TRUE(heroine.at("life").is_number_integer());
    EXPECT_TRUE(heroine.at("shield").is_number_integer());
    EXPECT_EQ(heroine.at("reviveShield"), 1);
    EXPECT_EQ(heroine.at("dashing"), false);
    EXPECT_EQ(heroine.at("bullets"), 0) << "nothing fired without a touch";
    EXPECT_EQ(heroine.at("gauge"), 0.0);
    EXPECT_EQ(heroine.size(), 9u) << heroine.dump();
}

}  // namespace
}  // namespace selka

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

}  // namespace
}  // namespace selka

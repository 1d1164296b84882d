// The trace's state lines: every N frames of the run, with the balances under their record names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/SaveFile.h"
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

// A fresh save: no run currency yet, and the account's 30 unstable cores of a new player; no room holder,
// so no enemies and no room.
TEST_F(TraceStateTest, AStateLineHoldsTheSceneClockControlFadeBalancesEnemiesAndRoom) {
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
    EXPECT_EQ(state.at("enemies"), 0);
    EXPECT_EQ(state.at("enemyAt"), json::array());
    EXPECT_TRUE(state.at("room").is_null()) << state.dump();
    EXPECT_EQ(state.size(), 10u) << state.dump();
}

// A fresh save goes from the boot into the prologue's run scene, where the heroine stands: only its
// lines describe her, and the prologue keeps her one revive shield and an untouched gauge. The run
// stops in the run scene's first frame, before its first room is built: no room and no enemy yet.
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
    EXPECT_TRUE(last.at("room").is_null()) << last.dump();
    EXPECT_EQ(last.at("enemies"), 0);
}

// A new run from the title (the dash example's save and script) stands in its first item room, no map
// room chosen yet and no kind of its own; before it there is no room.
TEST_F(TraceStateTest, AStateLineNamesTheRoomOfTheRunOnlyWhileOneIsPlayed) {
    StartAsExample(SELKA_SOURCE_DIR "/examples/first-item-room-dash-and-access");
    options.frames = 600;
    options.traceStateEvery = 1;
    ASSERT_EQ(RunHeadless(options), kDone);
    engine::SaveFile::ForgetCachedContents();
    const std::vector<json> states = StateLines();
    ASSERT_FALSE(states.empty());
    EXPECT_TRUE(states.front().at("room").is_null()) << states.front().dump();
    const json& last = states.back();
    ASSERT_EQ(last.at("scene"), "MainScene") << last.dump();
    const json& room = last.at("room");
    ASSERT_TRUE(room.is_object()) << last.dump();
    EXPECT_EQ(room.at("kind"), 999);
    EXPECT_TRUE(room.at("template").get<std::string>().starts_with("Map_Item_0_")) << room.dump();
    EXPECT_EQ(room.size(), 2u);
    EXPECT_EQ(last.at("enemies"), 0);
}

// The battle example's room is built while its encounter window waits, the game's time stopped: the
// enemies stand where they were placed, each on a small-enemy spawn of the room (taken either way
// round, as a battle room may be mirrored), and the positions come one per enemy counted.
TEST_F(TraceStateTest, EnemyPositionsAreThoseOfTheRoomsLiveEnemies) {
    StartAsExample(SELKA_SOURCE_DIR "/examples/run-map-battle-room");
    options.frames = 1460;
    options.traceStateEvery = 10;
    ASSERT_EQ(RunHeadless(options), kDone);
    engine::SaveFile::ForgetCachedContents();
    const std::vector<json> states = StateLines();
    const auto placed = std::find_if(states.begin(), states.end(),
                                     [](const json& state) { return state.at("enemies") != 0; });
    ASSERT_NE(placed, states.end());
    ASSERT_EQ(placed->at("room").at("template"), "Map_Battle_0_2") << placed->dump();
    EXPECT_EQ(placed->at("timeScale"), 0.0) << "placed behind the encounter window";
    // The room's small-enemy spawns by distance from the middle and height, as the content places them.
    const std::set<std::pair<float, float>> spawns = {
        {0.0f, 1.2f}, {0.9f, 1.2f}, {0.9f, 0.5f}, {0.9f, -0.2f}, {0.9f, -1.6f}};
    const json& points = placed->at("enemyAt");
    ASSERT_EQ(points.size(), placed->at("enemies").get<size_t>()) << placed->dump();
    for (const json& point : points) {
        ASSERT_EQ(point.size(), 2u) << point.dump();
        EXPECT_TRUE(spawns.contains({std::abs(point.at(0).get<float>()), point.at(1).get<float>()}))
            << point.dump();
    }
}

}  // namespace
}  // namespace selka

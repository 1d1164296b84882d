// The event codes with which a scene hands the fight back to its boss, and the boss scene opened
// through the hub from what the records hold.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/ui/battle/BattleUI.h"
#include "tests/game/flow/EventManagerFixture.h"

namespace game {
namespace {

// Longer than the battle start (about 3 s) and the story removal of a boss (11 s).
constexpr int kBossSequenceFrames = 12 * 60;

class EventManagerEventsTest : public EventManagerFixture {
protected:
    EventManagerEventsTest() : hud(engine::GameObject::Create("BattleUI")->AddComponent<BattleUI>()) {
        runtime->Step();
    }
    // Hands out a plain pointer; tests that go on after the boss may be destroyed keep it in a
    // Ref, which turns false once the object is gone.
    EnemyBase* PlaceBoss() {
        auto* boss = engine::GameObject::Create("Boss")->AddComponent<EnemyBase>();
        events->EventTargetEnemy = boss;
        return boss;
    }
    void SetControlAndHud(bool on) {
        MainManager::Required().isPlayerControllEnabled = on;
        hud->isViewUI = on;
    }
    bool ControlOn() const { return MainManager::Required().isPlayerControllEnabled; }
    // The battle-start sequence ends with its own line; the removal ends with the boss's object.
    void LetBossSequencesRun() {
        // The 720 frames must outlast both sequences, because checks that something did not happen
        // would pass for nothing if the wait ended too soon.
        for (int frame = 0; frame < kBossSequenceFrames; ++frame) {
            runtime->Step();
        }
    }
    bool BattleStarted() const { return info.Contains("BattleStart"); }
    bool TargetLineLogged() const {
        for (const std::string& line : logLines) {
            // Matches the start of the line only, so the rest of the message may vary.
            if (line.starts_with("EventTargetEnemy")) {
                return true;
            }
        }
        return false;
    }

    BattleUI* hud;
    engine::LogCapture info{engine::LogLevel::Info};
};

TEST_F(EventManagerEventsTest, NoEventOnlyLogsAndAnyOtherCodeTakesControlAndTheHudAway) {
    SetControlAndHud(true);
    engine::Ref<EnemyBase> boss = PlaceBoss();
    events->EventStart(999);
    EXPECT_TRUE(info.Contains("EventStart:999"));
    EXPECT_TRUE(ControlOn());
    EXPECT_TRUE(hud->isViewUI);

    events->EventStart(5);
    EXPECT_TRUE(info.Contains("EventStart:5"));
    EXPECT_FALSE(ControlOn());
    EXPECT_FALSE(hud->isViewUI);
    // Code 5 has no boss sequence; the wait gives a wrongly started battle or removal time to
    // show.
    LetBossSequencesRun();
    EXPECT_FALSE(BattleStarted());
    EXPECT_TRUE(boss);
    EXPECT_FALSE(TargetLineLogged());
}

TEST_F(EventManagerEventsTest, BattleStartAndDestroyGoToTheLiveTargetWithControlAndHudOff) {
    struct Case {
        int code;
        bool battle;
        bool destroy;
    };
    for (Case c : {Case{998, true, false}, Case{997, false, true}}) {
        SCOPED_TRACE(c.code);
        // Both switches go back on in each round, otherwise the state left by the first code would
        // satisfy the checks on the second.
        SetControlAndHud(true);
        engine::Ref<EnemyBase> boss = PlaceBoss();
        // Drops the BattleStart line of the 998 round, which the 997 round would otherwise find.
        info.Clear();
        events->EventStart(c.code);
        EXPECT_FALSE(ControlOn());
        EXPECT_FALSE(hud->isViewUI);
        EXPECT_EQ(events->EventTargetEnemy, boss);
        LetBossSequencesRun();
        EXPECT_EQ(BattleStarted(), c.battle);
        EXPECT_EQ(!boss, c.destroy);
        // After 998 the boss is still alive and is removed here; after 997 the Ref is already
        // empty and must not be dereferenced.
        if (boss) {
            engine::Destroy(&boss->gameObject());
        }
    }
    EXPECT_FALSE(TargetLineLogged());
}

TEST_F(EventManagerEventsTest, AMissingTargetIsLoggedAndGivesControlAndTheHudBack) {
    for (int code : {998, 997}) {
        for (bool everSet : {false, true}) {
            SCOPED_TRACE(::testing::Message() << code << (everSet ? ", boss destroyed" : ", never set"));
            if (everSet) {
                engine::Destroy(&PlaceBoss()->gameObject());
                runtime->Step();
            }
            ASSERT_FALSE(events->EventTargetEnemy);
            // Starting from off means that the checks below pass only if EventStart itself
            // switches both on again.
            SetControlAndHud(false);
            logLines.clear();
            events->EventStart(code);
            EXPECT_TRUE(TargetLineLogged());
            EXPECT_TRUE(ControlOn());
            EXPECT_TRUE(hud->isViewUI);
        }
    }
}

TEST_F(EventManagerEventsTest, TheBossSceneOpensThroughTheHubFromTheRecords) {
    InGameDataManager& record = InGameDataManager::Required();
    // Resume point 3 outranks boss and type, so 206 in the log shows that the value stored in the
    // record reached the choice.
    record.BossResumeID = 3;
    events->BossEventStart(4, 1, false);
    EXPECT_TRUE(info.Contains("ScenarioID:206"));
}

TEST_F(EventManagerEventsTest, TheShortRunEndingReadsTheTubeMaximumFromTheStoryFlags) {
    InGameDataManager& record = InGameDataManager::Required();
    // Kept at 3 so that the maximum of 5 has to come from the flags. If the run count were used
    // instead, boss 2 destroyed would open 32, not 205.
    record.StartTubeCount = 3;
    record.AreaID_List = {0, 1, 2};
    record.AreaCount = 3;
    // Bound by reference, as the writes must reach the manager's own list and not a copy.
    std::vector<int>& flags = UnlockManager::Required().StoryFragList;
    flags[5] = 1;
    flags[8] = 1;
    EventManager::BossEventState state = EventManager::CurrentBossEventState();
    EXPECT_EQ(state.TimeTubeMax, 5);
    EXPECT_EQ(state.AreaListCount, 3);
    EXPECT_FALSE(state.isZorizaActive) << "no heroine, so no companion";

    events->BossEventStart(2, 2, false);
    EXPECT_TRUE(info.Contains("ScenarioID:205"));
}

TEST_F(EventManagerEventsTest, TheCompanionCountsOnlyWhileHerObjectIsActive) {
    PlayerBase& heroine = BuildHeroine();
    engine::GameObject* companion = engine::GameObject::Create("Zoriza");
    heroine.ZorizaObj = companion;
    // The state is built anew by each call, so the second one sees the object switched off
    // although the heroine still points at it.
    EXPECT_TRUE(EventManager::CurrentBossEventState().isZorizaActive);
    companion->SetActive(false);
    EXPECT_FALSE(EventManager::CurrentBossEventState().isZorizaActive);
}

}  // namespace
}  // namespace game

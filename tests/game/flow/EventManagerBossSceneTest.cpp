// The boss-scene choice, rule by rule, with every expected scene worked out by hand from the rules:
// the resume rule, the short-run ending, the phase with its own scenes, the tube columns with the
// stage-2 and stage-5 specials, the stage-6 phase table and the final boss.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/flow/EventManager.h"

namespace game {
namespace {

using State = EventManager::BossEventState;
using Scene = EventManager::BossScene;

// A story run of seven areas on its first area, three tubes everywhere, no time box, companion away.
State StoryRun() {
    // Fields left out of the initialiser keep their defaults, so a test names only what it
    // changes. Seven areas keep the run clear of the short-run ending, which needs three or fewer.
    return {.AreaListCount = 7};
}

// One row of inputs and the scene expected, where nullopt means that none opens. The row labels
// below give the codes: boss 0 to 5 are the sin stages, 6 is Pride and 7 the final boss; type 0 is
// placed, 1 life zero, 2 destroyed and 999 the second form.
struct Case {
    const char* what;
    int boss;
    int type;
    State state;
    std::optional<Scene> scene;
};

std::string Describe(const std::optional<Scene>& scene) {
    if (!scene) {
        return "no scene";
    }
    return std::to_string(scene->ScenarioID) + (scene->isForseEvent ? " forced" : "");
}

void ExpectScenes(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Scene> chosen = EventManager::ChooseBossScene(c.boss, c.type, c.state);
        EXPECT_EQ(chosen, c.scene) << "chosen " << Describe(chosen) << ", expected " << Describe(c.scene);
    }
}

// The state comes in by value, so the change lands on a copy and the caller's state can serve as
// the base of further rows.
State With(State state, auto change) {
    change(state);
    return state;
}

// The three-area run of a save with five tubes, at its third boss.
State ShortRunEnd() {
    // Meets the conditions on tubes, listed areas and area count together, so that a row can break
    // one and leave the others holding.
    return With(StoryRun(), [](State& s) {
        s.TimeTubeMax = 5;
        s.AreaListCount = 3;
        s.AreaCount = 3;
    });
}

TEST(EventManagerBossSceneTest, TheResumedPrideBossOpensItsOwnSceneWhateverElseHolds) {
    State resumed = With(StoryRun(), [](State& s) { s.BossResumeID = 3; });
    // Phase 11, the short-run ending and an id out of range are set up beside resume point 3, and
    // 206 still wins, so the resume rule is tested first. Resume point 2 falls through to the
    // stage table, 10 + type 0.
    ExpectScenes({
        {"first boss placed", 0, 0, resumed, Scene{206, false}},
        {"final boss second form in phase 11", 7, 999, With(resumed, [](State& s) { s.StoryFragID = 11; }),
         Scene{206, false}},
        {"short-run ending", 2, 2, With(ShortRunEnd(), [](State& s) { s.BossResumeID = 3; }),
         Scene{206, false}},
        {"boss id out of range", 9, 1, resumed, Scene{206, false}},
        {"resume point 2 is no such rule", 0, 0, With(StoryRun(), [](State& s) { s.BossResumeID = 2; }),
         Scene{10, false}},
    });
}

TEST(EventManagerBossSceneTest, TheShortRunEndsAtItsThirdBossOnTheSaveTubeMaximumNotTheRunTubeCount) {
    State withCompanion = With(ShortRunEnd(), [](State& s) { s.isZorizaActive = true; });
    // The limits are tried on both sides: a save maximum of 5 or 8 ends the run and 4 does not, 2
    // or 3 listed areas do and 4 do not. The phase 11 row shows this ending coming before the
    // phase rule. Rows that miss fall back to the usual scene, such as 30 + type 2 = 32 for stage
    // 2.
    ExpectScenes({
        {"companion present", 2, 2, withCompanion, Scene{200, true}},
        {"companion away", 2, 2, ShortRunEnd(), Scene{205, true}},
        {"run of four tubes still ends", 0, 2, With(ShortRunEnd(), [](State& s) { s.StartTubeCount = 4; }),
         Scene{205, true}},
        {"last sin stage 5", 5, 2, ShortRunEnd(), Scene{205, true}},
        {"eight tubes", 1, 2, With(ShortRunEnd(), [](State& s) { s.TimeTubeMax = 8; }), Scene{205, true}},
        {"before phase 11", 2, 2, With(ShortRunEnd(), [](State& s) { s.StoryFragID = 11; }),
         Scene{205, true}},
        {"fewer areas", 2, 2, With(ShortRunEnd(), [](State& s) { s.AreaListCount = 2; }), Scene{205, true}},
        {"Pride stage is not a sin stage", 6, 2, With(ShortRunEnd(), [](State& s) { s.StoryFragID = 4; }),
         Scene{71, false}},
        {"four tubes on the save", 2, 2, With(ShortRunEnd(), [](State& s) { s.TimeTubeMax = 4; }),
         Scene{32, false}},
        {"four areas", 2, 2, With(ShortRunEnd(), [](State& s) { s.AreaListCount = 4; }), Scene{32, false}},
        {"second area", 2, 2, With(ShortRunEnd(), [](State& s) { s.AreaCount = 2; }), Scene{32, false}},
        {"life zero", 2, 1, ShortRunEnd(), Scene{31, false}},
    });
}

TEST(EventManagerBossSceneTest, PhaseElevenOpensItsOwnScenesForEveryStageIncludingPrideAndTheFinalBoss) {
    State phase11 = With(StoryRun(), [](State& s) { s.StoryFragID = 11; });
    // The scene is 253 plus the type, so 999 gives 1252. The boss id plays no part: 8 still opens
    // 253, which means that the phase is tested before the range of the id.
    ExpectScenes({
        {"first stage placed", 0, 0, phase11, Scene{253, false}},
        {"stage 5 destroyed", 5, 2, phase11, Scene{255, false}},
        {"stage 6 life zero", 6, 1, phase11, Scene{254, false}},
        {"stage 7 destroyed", 7, 2, phase11, Scene{255, false}},
        {"stage 7 second form", 7, 999, phase11, Scene{1252, false}},
        {"boss id out of range", 8, 0, phase11, Scene{253, false}},
    });
}

TEST(EventManagerBossSceneTest, BossIdsOutsideTheStagesOpenNothing) {
    ExpectScenes({
        {"below", -1, 0, StoryRun(), std::nullopt},
        {"above", 8, 2, StoryRun(), std::nullopt},
    });
}

TEST(EventManagerBossSceneTest, SinBossesTakeTheColumnOfTheRunTubeCount) {
    auto tubes = [](int count) { return With(StoryRun(), [count](State& s) { s.StartTubeCount = count; }); };
    // These rows fit one sum: 10 x (stage + 1), plus a column offset, plus the type. The offset is
    // 3 for five tubes, 6 for six to eight and 0 for other counts, such as 2 and 9. Stage 3 with
    // five tubes, destroyed, gives 40 + 3 + 2 = 45; stage 5 with seven tubes, second form, gives
    // 60 + 6 + 999 = 1065.
    ExpectScenes({
        {"stage 0, 3 tubes", 0, 0, tubes(3), Scene{10, false}},
        {"stage 1, 4 tubes", 1, 1, tubes(4), Scene{21, false}},
        {"stage 0, 5 tubes", 0, 1, tubes(5), Scene{14, false}},
        {"stage 3, 5 tubes", 3, 2, tubes(5), Scene{45, false}},
        {"stage 0, 6 tubes", 0, 2, tubes(6), Scene{18, false}},
        {"stage 4, 8 tubes", 4, 0, tubes(8), Scene{56, false}},
        {"stage 5, 7 tubes, second form", 5, 999, tubes(7), Scene{1065, false}},
        {"stage 3, 9 tubes is another count", 3, 1, tubes(9), Scene{41, false}},
        {"stage 4, 2 tubes is another count", 4, 2, tubes(2), Scene{52, false}},
    });
}

TEST(EventManagerBossSceneTest, TheStageTwoAndStageFiveSpecialsHoldOnlyOutsideTheFiveToEightColumns) {
    auto box = [](int tubes, int phase) {
        return With(StoryRun(), [tubes, phase](State& s) {
            s.StartTubeCount = tubes;
            s.StoryFragID = phase;
            s.isTimeBoxGet = true;
        });
    };
    auto phase = [](int tubes, int phase) {
        return With(StoryRun(), [tubes, phase](State& s) {
            s.StartTubeCount = tubes;
            s.StoryFragID = phase;
        });
    };
    // The specials replace a destroyed scene at low tube counts: 201 or 202 instead of 32 at stage
    // 2 with the time box, 204 instead of 62 at stage 5 in phase 7. With five to eight tubes the
    // column wins, as in 30 + 3 + 2 = 35.
    ExpectScenes({
        {"time box, 3 tubes", 2, 2, box(3, 0), Scene{201, true}},
        {"time box, 4 tubes, phase 4", 2, 2, box(4, 4), Scene{202, true}},
        {"time box, 5 tubes", 2, 2, box(5, 4), Scene{35, false}},
        {"time box, 8 tubes", 2, 2, box(8, 0), Scene{38, false}},
        {"time box, boss not yet destroyed", 2, 1, box(3, 0), Scene{31, false}},
        {"no time box", 2, 2, phase(3, 4), Scene{32, false}},
        {"time box is for stage 2 only", 5, 2, box(3, 0), Scene{62, false}},
        {"phase 7, 3 tubes", 5, 2, phase(3, 7), Scene{204, true}},
        {"phase 7, 5 tubes", 5, 2, phase(5, 7), Scene{65, false}},
        {"phase 7, 6 tubes", 5, 2, phase(6, 7), Scene{68, false}},
        {"phase 7, life zero", 5, 1, phase(4, 7), Scene{61, false}},
        {"phase 6", 5, 2, phase(3, 6), Scene{62, false}},
    });
}

TEST(EventManagerBossSceneTest, PrideOpensScenesOnlyInTheListedPhases) {
    auto phase = [](int id) { return With(StoryRun(), [id](State& s) { s.StoryFragID = id; }); };
    // Each listed phase has a base to which types 0 to 2 are added: in phase 7, 72 + 2 = 74. Phase
    // 4 adds 999 as well, 69 + 999 = 1068, but phases 15 and 18 have a fixed scene for it, and 21
    // and 22 share both base 87 and scene 102.
    ExpectScenes({
        {"phase 4", 6, 0, phase(4), Scene{69, false}},
        {"phase 4, second form keeps base + type", 6, 999, phase(4), Scene{1068, false}},
        {"phase 7", 6, 2, phase(7), Scene{74, false}},
        {"phase 10", 6, 1, phase(10), Scene{76, false}},
        {"phase 14", 6, 0, phase(14), Scene{78, false}},
        {"phase 15", 6, 2, phase(15), Scene{83, false}},
        {"phase 15, second form", 6, 999, phase(15), Scene{100, false}},
        {"phase 18", 6, 0, phase(18), Scene{84, false}},
        {"phase 18, second form", 6, 999, phase(18), Scene{101, false}},
        {"phase 21", 6, 2, phase(21), Scene{89, false}},
        {"phase 21, second form", 6, 999, phase(21), Scene{102, false}},
        {"phase 22", 6, 1, phase(22), Scene{88, false}},
        {"phase 22, second form", 6, 999, phase(22), Scene{102, false}},
    });
    // Phase 11 is left out of this list because its own rule gives Pride a scene before this table
    // is reached.
    for (int unlisted : {0, 1, 2, 3, 5, 6, 8, 9, 12, 13, 16, 17, 19, 20}) {
        SCOPED_TRACE(::testing::Message() << "phase " << unlisted);
        for (int type : {0, 1, 2, 999}) {
            EXPECT_EQ(EventManager::ChooseBossScene(6, type, phase(unlisted)), std::nullopt)
                << "type " << type;
        }
    }
}

TEST(EventManagerBossSceneTest, TheFinalBossForcesOnlyItsSecondFormLifeZeroScene) {
    State late = With(StoryRun(), [](State& s) {
        s.StoryFragID = 22;
        s.StartTubeCount = 8;
    });
    // The scene is 97 plus the type, also with eight tubes in phase 22, but 999 gives the forced
    // 110 and not 97 + 999 = 1096.
    ExpectScenes({
        {"second form life zero", 7, 999, StoryRun(), Scene{110, true}},
        {"second form life zero, 8 tubes", 7, 999, late, Scene{110, true}},
        {"placed", 7, 0, StoryRun(), Scene{97, false}},
        {"life zero", 7, 1, late, Scene{98, false}},
        {"destroyed", 7, 2, StoryRun(), Scene{99, false}},
    });
}

}  // namespace
}  // namespace game

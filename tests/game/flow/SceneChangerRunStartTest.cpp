// New and resumed story runs from the title: the seed rule and what a seed repeats, the item-room bag,
// the run's opening scenes, control while the opening is unseen, the difficulty achievement, the area
// music, a room folder without rooms, and where a resumed run goes by its saved room.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/AccessObject.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/UnlockManager.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/ui/hub/MainUI_Root.h"
#include "tests/game/flow/RunSceneFixture.h"

namespace game {
namespace {

using testing::Mark;
using Type = MapMaker::MakerType;

// Positions in ObjList_MapObj of the two objects that the first room is expected to receive.
constexpr int kFreeCharmBox = 4;
constexpr int kFirstSkillObject = 15;

// Matches a part of a line, so a test can name the telling words of a message and leave the rest
// of its wording free.
bool Mentions(const engine::LogCapture& log, const std::string& part) {
    const std::vector<std::string> texts = log.Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&part](const std::string& text) { return text.find(part) != std::string::npos; });
}

// What a seed must repeat: the room drawn, where the heroine starts, where the room's objects stand.
struct FirstRoom {
    std::string room;
    engine::Vector3 start;
    std::vector<engine::Vector3> objects;
    // The object positions are compared in order, so the same points filled in a different order
    // count as a different room.
    bool operator==(const FirstRoom&) const = default;
};

// Gives area 0 three small rooms that can be told apart and marks the opening as seen. Tests
// change settings first, start the run with NewRun, then look at the room through Built or the
// managers. The seed and achievement suites build on the same set-up.
class SceneChangerRunStartTest : public testing::RunSceneFixture {
protected:
    void SetUp() override {
        RunSceneFixture::SetUp();
        // Three rooms of area 0 with a gap at 3: each has three start points and three object points.
        for (int room = 0; room < 3; ++room) {
            // Room 2 gets its points at x 21, 22 and 23, so no two rooms share a position. The
            // height tells the kinds apart: start points lie at y 1, object points at y 5, and
            // later tests check just that.
            const float x = static_cast<float>(room) * 10.0f;
            testing::RegisterMarked("Map/Area_0/Item/Map_Item_0_" + std::to_string(room),
                                    {{Type::TeleportPoint, x + 1.0f, 1.0f},
                                     {Type::TeleportPoint, x + 2.0f, 1.0f},
                                     {Type::TeleportPoint, x + 3.0f, 1.0f},
                                     {Type::ObjectSpawn, x + 1.0f, 5.0f},
                                     {Type::ObjectSpawn, x + 2.0f, 5.0f},
                                     {Type::ObjectSpawn, x + 3.0f, 5.0f}});
        }
        std::vector<engine::Template>& objects = ItemResourceStorage::Required().ObjList_MapObj;
        // Makes 16 entries, so that index 15 is the last valid one; the size has to be there
        // before the two assignments below.
        objects.resize(kFirstSkillObject + 1);
        // The template sets accesstype alone. The forcesettingitem that a later test reads from
        // the box is not set here.
        objects[kFreeCharmBox] = {"CharmBox", [](engine::GameObject& root) {
                                      root.AddComponent<AccessObject>()->accesstype =
                                          AccessObject::AccessType::SelkaCharm;
                                  }};
        objects[kFirstSkillObject] = {"SkillObject", [](engine::GameObject&) {}};
        SkillTreeStatus::Required().CommonSkillTree[0] = 1;
        // With the opening seen, a new run ends with the player in control; the tests about unseen
        // scenes clear the flag again.
        SetOpeningSeen(true);
    }

    // 223 is both the index of the opening's flag and the scene number that a run queues in
    // WaitNobelID while the flag is 0.
    static void SetOpeningSeen(bool seen) { UnlockManager::Required().ScenarioFragList[223] = seen ? 1 : 0; }
    // Changes the settings and starts nothing, so it has to come before NewRun, which derives the
    // seed from them.
    static void UseManualSeed(int seed, int level) {
        GameSetting& setting = GameSetting::Required();
        setting.isManualSeed = true;
        setting.ManualSeed = seed;
        setting.CausalityLv = level;
    }
    // Runs the start sequence to its end, and may be called again in the same test to start
    // another run over the last. A failed ASSERT here leaves this helper but not the calling test,
    // which goes on with the failure recorded.
    void NewRun() {
        SceneChanger::Required().NewGameStart();
        ASSERT_TRUE(RunSequence());
    }
    static FirstRoom Built() {
        FirstRoom built;
        // Without a current room the name is empty, so a caller can tell a missing room from a
        // drawn one before comparing.
        built.room = CurrentRoom() ? CurrentRoom()->name() : "";
        built.start = PlayerBase::Required().transform().position();
        // Positions are taken in child order, which makes the order of placement part of what two
        // runs must share.
        for (engine::GameObject* object : MapManager::Required().MapObjRoot->children()) {
            built.objects.push_back(object->transform().position());
        }
        return built;
    }
};

struct SeedCase {
    int level;
    int baseSeed;
};

class SceneChangerSeedTest : public SceneChangerRunStartTest,
                             public ::testing::WithParamInterface<SeedCase> {};

// 123 at level 3 gives -(123 x 3) = -369, and at level 4 -492. Seeds drawn without a manual one
// lie between 0 and 999999, so a positive manual seed ends up outside their range.
TEST_P(SceneChangerSeedTest, AManualSeedTimesTheDifficultyIsNegatedAndRepeatsTheFirstRoom) {
    const SeedCase seed = GetParam();
    UseManualSeed(123, seed.level);
    engine::LogCapture log(engine::LogLevel::Info);
    NewRun();
    EXPECT_EQ(InGameDataManager::Required().BaseSeed, seed.baseSeed);
    EXPECT_EQ(InGameDataManager::Required().randomtype, ItemManager::RandomType::FixSeed);
    EXPECT_TRUE(log.Contains("FinalSeed:" + std::to_string(seed.baseSeed)));
    const FirstRoom first = Built();
    ASSERT_FALSE(first.room.empty());
    // Two objects share three object points, so the choice of points is also something the seed
    // has to repeat.
    ASSERT_EQ(first.objects.size(), 2u);

    // The second run starts in the same game without a new set-up, so nothing the first run left
    // behind may change what the seed draws.
    NewRun();
    EXPECT_EQ(Built(), first);
}

INSTANTIATE_TEST_SUITE_P(Levels, SceneChangerSeedTest,
                         ::testing::Values(SeedCase{3, -369}, SeedCase{4, -492}),
                         [](const auto& info) { return "Difficulty" + std::to_string(info.param.level); });

// The final seeds are -369 and -492. Both are fixed, so the outcome does not vary between
// executions; a difference in the room name, the start or one object position is enough.
TEST_F(SceneChangerRunStartTest, TheTwoDifficultiesOfTheSameManualSeedDrawDifferentFirstRooms) {
    UseManualSeed(123, 3);
    NewRun();
    const FirstRoom atThree = Built();
    UseManualSeed(123, 4);
    NewRun();
    EXPECT_NE(Built(), atThree);
}

TEST_F(SceneChangerRunStartTest, WithoutAManualSeedTheSeedIsDrawnInItsRange) {
    GameSetting::Required().isManualSeed = true;
    InGameDataManager::Required().StoryFragID = 11;  // left by the previous run: the manual seed is dropped
    NewRun();
    EXPECT_FALSE(GameSetting::Required().isManualSeed);
    EXPECT_EQ(InGameDataManager::Required().randomtype, ItemManager::RandomType::Random);
    // The value differs from one execution to the next, so just its bounds can be checked, both of
    // them included.
    EXPECT_GE(InGameDataManager::Required().BaseSeed, 0);
    EXPECT_LE(InGameDataManager::Required().BaseSeed, 999999);
}

TEST_F(SceneChangerRunStartTest, TheFirstRoomComesFromTheRefilledBagAndLeavesItThere) {
    // The capture has to exist before the run starts, since the loading lines are written during
    // it.
    engine::LogCapture log(engine::LogLevel::Info);
    NewRun();
    const std::vector<engine::Template>& loaded = ItemResourceStorage::Required().ObjList_ActiveAreaRoom_Item;
    ASSERT_EQ(loaded.size(), 3u);
    // Rooms are loaded by rising number until one is missing: 2 is the last one reported as
    // loaded, and the absent room 3 ends the loading.
    EXPECT_TRUE(log.Contains("Request_null"));
    EXPECT_TRUE(log.Contains("LoadAsync:2"));
    EXPECT_FALSE(log.Contains("LoadAsync:3"));

    // A copy, so that putting the drawn room back below does not touch the game's own bag. If room
    // 1 was drawn, the bag holds 0 and 2, and adding 1 and sorting gives 0, 1, 2.
    std::vector<int> bag = InGameDataManager::Required().ActiveAreaRoom_Item;
    ASSERT_EQ(bag.size(), 2u);
    const std::string room = CurrentRoom()->name();
    // The prefix is eleven characters long and the room number follows it. It is checked first
    // because std::stoi throws on text that does not start with a number.
    ASSERT_EQ(room.substr(0, 11), "Map_Item_0_");
    bag.push_back(std::stoi(room.substr(11)));
    std::sort(bag.begin(), bag.end());
    EXPECT_EQ(bag, (std::vector<int>{0, 1, 2}));
}

TEST_F(SceneChangerRunStartTest, TheFirstRoomGetsTheFreeCharmBoxAndTheSkillObjectAtObjectPoints) {
    NewRun();
    std::vector<std::string> names;
    for (engine::GameObject* object : MapManager::Required().MapObjRoot->children()) {
        names.push_back(object->name());
        EXPECT_EQ(object->transform().position().y, 5.0f);
    }
    // The skill object is placed before the box, which is why the box is read as child 1 below.
    EXPECT_EQ(names, (std::vector<std::string>{"SkillObject", "CharmBox"}));
    AccessObject* box = MapManager::Required().MapObjRoot->children()[1]->GetComponent<AccessObject>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->forcesettingitem, AccessObject::ForceSettingItem::Zezodi);
    EXPECT_EQ(PlayerBase::Required().transform().position().y, 1.0f);
    EXPECT_EQ(ScreenEffectManager::Required().FadeParam, 0.0f);
}

TEST_F(SceneChangerRunStartTest, AnAreaFolderWithoutRoomsIsLoggedAndTheRunStaysPlayable) {
    for (int room = 0; room < 3; ++room) {
        // A null template takes the place of the room registered in the set-up, so the loader
        // finds nothing from number 0 on.
        engine::Resources::Register<engine::Template>("Map/Area_0/Item/Map_Item_0_" + std::to_string(room),
                                                      nullptr);
    }
    engine::LogCapture errors(engine::LogLevel::Error);
    // NewRun asserts that the sequence ends, so an empty folder must not leave the run start
    // waiting for a room.
    NewRun();
    EXPECT_EQ(CurrentRoom(), nullptr);
    EXPECT_TRUE(Mentions(errors, "no item room"));
    EXPECT_TRUE(InGameDataManager::Required().ActiveAreaRoom_Item.empty());
}

TEST_F(SceneChangerRunStartTest, ARoomWithoutStartPointsIsLoggedAndTheRunGoesOn) {
    // The draw may pick any of the three rooms, so all of them are replaced. Two object points are
    // just enough for the skill object and the charm box, which must still be placed when the
    // start point is missing.
    for (int room = 0; room < 3; ++room) {
        testing::RegisterMarked("Map/Area_0/Item/Map_Item_0_" + std::to_string(room),
                                {{Type::ObjectSpawn, 1.0f, 5.0f}, {Type::ObjectSpawn, 2.0f, 5.0f}});
    }
    engine::LogCapture errors(engine::LogLevel::Error);
    NewRun();
    ASSERT_NE(CurrentRoom(), nullptr);
    EXPECT_TRUE(Mentions(errors, "no start point"));
    EXPECT_EQ(MapManager::Required().MapObjRoot->children().size(), 2u);
    EXPECT_EQ(ScreenEffectManager::Required().FadeParam, 0.0f);
}

TEST_F(SceneChangerRunStartTest, AnUnseenOpeningKeepsControlOffUntilItsSceneGivesItBack) {
    SetOpeningSeen(false);
    NewRun();
    EXPECT_FALSE(MainManager::Required().isPlayerControllEnabled);
    ASSERT_FALSE(MainUI_Root::Required().WaitNobelID.empty());
    EXPECT_EQ(MainUI_Root::Required().WaitNobelID.front(), 223);

    // The first run left control off, so the second one, with the opening now seen, has to switch
    // it on again.
    SetOpeningSeen(true);
    NewRun();
    EXPECT_TRUE(MainManager::Required().isPlayerControllEnabled);
}

// The phase and area come from the run's set-up; they are put in place once the first room stands,
// before the run start reads them for its last step.
TEST_F(SceneChangerRunStartTest, APhaseEightRunInAreaThreeQueuesItsScenesInOrder) {
    // Four scenes are unseen but three are expected in the queue: 252 does not belong to this
    // phase and area, so being unseen is not enough to be queued.
    for (int scene : {223, 239, 244, 252}) {
        UnlockManager::Required().ScenarioFragList[static_cast<size_t>(scene)] = 0;
    }
    // NewRun would go on to the end of the sequence and leave no moment to set the phase and area,
    // so the run is started and stepped by hand.
    SceneChanger::Required().NewGameStart();
    ASSERT_TRUE(RunUntil([] { return CurrentRoom() != nullptr; }, kSequenceFrames));
    InGameDataManager::Required().StoryFragID = 8;
    InGameDataManager::Required().StageID = 3;
    ASSERT_TRUE(RunSequence());
    EXPECT_EQ(MainUI_Root::Required().WaitNobelID, (std::vector<int>{223, 239, 244}));
}

// The step being played is what the save holds, so a restart before the next save replays it.
TEST_F(SceneChangerRunStartTest, APrologueRoomPlacesItsEnemiesAtTheirMarkersAndCountsTheStep) {
    // The number in the room's path is the prologue step, here 6. The four markers lie at x 2, 4,
    // 6 and 8, so an enemy's position tells which marker it took.
    testing::RegisterMarked("Map/Area_Tutorial/Map_Tutorial_6", {{Type::TeleportPoint, 1.0f, 1.0f},
                                                                 {Type::EnemySpawn_S, 2.0f, 3.0f},
                                                                 {Type::EnemySpawn_S, 4.0f, 3.0f},
                                                                 {Type::EnemySpawn_S, 6.0f, 3.0f},
                                                                 {Type::EnemySpawn_S, 8.0f, 3.0f}});
    GameSetting::Required().PrologueFrag = 6;
    NewRun();
    const std::vector<engine::Template>& kinds = ItemResourceStorage::Required().ObjList_Enemy_S;
    // The names come from the catalogue entries, so the test fixes the kinds and their order but
    // not what they are called. The last two enemies are of the same kind.
    const std::vector<std::string> expected = {kinds[1].name, kinds[5].name, kinds[0].name, kinds[0].name};
    std::vector<std::string> names;
    std::vector<float> xs;
    for (engine::GameObject* enemy : MapManager::Required().EnemyObjRoot->children()) {
        names.push_back(enemy->name());
        xs.push_back(enemy->transform().position().x);
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(xs, (std::vector<float>{2.0f, 4.0f, 6.0f, 8.0f}));
    EXPECT_EQ(GameSetting::Required().PrologueFrag, 7);
    // The test set 6 in memory alone, so finding it stored while memory says 7 shows that the save
    // comes before the count. The default of -1 keeps a missing record from passing as a step.
    EXPECT_EQ(Stored(std::string(GameSetting::kSaveKey)).value("PrologueFrag", -1), 6);
}

TEST_F(SceneChangerRunStartTest, APrologueRoomShortOfEnemyMarkersIsLoggedAndPlacesNoEnemy) {
    // Step 5 has two enemies and this room one marker. No enemy may be placed in that case, not
    // even the one that would fit, yet the step still counts and the prologue goes on.
    testing::RegisterMarked("Map/Area_Tutorial/Map_Tutorial_5",
                            {{Type::TeleportPoint, 1.0f, 1.0f}, {Type::EnemySpawn_S, 2.0f, 3.0f}});
    GameSetting::Required().PrologueFrag = 5;
    engine::LogCapture errors(engine::LogLevel::Error);
    NewRun();
    EXPECT_TRUE(MapManager::Required().EnemyObjRoot->children().empty());
    EXPECT_TRUE(Mentions(errors, "has 1 enemy markers for 2 enemies"));
    EXPECT_EQ(GameSetting::Required().PrologueFrag, 6);
}

struct AchievementCase {
    int level;
    int achievement;  // -1: none
};

class SceneChangerAchievementTest : public SceneChangerRunStartTest,
                                    public ::testing::WithParamInterface<AchievementCase> {};

// Level 2 grants 44 and level 8 grants 50, both level + 42, while level 1 grants nothing.
TEST_P(SceneChangerAchievementTest, TheDifficultyGrantsItsAchievement) {
    const AchievementCase expected = GetParam();
    GameSetting::Required().CausalityLv = expected.level;
    // A copy from before the run. One entry at most is changed below and the whole list compared,
    // so an achievement granted by mistake fails the test too.
    std::vector<int> status = GameSetting::Required().AchieveStatus;
    NewRun();
    // The check keeps -1 from being cast to a huge index.
    if (expected.achievement >= 0) {
        status[static_cast<size_t>(expected.achievement)] = 1;
    }
    EXPECT_EQ(GameSetting::Required().AchieveStatus, status);
}

INSTANTIATE_TEST_SUITE_P(Levels, SceneChangerAchievementTest,
                         ::testing::Values(AchievementCase{1, -1}, AchievementCase{2, 44},
                                           AchievementCase{8, 50}),
                         [](const auto& info) { return "Difficulty" + std::to_string(info.param.level); });

struct MusicCase {
    int stage;
    // The line names the main loop and then the intro. Stage 1 has no intro, so its line ends with
    // the colon.
    std::string line;  // "" when no music starts
};

TEST_F(SceneChangerRunStartTest, TheAreaMusicByStage) {
    // -1 and 8 lie just outside the stages 0 to 7 that the other rows span, and there no music may
    // start.
    const MusicCase cases[] = {
        {-1, ""},
        {0, "BGM-START:02_Prologue_MainLoop:02_Prologue_Intro"},
        {1, "BGM-START:05_Cave_MainLoop:"},
        {7, "BGM-START:09_Supernova_MainLoop:09_Supernova_Intro"},
        {8, ""},
    };
    for (const MusicCase& music : cases) {
        InGameDataManager::Required().StageID = music.stage;
        // Made anew for each stage, so that a line from the stage before is not counted again.
        engine::LogCapture log(engine::LogLevel::Info);
        SceneChanger::Required().BGM_Start();
        std::vector<std::string> starts;
        // Other lines of the same log level are passed over. Because the full list of starts is
        // compared, starting the right music twice fails as well.
        for (const std::string& text : log.Texts()) {
            if (text.starts_with("BGM-START:")) {
                starts.push_back(text);
            }
        }
        EXPECT_EQ(starts,
                  music.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{music.line})
            << "stage " << music.stage;
    }
}

}  // namespace
}  // namespace game

// Building a chosen room: the same record counters build the same room, the streams are re-based from
// the area, kind and entry count, templates come from the area's bags (never past the current list),
// the heroine lands on a start point and each room type hands over as it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/EncountWindow.h"
#include "tests/game/run/map/MapRoomFixture.h"

namespace game {
namespace {

using MakerType = MapMaker::MakerType;

// These tests drive a whole room build and then read what it left behind. Each test sets the run
// record, then calls the fixture's Build, which stores the choice, starts InstantiateRoom and runs
// three frames, so results may be read only after it returns. The built room comes back through
// the room holder, while the bags, entry counts and random counters are read from the run record.
// The templates set here share one set of markers, so which template was drawn shows in its name
// and not in its layout.
const std::vector<testing::Mark> kRoomMarks = {
    {MakerType::TeleportPoint, -4.0f, 0.0f}, {MakerType::TeleportPoint, 4.0f, 0.0f},
    {MakerType::TeleportPoint, 0.0f, 4.0f},  {MakerType::EnemySpawn_S, -6.0f, -3.0f},
    {MakerType::EnemySpawn_S, -4.0f, -3.0f}, {MakerType::EnemySpawn_S, -2.0f, -3.0f},
    {MakerType::EnemySpawn_S, 0.0f, -3.0f},  {MakerType::EnemySpawn_S, 2.0f, -3.0f},
    {MakerType::EnemySpawn_S, 4.0f, -3.0f},  {MakerType::EnemySpawn_S, 6.0f, -3.0f},
    {MakerType::EnemySpawn_S, 6.0f, 3.0f},   {MakerType::EnemySpawn_L, -2.0f, 2.0f},
    {MakerType::EnemySpawn_L, 2.0f, 2.0f},   {MakerType::ObjectSpawn, 0.0f, -4.0f},
    {MakerType::ObjectSpawn, 1.0f, -4.0f}};

// Turns an object into text so that two builds can be compared with plain equality, and a mismatch
// prints readably. std::to_string keeps six decimals, so a smaller shift in position would not
// show.
std::string At(const engine::GameObject& object) {
    const engine::Vector3 position = object.transform().position();
    return object.name() + "@" + std::to_string(position.x) + "," + std::to_string(position.y) + "," +
           std::to_string(position.z);
}

class MapRoomBuildTest : public MapRoomFixture {
protected:
    // The base set-up has to run first, because it boots the managers this one fills. The lists
    // hold the templates and the run's bags hold indexes into them: battle index 0 is Battle_A and
    // 1 is Battle_B.
    void SetUp() override {
        MapRoomFixture::SetUp();
        ItemResourceStorage& storage = ItemResourceStorage::Required();
        storage.ObjList_ActiveAreaRoom_Battle = {testing::MarkedTemplate("Battle_A", kRoomMarks),
                                                 testing::MarkedTemplate("Battle_B", kRoomMarks)};
        storage.ObjList_ActiveAreaRoom_Item = {testing::MarkedTemplate("Item_A", kRoomMarks)};
        storage.ObjList_ActiveAreaRoom_Boss = {testing::MarkedTemplate("Boss_0", kRoomMarks),
                                               testing::MarkedTemplate("Boss_1", kRoomMarks)};
        run().ActiveAreaRoom_Battle = {0, 1};
        run().ActiveAreaRoom_Item = {0};
        // The bag names only index 0 although the list has two boss templates, so a test that gets
        // Boss_1 knows the choice did not come from the bag.
        run().ActiveAreaRoom_Boss = {0};
    }

    // What the player would see of the room: its template and mirror, the heroine's spot, each enemy
    // and object where it stands.
    static std::vector<std::string> Snapshot() {
        // The x scale carries the mirroring, 1 or -1, which the name and position alone would not
        // reveal. Enemies and objects follow in child order, so equal snapshots also mean the same
        // spawn order.
        std::vector<std::string> seen = {At(*holder().InstantMap),
                                         std::to_string(holder().InstantMap->transform().localScale().x),
                                         At(heroine().gameObject())};
        for (const engine::GameObject* enemy : Enemies()) {
            seen.push_back(At(*enemy));
        }
        for (const engine::GameObject* object : Objects()) {
            seen.push_back(At(*object));
        }
        return seen;
    }
};

TEST_F(MapRoomBuildTest, TheSameCountersBuildTheSameRoomAgain) {
    // These are copies, not references: the build raises the entry count, takes an index out of
    // the battle bag and moves the counters, and the second build needs all three as they were.
    const auto entries = run().InStageEnterRoomCount;
    const auto battleBag = run().ActiveAreaRoom_Battle;
    const auto itemCounters = run().AddItemRand;
    // Level 5 at the fixture's difficulty 4 gives four ordinary enemies in a battle room. An elite
    // room takes one off, which leaves three beside the elite.
    Build(MapWindow::kEliteRoom, 5);
    const std::vector<std::string> first = Snapshot();
    // The room, its mirror, the heroine, three ordinary enemies, the elite and the room object.
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(run().InStageEnterRoomCount[MapWindow::kEliteRoom], entries[MapWindow::kEliteRoom] + 1);

    // A continue reloads the record saved at the choice and creates a new map, with a new elite bag.
    run().InStageEnterRoomCount = entries;
    run().ActiveAreaRoom_Battle = battleBag;
    run().AddItemRand = itemCounters;
    // The first build took one elite out of this bag. Left as it is, the second build would draw
    // from the remainder and could bring a different elite from the same counters.
    map().EnemyIDList_L.clear();
    Build(MapWindow::kEliteRoom, 5);
    EXPECT_EQ(Snapshot(), first);
}

TEST_F(MapRoomBuildTest, TheStreamsStartFromTheAreaTheKindAndItsEntries) {
    run().AreaCount = 2;
    // The count is raised before the streams are re-based, so a stored 2 makes this the third
    // entry, and it is the 3 that goes into the starting value checked below.
    run().InStageEnterRoomCount[MapWindow::kBattleRoom] = 2;
    engine::LogCapture log(engine::LogLevel::Info);
    Build(MapWindow::kBattleRoom, 3);
    EXPECT_EQ(run().InStageEnterRoomCount[MapWindow::kBattleRoom], 3);
    // Nothing in the room rolls a rarity, so that stream stays where the entry put it.
    EXPECT_EQ(run().AddItemRand[ItemManager::kRarityCounter], 203000);
    // The item stream has been drawn from during the build, so only its having moved past the
    // starting value is checked, not where it ended.
    EXPECT_GT(run().AddItemRand[ItemManager::kItemCounter], 203000);
    EXPECT_EQ(run().EnemyLv, 3);
    EXPECT_TRUE(log.Contains("InstantiateRoom:Battle"));
    EXPECT_TRUE(log.Contains("InstantiateMap:" + holder().InstantMap->name()));
}

TEST_F(MapRoomBuildTest, OnlyBattleRoomsAreMirroredAndBothWaysOccur) {
    // Each build takes one index out of its bag. Twelve copies of index 0 last for the twelve
    // rounds, so every round uses the same template and no refill comes in between.
    run().ActiveAreaRoom_Battle.assign(12, 0);
    run().ActiveAreaRoom_Item.assign(12, 0);
    std::set<float> battleScales;
    for (int room = 0; room < 12; ++room) {
        Build(MapWindow::kBattleRoom, 1);
        // The entry count differs in each round and is part of the streams' start, so the twelve
        // mirror choices are a fixed sequence and not chance. The set collapses repeats and must
        // end up holding both signs.
        battleScales.insert(holder().InstantMap->transform().localScale().x);
        Build(4, 1);
        EXPECT_EQ(holder().InstantMap->transform().localScale().x, 1.0f);
    }
    EXPECT_EQ(battleScales, (std::set<float>{-1.0f, 1.0f}));
}

TEST_F(MapRoomBuildTest, EachRoomTypeHandsOverItsOwnWay) {
    // One row holds the state expected right after the build. Kind 4 has no case of its own in
    // TypeOfKind and so builds an item room.
    struct Case {
        int kind;
        float timeScale;
        bool isControlOn;
        bool isEncounterOpen;
        bool isClearArmed;
        bool isTargetButtonShown;
    };
    // Battle and core rooms stop the clock and wait behind the encounter window with the clear
    // check armed. The item room runs at once with control on. The boss room lets time run but
    // keeps control off and arms nothing.
    const Case cases[] = {
        {MapWindow::kBattleRoom, 0.0f, false, true, true, false},
        {MapWindow::kCoreRoom, 0.0f, false, true, true, false},
        {4, 1.0f, true, false, false, true},
        {MapWindow::kBossRoom, 1.0f, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The state is first set to something the row does not expect: 0.5 appears in no row, and
        // control starts as the opposite of the expected value. A build that failed to write
        // either one would therefore be caught.
        engine::Time::SetTimeScale(0.5f);
        MainManager::Required().isPlayerControllEnabled = !c.isControlOn;
        holder().isEnemyDestroyWait = false;
        // The window may not exist before the first battle room. Once it does, it stays open from
        // the row before, so it is closed here to keep that row from satisfying this one.
        if (EncountWindow* window = hub().encountwindow.get()) {
            window->gameObject().SetActive(false);
        }
        Build(c.kind, 1);
        EXPECT_EQ(engine::Time::timeScale(), c.timeScale);
        EXPECT_EQ(MainManager::Required().isPlayerControllEnabled, c.isControlOn);
        // A window that was never built counts as closed.
        const bool isOpen = hub().encountwindow && hub().encountwindow->gameObject().activeSelf();
        EXPECT_EQ(isOpen, c.isEncounterOpen);
        EXPECT_EQ(holder().isEnemyDestroyWait, c.isClearArmed);
        ASSERT_TRUE(BattleUI::Required().TestTargetButton);
        EXPECT_EQ(BattleUI::Required().TestTargetButton->activeSelf(), c.isTargetButtonShown);
        EXPECT_FALSE(holder().isMapLoading);
    }
}

TEST_F(MapRoomBuildTest, ABattleRoomQueuesItsSceneAndTheFightTutorialOnceTheFirstIsSeen) {
    // Twenty zeros mark every tutorial as unseen and keep both 12 and 15 within the list.
    UnlockManager::Required().TutorialFragList.assign(20, 0);
    Build(MapWindow::kBattleRoom, 1);
    const auto queued = [](const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    EXPECT_TRUE(queued(hub().WaitNobelID, 225));
    EXPECT_FALSE(queued(hub().WaitTutorialID, 15));
    // Tutorial 15 depends on flag 12. With the flag at 0 the first build left 15 out of the queue,
    // and only the build after the flag is set adds it.
    UnlockManager::Required().TutorialFragList[12] = 1;
    Build(MapWindow::kBattleRoom, 1);
    EXPECT_TRUE(queued(hub().WaitTutorialID, 15));
}

TEST_F(MapRoomBuildTest, TheHeroineLandsStillOnAStartPointWithHerCompanionBeside) {
    // She starts out moving, turned and at another speed, so the checks below prove that the
    // landing resets each of these and does not merely find them at rest.
    heroine().MovingSpeed = 3.0f;
    heroine().isMoving = true;
    heroine().transform().SetRotation(90.0f);
    Build(4, 1);
    const engine::Vector3 at = heroine().transform().position();
    // Exact float pairs are enough here, because the markers lie on whole numbers and an item room
    // is not mirrored, so the spots are those of kRoomMarks unchanged.
    const std::set<std::pair<float, float>> startPoints = {{-4.0f, 0.0f}, {4.0f, 0.0f}, {0.0f, 4.0f}};
    EXPECT_TRUE(startPoints.contains({at.x, at.y})) << at.x << "," << at.y;
    EXPECT_EQ(at.z, 0.0f);
    EXPECT_EQ(heroine().transform().rotation(), 0.0f);
    EXPECT_FALSE(heroine().isMoving);
    EXPECT_FALSE(heroine().isEvent);
    EXPECT_EQ(heroine().MovingSpeed, 10.0f);
    ASSERT_TRUE(heroine().PlayerMakerEffect);
    EXPECT_TRUE(heroine().PlayerMakerEffect->activeSelf());
    const engine::Vector3 companion = ZorizaBase::Required().TeleportTargetPos;
    // The companion's target lies 0.12 to the left of the heroine and 0.12 above her. The
    // subtraction and addition can round, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(companion.x, at.x - 0.12f);
    EXPECT_FLOAT_EQ(companion.y, at.y + 0.12f);
}

TEST_F(MapRoomBuildTest, RoomsComeFromTheirBagsAndTheBossBagIsNeverUsedUp) {
    // A core room draws from the battle bag. With index 1 as its only entry the result must be
    // Battle_B, and the bag is left empty.
    run().ActiveAreaRoom_Battle = {1};
    Build(MapWindow::kCoreRoom, 1);
    EXPECT_EQ(holder().InstantMap->name(), "Battle_B");
    EXPECT_TRUE(run().ActiveAreaRoom_Battle.empty());
    // For these rooms the template index is one less than BossResumeID: 2 gives Boss_1 and 1 gives
    // Boss_0. The bag still holds its single 0 after both builds.
    run().BossResumeID = 2;
    Build(MapWindow::kBossRoom, 1);
    EXPECT_EQ(holder().InstantMap->name(), "Boss_1");
    run().BossResumeID = 1;
    Build(MapWindow::kBossRoom, 1);
    EXPECT_EQ(holder().InstantMap->name(), "Boss_0");
    EXPECT_EQ(run().ActiveAreaRoom_Boss, std::vector<int>{0});
}

TEST_F(MapRoomBuildTest, AnIndexFromAnotherAreasListIsNeverUsed) {
    // The item list has one template, so 7 is out of range. The bag is refilled from the list,
    // which leaves index 0 as the only choice and makes the result Item_A.
    run().ActiveAreaRoom_Item = {7};
    engine::LogCapture log(engine::LogLevel::Warning);
    Build(4, 1);
    ASSERT_TRUE(holder().InstantMap);
    EXPECT_EQ(holder().InstantMap->name(), "Item_A");
    EXPECT_TRUE(log.Contains("GetRoom: room 7 is not in the area's list of 1; the bag is refilled"));
}

TEST_F(MapRoomBuildTest, AnAreaWithoutRoomsOfTheTypeBuildsNothingAndStopsLoading) {
    // Both have to be emptied. With templates still in the list, an empty bag would simply be
    // refilled and a room would be built.
    ItemResourceStorage::Required().ObjList_ActiveAreaRoom_Item.clear();
    run().ActiveAreaRoom_Item.clear();
    // Kept by value before the build, to show that she is not moved when there is no room to land
    // in.
    const engine::Vector3 before = heroine().transform().position();
    engine::LogCapture log(engine::LogLevel::Error);
    Build(4, 1);
    EXPECT_FALSE(holder().InstantMap);
    EXPECT_FALSE(holder().isMapLoading);
    EXPECT_EQ(heroine().transform().position(), before);
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(MapRoomBuildTest, TheDevelopmentMapTestLoadsTheNamedTestRoom) {
    MainManager& main = MainManager::Required();
    main.testmode = MainManager::TestMode::MapTest;
    main.TestArea = 3;
    main.TestMapID = 7;
    // The path is put together from TestArea 3 and TestMapID 7. It has to be registered here
    // because the content folder is empty, and the untouched battle bag below shows that the
    // normal draw was skipped.
    testing::RegisterMarked("Map/Area_3/Battle/Map_Battle_3_7", kRoomMarks);
    Build(MapWindow::kBattleRoom, 1);
    ASSERT_TRUE(holder().InstantMap);
    EXPECT_EQ(holder().InstantMap->name(), "Map_Battle_3_7");
    EXPECT_EQ(run().ActiveAreaRoom_Battle, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace game

// Spawning in a standing room: the ordinary enemy count and its lines, the enemy bags, the elite, the
// markers in the heroine's sight, the boss by its path and the room's objects.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/player/PlayerBase.h"
#include "tests/game/run/map/MapRoomFixture.h"

namespace game {
namespace {

using MakerType = MapMaker::MakerType;

// These tests place enemies and objects in a room that already stands, without the loading steps
// of a full build. A test puts up its markers with StandRoom and then calls Spawn, which stores
// the choice, runs InstantiateMapObject and gives the scene one frame. Another Spawn in the same
// room replaces the enemies of the one before, so a test can run several cases in one room. The
// count and bag tests need no room and call the map's methods directly.
class MapSpawnTest : public MapRoomFixture {
protected:
    // Keeps the order of the children, so comparing the result with a list also checks the order
    // in which they were spawned.
    static std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
        std::vector<std::string> names;
        for (const engine::GameObject* object : objects) {
            names.push_back(object->name());
        }
        return names;
    }
    static int CountNamed(const std::vector<engine::GameObject*>& objects, const std::string& prefix) {
        int count = 0;
        for (const engine::GameObject* object : objects) {
            count += object->name().starts_with(prefix) ? 1 : 0;
        }
        return count;
    }
    // Markers stand two units apart from x = -count upwards: a count of 3 gives -3, -1 and 1. No
    // two share a spot, so each enemy's position identifies its marker.
    static std::vector<testing::Mark> Row(MakerType type, int count, float y) {
        std::vector<testing::Mark> marks;
        for (int k = 0; k < count; ++k) {
            marks.push_back({type, static_cast<float>(2 * k - count), y});
        }
        return marks;
    }
    void Spawn(int kind, int level) {
        // The choice has to be stored first, because the enemy count is worked out from the room
        // kind and level it leaves behind.
        Choose(kind, level);
        map().InstantiateMapObject(kind);
        Frames(1);
    }
};

TEST_F(MapSpawnTest, TheOrdinaryEnemyCountFollowsItsRules) {
    // Here lv is the game's difficulty, while level is the level of the chosen room. A prologue
    // value of 999 keeps the prologue's rule out of a row.
    struct Case {
        const char* name;
        int lv;
        int level;
        int kind;
        int element;
        std::vector<int> charms;
        int prologue;
        int expected;
    };
    // Rows are best read in pairs that differ in one input. At difficulty 8 and level 10 a battle
    // room has 8 enemies, an elite room 7, and an elite room with charm 134 has 6. The prologue
    // row also sets element 8, which takes one elsewhere, and still expects 6, so that count is
    // fixed.
    const Case cases[] = {
        {"worked example at difficulty 4", 4, 5, MapWindow::kBattleRoom, 0, {}, 999, 4},
        {"worked example at difficulty 8", 8, 10, MapWindow::kBattleRoom, 0, {}, 999, 8},
        {"difficulty 4 reaches its cap 6", 4, 10, MapWindow::kBattleRoom, 0, {}, 999, 6},
        {"difficulty 4 stops at its cap 6", 4, 14, MapWindow::kBattleRoom, 0, {}, 999, 6},
        {"difficulty 5 keeps the table's cap 7", 5, 14, MapWindow::kBattleRoom, 0, {}, 999, 7},
        {"difficulty 5 stops at 7", 5, 17, MapWindow::kBattleRoom, 0, {}, 999, 7},
        {"difficulty 7 adds no enemy", 7, 10, MapWindow::kBattleRoom, 0, {}, 999, 7},
        {"difficulty 8 stops at its cap 9", 8, 20, MapWindow::kBattleRoom, 0, {}, 999, 9},
        {"the floor is 2, on the line", 1, 0, MapWindow::kEliteRoom, 0, {}, 999, 2},
        {"below the floor gives 2", 1, 0, MapWindow::kEliteRoom, 8, {}, 999, 2},
        {"the prologue's fight has 6", 1, 0, MapWindow::kBattleRoom, 8, {}, 2, 6},
        {"an elite room has one fewer", 8, 10, MapWindow::kEliteRoom, 0, {}, 999, 7},
        {"charm 134 takes one more from an elite room", 8, 10, MapWindow::kEliteRoom, 0, {134}, 999, 6},
        {"charm 134 does nothing in a battle room", 8, 10, MapWindow::kBattleRoom, 0, {134}, 999, 8},
        {"area element 7 adds one", 4, 5, MapWindow::kBattleRoom, 7, {}, 999, 5},
        {"area element 8 takes one", 4, 5, MapWindow::kBattleRoom, 8, {}, 999, 3},
        {"charm 106 adds one", 4, 5, MapWindow::kBattleRoom, 0, {106}, 999, 5},
        {"charm 96 blocks charm 106", 4, 5, MapWindow::kBattleRoom, 0, {106, 96}, 999, 4},
        {"a difficulty past the tables reads the last row", 12, 10, MapWindow::kBattleRoom, 0, {}, 999, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetting::Required().CausalityLv = c.lv;
        GameSetting::Required().PrologueFrag = c.prologue;
        run().AreaElement_List = {c.element};
        // The charms go into the record before the reload, so that the heroine's list is rebuilt
        // from this row's charms and not from those of the row before.
        run().ItemMods = c.charms;
        heroine().CharmListReload();
        Choose(c.kind, c.level);
        EXPECT_EQ(map().GetEnemyCount(), c.expected);
    }
}

TEST_F(MapSpawnTest, TheEnemyBagsHoldTheStageListsForTheDifficulty) {
    GameSetting::Required().CausalityLv = 6;
    map().EnemyListReload();
    // Order and repeats both count in this comparison. Id 8 is in the bag twice on purpose, and
    // each entry is a draw of its own.
    EXPECT_EQ(map().EnemyIDList, (std::vector<int>{0, 1, 2, 8, 8, 10, 18, 7, 16}));
    map().EnemyListReload_L();
    EXPECT_EQ(map().EnemyIDList_L, (std::vector<int>{0, 4, 13}));
    GameSetting::Required().CausalityLv = 5;
    map().EnemyListReload_L();
    // Going from difficulty 6 down to 5 drops id 4 again, which shows that a reload replaces the
    // bag and does not add to it.
    EXPECT_EQ(map().EnemyIDList_L, (std::vector<int>{0, 13}));
    run().StageID = 8;
    GameSetting::Required().CausalityLv = 8;
    map().EnemyListReload();
    EXPECT_EQ(map().EnemyIDList, (std::vector<int>{5, 6, 7, 28, 12, 13, 20, 24}));
}

TEST_F(MapSpawnTest, TheEliteBagIsRefilledOnlyOnceEveryEliteWasUsed) {
    engine::LogCapture log(engine::LogLevel::Info);
    std::set<std::string> elites;
    // The bag starts empty, so the first draw fills it with 0 and 13 and takes one, and the second
    // takes the other without a refill. That makes one reload for two draws, and the third draw
    // below causes the second.
    for (int draw = 0; draw < 2; ++draw) {
        const engine::Template* elite = map().GetEnemyObj_L();
        ASSERT_NE(elite, nullptr);
        elites.insert(elite->name);
    }
    EXPECT_EQ(elites, (std::set<std::string>{"EnemyL_0", "EnemyL_13"}));
    const auto reloads = [&log] {
        int count = 0;
        for (const std::string& text : log.Texts()) {
            count += text == "EnemyList_L -> Reload" ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(reloads(), 1);
    EXPECT_NE(map().GetEnemyObj_L(), nullptr);
    EXPECT_EQ(reloads(), 2);
}

TEST_F(MapSpawnTest, AnIdWithoutATemplateIsDroppedWithALogLine) {
    // Valid ids run from 0 to 29, so 30 is the first one past the list. The draw gives null and
    // still removes the id, so it can't come up again.
    map().EnemyIDList = {kSmallEnemyIds};
    engine::LogCapture log(engine::LogLevel::Warning);
    EXPECT_EQ(map().GetEnemyObj(), nullptr);
    EXPECT_TRUE(map().EnemyIDList.empty());
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(MapSpawnTest, AnEliteRoomHasOneOrdinaryEnemyFewerAndOneElite) {
    // Ten markers are more than the four enemies level 5 asks for, so the counts below come from
    // the rules and not from a lack of room.
    std::vector<testing::Mark> marks = Row(MakerType::EnemySpawn_S, 10, -3.0f);
    marks.push_back({MakerType::EnemySpawn_L, 0.0f, 3.0f});
    StandRoom(marks);
    Spawn(MapWindow::kBattleRoom, 5);
    EXPECT_EQ(Enemies().size(), 4u);
    EXPECT_EQ(CountNamed(Enemies(), "EnemyL_"), 0);
    Spawn(MapWindow::kEliteRoom, 5);
    EXPECT_EQ(CountNamed(Enemies(), "EnemyS_"), 3);
    EXPECT_EQ(CountNamed(Enemies(), "EnemyL_"), 1);
    for (const engine::GameObject* enemy : Enemies()) {
        if (enemy->name().starts_with("EnemyL_")) {
            // The room has a single elite marker, so the elite's position is certain. It must not
            // take one of the ordinary markers at y = -3.
            EXPECT_EQ(enemy->transform().position(), (engine::Vector3{0.0f, 3.0f, 0.0f}));
        }
    }
    EXPECT_TRUE(holder().isEnemyDestroyWait);
}

TEST_F(MapSpawnTest, TooFewMarkersGiveFewerEnemiesEachOnItsOwnMarker) {
    StandRoom(Row(MakerType::EnemySpawn_S, 3, -3.0f));
    // Level 10 at difficulty 4 asks for six enemies, but there are three markers. Three distinct
    // spots for three enemies show that no marker was used twice to make up the number.
    Spawn(MapWindow::kBattleRoom, 10);
    std::set<std::pair<float, float>> spots;
    for (const engine::GameObject* enemy : Enemies()) {
        spots.insert({enemy->transform().position().x, enemy->transform().position().y});
    }
    EXPECT_EQ(Enemies().size(), 3u);
    EXPECT_EQ(spots.size(), 3u);
}

TEST_F(MapSpawnTest, MarkersInTheHeroinesSightStayEmpty) {
    heroine().transform().SetPosition({0.0f, 0.0f, 0.0f});
    // The fixture's mask holds walls only, so a sight line can never end on the heroine. Adding
    // her own layer lets the line reach her, and a marker with a clear line to her is then left
    // empty.
    map().GroundLayer =
        engine::LayerMask{(1u << engine::LayerMask::kGroundLayer) | (1u << heroine().gameObject().layer())};
    StandRoom({{MakerType::EnemySpawn_S, -5.0f, 0.0f},
               {MakerType::EnemySpawn_S, 5.0f, 0.0f},
               {MakerType::EnemySpawn_S, 0.0f, 5.0f}});
    engine::LogCapture log(engine::LogLevel::Info);
    Spawn(MapWindow::kBattleRoom, 5);
    EXPECT_TRUE(Enemies().empty());
    // The room holder found the room cleared at once.
    EXPECT_TRUE(log.Contains("AllEnemyDestroy"));

    // A wall hides one marker; only that one is used.
    engine::GameObject* wall = engine::GameObject::Create("Wall", holder().InstantMap.get());
    wall->SetLayer(engine::LayerMask::kGroundLayer);
    wall->SetTag("Ground");
    // The wall covers x from 2.25 to 2.75 and y from -2 to 2. It cuts the line between the heroine
    // at the origin and the marker at (5, 0), while the lines to (-5, 0) and (0, 5) stay clear.
    wall->transform().SetPosition({2.5f, 0.0f, 0.0f});
    wall->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 4.0f});
    Spawn(MapWindow::kBattleRoom, 5);
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(Enemies().front()->transform().position(), (engine::Vector3{5.0f, 0.0f, 0.0f}));
}

TEST_F(MapSpawnTest, TheBossComesFromItsPathAtTheFirstSpawn) {
    struct Case {
        int stage;
        int resume;
        const char* boss;
    };
    // With a resume value of 0 the stage names the boss, and stages 8 and 9 both use Area0. Values
    // 1 and 2 give the same name with _B added, and 3 gives Boss_Area6 whatever the stage.
    const Case cases[] = {
        {3, 0, "Boss_Area3"}, {3, 1, "Boss_Area3_B"}, {3, 2, "Boss_Area3_B"}, {3, 3, "Boss_Area6"},
        {7, 0, "Boss_Area7"}, {8, 0, "Boss_Area0"},   {9, 2, "Boss_Area0_B"}, {8, 3, "Boss_Area6"},
    };
    for (const std::string name :
         {"Boss_Area3", "Boss_Area3_B", "Boss_Area6", "Boss_Area7", "Boss_Area0", "Boss_Area0_B"}) {
        engine::Resources::RegisterTemplate("Enemy/Boss/" + name, {name, [](engine::GameObject&) {}});
    }
    // The boss stands on the first of the ordinary spawn markers, not on a random one. That is why
    // each row can expect (3, 1) although a second marker is free.
    StandRoom({{MakerType::EnemySpawn_S, 3.0f, 1.0f}, {MakerType::EnemySpawn_S, -3.0f, 1.0f}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        run().StageID = c.stage;
        run().BossResumeID = c.resume;
        Spawn(MapWindow::kBossRoom, 1);
        EXPECT_EQ(Names(Enemies()), std::vector<std::string>{c.boss});
        EXPECT_EQ(Enemies().front()->transform().position(), (engine::Vector3{3.0f, 1.0f, 0.0f}));
        EXPECT_FALSE(holder().isEnemyDestroyWait);
    }
    // Stage 5 leads to Boss_Area5, which was not registered above. The spawn then logs the path it
    // tried and leaves the room empty, without the boss of the last row.
    run().StageID = 5;
    run().BossResumeID = 0;
    engine::LogCapture log(engine::LogLevel::Error);
    Spawn(MapWindow::kBossRoom, 1);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_TRUE(log.Contains("InstantiateMapObject: no boss Enemy/Boss/Boss_Area5"));
}

TEST_F(MapSpawnTest, TheRoomsObjectStandsOnAnObjectSpawnAndKindsFiveAndSixBringASecond) {
    StandRoom({{MakerType::ObjectSpawn, -1.0f, -2.0f}, {MakerType::ObjectSpawn, 1.0f, -2.0f}});
    Spawn(4, 1);
    ASSERT_EQ(Names(Objects()), std::vector<std::string>{"Obj_4"});
    // Either marker may be drawn. Both lie at y = -2, so only that coordinate can be checked.
    EXPECT_EQ(Objects().front()->transform().position().y, -2.0f);
    EXPECT_FALSE(holder().isEnemyDestroyWait);
    // The first object is removed by hand and given a frame to leave, so that the next list holds
    // only what the second spawn placed.
    for (engine::GameObject* object : Objects()) {
        engine::Destroy(object);
    }
    Frames(1);
    Spawn(6, 1);
    // The first object's id is the room kind itself, and the extra one for kind 6 is Obj_14. It
    // must stand on the other marker, which is why the room needs two.
    ASSERT_EQ(Names(Objects()), (std::vector<std::string>{"Obj_6", "Obj_14"}));
    EXPECT_NE(Objects()[0]->transform().position(), Objects()[1]->transform().position());
}

TEST_F(MapSpawnTest, AnUnsetObjectEntryPlacesNothing) {
    // An entry may exist without a build function, and it then counts as no object. Cutting the
    // list to four entries below covers the other case, where index 9 lies past its end.
    ItemResourceStorage::Required().ObjList_MapObj[9] = {"Unset", nullptr};
    StandRoom({{MakerType::ObjectSpawn, -1.0f, -2.0f}});
    Spawn(9, 1);
    EXPECT_TRUE(Objects().empty());
    ItemResourceStorage::Required().ObjList_MapObj.resize(4);
    Spawn(9, 1);
    EXPECT_TRUE(Objects().empty());
}

}  // namespace
}  // namespace game

// The room building inside a real run: a new run from the title, the first map's battle room chosen by
// its button, and the room built from the area's own room templates with the map's own sight layers.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MapMaker.h"
#include "game/core/MapManager.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/EncountWindow.h"
#include "game/run/map/MapFloorButton.h"
#include "game/run/map/MapWindow.h"
#include "game/run/map/RoomMarkers.h"
#include "game/ui/hub/MainUI_Root.h"
#include "tests/game/flow/RunSceneFixture.h"

namespace game {
namespace {

// Plays the way from a new run to a fight that is about to start, using the game's own content.
// SetUp starts the run, then the test opens the map, waits for a battle room's button, pushes it
// and waits for the room and its enemies. What was built is compared with the markers of the room
// that now stands, because the drawn template is not known beforehand. Both waits are limited to
// this number of frames, so a build that never finishes fails the test instead of hanging it.
constexpr int kBuildFrames = 600;

using Spots = std::set<std::pair<float, float>>;

// Reads the room standing at the time of the call, so it is of use only once InstantMap is set.
// The set allows exact lookup, which works because spawned objects take a marker's position
// unchanged.
Spots MarkerSpots(MapMaker::MakerType type) {
    Spots spots;
    for (engine::Vector2 point : room_markers::Positions(MapManager::Required().InstantMap.get(), type)) {
        spots.insert({point.x, point.y});
    }
    return spots;
}

class MapRoomRunTest : public testing::RunSceneFixture {
protected:
    void SetUp() override {
        RunSceneFixture::SetUp();
        StartContentRun();
        // A fatal assertion inside a helper ends only that helper. Checking for it here makes the
        // failure show in SetUp, and googletest then skips the test body.
        ASSERT_FALSE(HasFatalFailure());
    }

    // Made for polling: it gives null while the map, its button root or a matching button is still
    // missing. The room's kind is looked up in the run record by the button's id, and the first
    // match in child order is returned.
    static MapFloorButton* BattleRoomButton() {
        const MapWindow* map = MainUI_Root::Required().mapwindow.get();
        if (!map || !map->FloorButtonRoot) {
            return nullptr;
        }
        const RoomStatusMap& rooms = InGameDataManager::Required().RoomStatusList;
        for (engine::GameObject* child : map->FloorButtonRoot->children()) {
            auto* button = child->GetComponent<MapFloorButton>();
            // The end iterator covers two cases, a child without a button component and a button
            // whose id has no room in the record. Both are passed over.
            auto found = button ? rooms.find(button->ButtonID) : rooms.end();
            if (found != rooms.end() && found->second[RoomStatus::kRoomType] == MapWindow::kBattleRoom) {
                return button;
            }
        }
        return nullptr;
    }
};

TEST_F(MapRoomRunTest, ChoosingTheFirstBattleRoomBuildsItAndWaitsForTheFight) {
    // The start room's gate opens the map, as the heroine walks out of it.
    MainUI_Root::Required().MapWindowOpen(false, false);
    ASSERT_TRUE(RunUntil([] { return BattleRoomButton() != nullptr; }, kBuildFrames));
    InGameDataManager::Required().ElementCrystal = {999, 999};
    BattleRoomButton()->ButtonPush();
    MapManager& holder = MapManager::Required();
    // The room has to stand before enemies can be placed on its markers, so a room alone is not
    // yet the end of the build. The wait also asks for the first enemy.
    ASSERT_TRUE(RunUntil([&holder] { return holder.InstantMap && !holder.EnemyObjRoot->children().empty(); },
                         kBuildFrames));

    EXPECT_TRUE(holder.InstantMap->name().starts_with("Map_Battle_0_")) << holder.InstantMap->name();
    const engine::Vector3 heroine = PlayerBase::Required().transform().position();
    EXPECT_TRUE(MarkerSpots(MapMaker::MakerType::TeleportPoint).contains({heroine.x, heroine.y}));
    const Spots spawns = MarkerSpots(MapMaker::MakerType::EnemySpawn_S);
    // Two is the lowest count the spawn rules give. The exact number depends on the run's
    // difficulty and the room's level, so only the floor is checked.
    EXPECT_GE(holder.EnemyObjRoot->children().size(), 2u);
    for (const engine::GameObject* enemy : holder.EnemyObjRoot->children()) {
        const engine::Vector3 at = enemy->transform().position();
        // Only the ordinary spawn markers are allowed, since a battle room brings no elite.
        EXPECT_TRUE(spawns.contains({at.x, at.y})) << enemy->name() << " at " << at.x << "," << at.y;
    }
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EncountWindow* encounter = MainUI_Root::Required().encountwindow.get();
    ASSERT_NE(encounter, nullptr);
    EXPECT_TRUE(encounter->gameObject().activeSelf());
    EXPECT_TRUE(holder.isEnemyDestroyWait);
    EXPECT_FALSE(holder.isMapLoading);
}

}  // namespace
}  // namespace game

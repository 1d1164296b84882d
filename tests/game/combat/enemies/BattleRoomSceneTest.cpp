// A battle room fought through: a new run from the title, the placeholder room with small enemies from
// the catalogue at its small-enemy markers, the room holder armed and the enemies switched on as the
// encounter window's fight does, then the heroine's red shots until the room is clear and paid.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/MapMaker.h"
#include "game/core/MapManager.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/MapWindow.h"
#include "tests/game/flow/RunSceneFixture.h"

namespace game {
namespace {

constexpr int kBattleRoom = 0;
constexpr int kChosenRoomKey = 0;
constexpr engine::Vector3 kHeroineStart{0.0f, -2.0f, 0.0f};  // the placeholder room's middle start point
constexpr int kFightFrames = 60 * 60;
constexpr int kResultFrames = 60 * 5;

class BattleRoomSceneTest : public testing::RunSceneFixture {
protected:
    void SetUp() override {
        RunSceneFixture::SetUp();
        // The placeholder rooms and enemies are the subject here, not stand-ins of the test's own.
        StartContentRun();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PlayerBase::Instance);
    }

    // The room building the map will do, by hand: the first room and its objects replaced by the
    // placeholder room, one small enemy of each id at the small-enemy markers in their order, the chosen
    // room a battle room.
    std::vector<engine::Ref<EnemyBase>> EnterBattleRoom(const std::vector<int>& enemyIds) {
        MapManager& holder = MapManager::Required();
        engine::Destroy(holder.InstantMap.get());
        for (engine::GameObject* object : holder.MapObjRoot->children()) {
            engine::Destroy(object);
        }
        std::shared_ptr<const engine::Template> room = engine::LoadTemplate("Map/PlaceholderRoom");
        EXPECT_NE(room, nullptr);
        holder.InstantMap = engine::Instantiate(*room, holder.MapRoot.get());
        std::vector<engine::Vector3> spawns;
        for (const MapMaker* marker : holder.InstantMap->GetComponentsInChildren<MapMaker>()) {
            if (marker->makertype == MapMaker::MakerType::EnemySpawn_S) {
                spawns.push_back(marker->transform().position());
            }
        }
        EXPECT_GE(spawns.size(), enemyIds.size());
        std::vector<engine::Ref<EnemyBase>> enemies;
        const std::vector<engine::Template>& kinds = ItemResourceStorage::Required().ObjList_Enemy_S;
        for (size_t k = 0; k < enemyIds.size() && k < spawns.size(); ++k) {
            engine::GameObject* enemy = engine::Instantiate(kinds[static_cast<size_t>(enemyIds[k])],
                                                            spawns[k], 0.0f, holder.EnemyObjRoot.get());
            enemies.emplace_back(enemy->GetComponent<EnemyBase>());
        }
        InGameDataManager& run = InGameDataManager::Required();
        run.LastSelectedRoomID = kChosenRoomKey;
        run.LastSelectedRoomType = kBattleRoom;
        MapWindow::LastSelectedRoomStatus[RoomStatus::kRoomType] = kBattleRoom;
        PlayerBase::Required().transform().SetPosition(kHeroineStart);
        holder.isEnemyDestroyWait = true;
        return enemies;
    }

    // The encounter window's fight: time runs, control is on and every enemy of the room may act.
    static void Fight(const std::vector<engine::Ref<EnemyBase>>& enemies) {
        engine::Time::SetTimeScale(1.0f);
        MainManager::Required().isPlayerControllEnabled = true;
        for (const engine::Ref<EnemyBase>& enemy : enemies) {
            enemy->OnActive = true;
        }
    }

    // A tap a frame, each a red shot at the nearest enemy in sight, until the room's enemies are gone.
    bool ShootUntilClear() {
        engine::GameObject* root = MapManager::Required().EnemyObjRoot.get();
        return RunUntil(
            [root] {
                PlayerBase& heroine = PlayerBase::Required();
                heroine.InputDown();
                heroine.GetNearEnemy();
                heroine.InputUp();
                return root->children().empty();
            },
            kFightFrames);
    }
};

TEST_F(BattleRoomSceneTest, TheHeroinesShotsClearTheRoomAndTheRoomIsPaid) {
    const std::vector<engine::Ref<EnemyBase>> enemies = EnterBattleRoom({0, 1, 2});
    ASSERT_EQ(enemies.size(), 3u);
    for (const engine::Ref<EnemyBase>& enemy : enemies) {
        ASSERT_TRUE(enemy);
        EXPECT_GT(enemy->Life, 0);
    }
    InGameDataManager& run = InGameDataManager::Required();
    const std::array<int, 2> crystals{run.ElementCrystal[0], run.ElementCrystal[1]};
    const int scrap = run.Scrap_Cursed;
    engine::LogCapture log(engine::LogLevel::Info);
    Fight(enemies);
    ASSERT_TRUE(ShootUntilClear()) << "enemies left: "
                                   << MapManager::Required().EnemyObjRoot->children().size();
    ASSERT_TRUE(RunUntil([&log] { return log.Contains("AllEnemyDestroy"); }, 2));
    EXPECT_FALSE(MapManager::Required().isEnemyDestroyWait);
    EXPECT_EQ(run.DestroyEnemyCount, 3);
    // A battle room pays 8 to 11 crystals of each element and 30 to 39 cursed scrap, without charms.
    ASSERT_TRUE(RunUntil([&run, scrap] { return run.Scrap_Cursed != scrap; }, kResultFrames));
    for (int element = 0; element < 2; ++element) {
        const int paid =
            run.ElementCrystal[static_cast<size_t>(element)] - crystals[static_cast<size_t>(element)];
        EXPECT_GE(paid, 8) << element;
        EXPECT_LE(paid, 11) << element;
    }
    EXPECT_GE(run.Scrap_Cursed - scrap, 30);
    EXPECT_LE(run.Scrap_Cursed - scrap, 39);
}

}  // namespace
}  // namespace game

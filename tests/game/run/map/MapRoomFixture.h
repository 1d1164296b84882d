// A booted game with the room holder, the heroine and the opened area map, whose rooms, enemies and
// room objects are the test's own small templates: a room is a root with markers at fixed points, an
// enemy or object an empty object named after its list and id. Once booted, the content folder is an
// empty one, so only what the test registers exists.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/PlayerSceneObjects.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MapManager.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/battle/BattleUI.h"
#include "tests/game/flow/RunSceneFixture.h"
#include "tests/game/ui/hub/HubFixture.h"
#include "tests/support/ScopedTempFolder.h"

namespace game {

class MapRoomFixture : public HubFixture {
protected:
    static constexpr int kSmallEnemyIds = 30;
    static constexpr int kLargeEnemyIds = 17;
    static constexpr int kMapObjects = 16;

    void SetUp() override {
        RemoveBootLoader();
        MapManager::CreateInScene();
        CreateHeroineAndCompanion();
        BattleUI::CreateInScene();
        engine::Resources::SetContentRoot(noContent.Path());
        hub().MapWindowOpen(false, false);
        Frames(2);
        ItemResourceStorage& storage = ItemResourceStorage::Required();
        storage.ObjList_Enemy_S = Plain("EnemyS_", kSmallEnemyIds);
        storage.ObjList_Enemy_L = Plain("EnemyL_", kLargeEnemyIds);
        storage.ObjList_MapObj = Plain("Obj_", kMapObjects);
        GameSetting::Required().CausalityLv = 4;
        InGameDataManager& run = InGameDataManager::Required();
        run.StageID = 0;
        run.AreaCount = 1;
        run.AreaElement_List.clear();
        // Walls only: no marker is in the heroine's sight unless a test says so.
        map().GroundLayer = engine::LayerMask{1u << engine::LayerMask::kGroundLayer};
    }

    static MapWindow& map() { return *MainUI_Root::Required().mapwindow_p(); }
    static MapManager& holder() { return MapManager::Required(); }
    static PlayerBase& heroine() { return PlayerBase::Required(); }
    static InGameDataManager& run() { return InGameDataManager::Required(); }

    static std::vector<engine::Template> Plain(const std::string& prefix, int count) {
        std::vector<engine::Template> list;
        for (int id = 0; id < count; ++id) {
            list.push_back({prefix + std::to_string(id), [](engine::GameObject&) {}});
        }
        return list;
    }

    static MapWindow::RoomType TypeOfKind(int kind) {
        switch (kind) {
            case MapWindow::kBattleRoom:
            case MapWindow::kEliteRoom:
                return MapWindow::RoomType::Battle;
            case MapWindow::kCoreRoom:
                return MapWindow::RoomType::Core;
            case MapWindow::kBossRoom:
                return MapWindow::RoomType::Boss;
            default:
                return MapWindow::RoomType::Item;
        }
    }

    // The room the map chose: its kind and level, as the choice leaves them in the map and the record.
    static void Choose(int kind, int level) {
        MapWindow::LastSelectedRoomStatus[RoomStatus::kRoomType] = kind;
        MapWindow::LastSelectedRoomStatus[RoomStatus::kLevel] = level;
        run().LastSelectedRoomType = kind;
        map().NextRoomType = TypeOfKind(kind);
    }

    // The whole three-step building of a chosen room.
    void Build(int kind, int level) {
        Choose(kind, level);
        map().StartCoroutine(map().InstantiateRoom(TypeOfKind(kind)));
        Frames(3);
    }

    // A room already standing, for the spawning alone.
    static engine::GameObject* StandRoom(const std::vector<testing::Mark>& marks) {
        engine::GameObject* room =
            engine::Instantiate(testing::MarkedTemplate("Room", marks), holder().MapRoot.get());
        holder().InstantMap = room;
        return room;
    }

    // Destroyed objects leave at the end of the frame.
    static std::vector<engine::GameObject*> Live(const engine::GameObject* parent) {
        std::vector<engine::GameObject*> live;
        for (engine::GameObject* child : parent->children()) {
            if (!child->isDestroyed()) {
                live.push_back(child);
            }
        }
        return live;
    }
    static std::vector<engine::GameObject*> Enemies() { return Live(holder().EnemyObjRoot.get()); }
    static std::vector<engine::GameObject*> Objects() { return Live(holder().MapObjRoot.get()); }

    testsupport::ScopedTempFolder noContent;
};

}  // namespace game

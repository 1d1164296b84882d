// The room holder of the run scene: the parents under which the current room, its objects and its
// enemies are created, and the cleared-room check that starts the room result once the armed room's
// enemy parent has emptied.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace game {

class MapManager : public engine::Behaviour, public engine::Singleton<MapManager> {
public:
    engine::Ref<engine::GameObject> MapRoot;
    engine::Ref<engine::GameObject> InstantMap;
    engine::Ref<engine::GameObject> MapObjRoot;
    engine::Ref<engine::GameObject> EnemyObjRoot;
    engine::Ref<engine::GameObject> SmokeObj;
    bool isMapLoading = false;
    bool isEnemyDestroyWait = false;
    int LastGateElementID = 5;
    int GenesisLogSpriteID = 0;
    SELKA_FIELDS(isMapLoading, isEnemyDestroyWait, LastGateElementID, GenesisLogSpriteID)

    // The room holder of the run scene with its parent objects, wired; called by the scene builder.
    static MapManager* CreateInScene();

    void EnemyObjAllDestroy();
    engine::Routine DelayResult();
    void AllEnemyDestroyEvent();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game

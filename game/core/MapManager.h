// The room holder of the run scene: the parents under which the current room, its objects and its
// enemies are created, and the cleared-room check that starts the room result once the armed room's
// enemy parent has emptied.
#pragma once

#include <string>
#include <vector>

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

    // The rows a paid room result lists, entry i of each list being row i.
    struct ResultRows {
        std::vector<std::string> texts;
        std::vector<std::string> icons;
    };

    void EnemyObjAllDestroy();
    engine::Routine DelayResult();
    void AllEnemyDestroyEvent();

    // Reward amounts of a cleared room, each base a draw of the seeded item stream.
    int GetCrystalCount(int SetElement);
    int GetScrapCursedCount();
    // The next locked story-log page for the current stage and difficulty, or kNoGenesisLog; a page
    // found sets GenesisLogSpriteID to its episode group.
    int GetGenesisLogID();
    static constexpr int kNoGenesisLog = 999;

    // Pays the rewards of the last chosen room's kind and returns what it paid.
    ResultRows PayRoomRewards();

    // The charm effects of passing a gate of this element (0 red, 1 blue, 999 a room without crystal
    // cost) into the chosen room; once per confirmed room choice.
    void EnterGateOption(int GateElementID);
    // Replaces a defeated boss-rush first form by its second: 0 the Pride boss, 1 the Rire boss, which
    // also moves to its second room; any other id does nothing.
    void BossRushEventEnemySwap(int SetID);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game

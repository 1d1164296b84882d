// Building the chosen room, one step a frame: the room itself, then the heroine on it, then its enemies
// and object. Every draw comes from the item stream re-based at the first step, so a room depends only
// on the seed, the difficulty, the area, its kind and how often that kind was entered in the area.
#include "game/run/map/MapWindow.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/core/UnlockManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/EffectManager.h"
#include "game/flow/ObjectPool.h"
#include "game/flow/RunStartSteps.h"
#include "game/run/map/RoomMarkers.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {
namespace {

// Bags of ActiveAreaReload.
constexpr int kBattleBag = 0;
constexpr int kItemBag = 1;
constexpr int kBossBag = 2;
// BossResumeID value for which BossRoom takes the second boss room of the area instead of the
// first.
constexpr int kSecondRoomBossResume = 2;
constexpr int kBattleStoryScene = 225;
constexpr int kFightTutorial = 15;
// Index into TutorialFragList whose flag must be 1 before the fight tutorial is queued.
constexpr size_t kFightTutorialAfter = 12;
constexpr engine::Vector3 kCompanionOffset{-0.12f, 0.12f, 0.0f};
constexpr float kBossMusicFadeSeconds = 1.0f;

// Switching the effect manager's object off and on drops the particles of the room before.
void RestartEffects() {
    if (EffectManager* effects = EffectManager::Instance.get()) {
        effects->gameObject().SetActive(false);
        effects->gameObject().SetActive(true);
    }
}

// The kind is used directly as an index into InStageEnterRoomCount. The range check keeps a bad
// kind from writing outside the array; such an entry is logged and goes on uncounted.
void CountEntry(int kind) {
    InGameDataManager& run = InGameDataManager::Required();
    if (kind < 0 || kind >= InGameDataManager::kRoomTypeSlots) {
        engine::Log::Warning("InstantiateRoom: no entry count for room kind " + std::to_string(kind));
        return;
    }
    ++run.InStageEnterRoomCount[static_cast<size_t>(kind)];
}

// The choice set the record's room kind, from which both streams are re-based.
void PrepareEntry(MapWindow& map, int kind) {
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        heroine->LightChange(0);
    }
    map.MapObjDestroy();
    // Emptied so that the first ordinary enemy of the room refills the list for the current stage
    // and difficulty, and leftovers of the last room cannot change the draws. EnemyIDList_L is not
    // cleared here.
    map.EnemyIDList.clear();
    map.animmode = MapWindow::AnimMode::Zoom;
    // Counted before the streams are re-based, because the count is part of what the item stream
    // starts from. Swapping the two would start this room from the count of the previous entry.
    CountEntry(kind);
    InGameDataManager& run = InGameDataManager::Required();
    run.AddRandSet(ItemManager::kItemCounter);
    run.AddRandSet(ItemManager::kRarityCounter);
    RestartEffects();
}

void ClearRoomRoot(MapManager& holder) {
    if (holder.InstantMap) {
        engine::Destroy(holder.InstantMap.get());
    }
    engine::DestroyChildren(holder.MapRoot.get());
}

void MirrorBattleRoom(engine::GameObject& room) {
    engine::Vector3 scale = room.transform().localScale();
    // The upper bound of GetItemRand is exclusive, so this yields 0 or 1: 0 mirrors the room, 1
    // leaves it as built. The draw falls after the room's own draw and before the start point's;
    // moving or skipping it would shift each later draw of the room.
    scale.x = ItemManager::Required().GetItemRand(0, 2) == 0 ? -1.0f : 1.0f;
    room.transform().SetLocalScale(scale);
}

// False when the area has no room of the type; the map then stops loading, and nobody is placed.
bool BuildRoom(MapWindow& map, MapWindow::RoomType type) {
    MapManager& holder = MapManager::Required();
    // Raised before the old room goes. InstantiateRoom lowers it one frame after a successful
    // build, while the failure path below has to lower it itself because the coroutine stops
    // there.
    holder.isMapLoading = true;
    ClearRoomRoot(holder);
    const engine::Template* source = map.GetRoom(type);
    if (!source) {
        engine::Log::Error(std::string("InstantiateRoom: no room for ") + MapWindow::RoomTypeName(type));
        holder.isMapLoading = false;
        return false;
    }
    engine::GameObject* room = engine::Instantiate(*source, holder.MapRoot.get());
    // Only Battle rooms are mirrored. Core rooms come from the same bag but keep their orientation
    // and spend no draw on it.
    if (type == MapWindow::RoomType::Battle) {
        MirrorBattleRoom(*room);
    }
    // PlayerTeleport and InstantiateMapObject read their markers under InstantMap, so it has to
    // point to the new room before either runs.
    holder.InstantMap = room;
    engine::Log::Info("InstantiateMap:" + room->name());
    return true;
}

void FinishEntry(MapWindow::RoomType type) {
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        heroine->ZorizaActiveCheck();
    }
    if (BattleUI* hud = BattleUI::Instance.get()) {
        hud->TestTargetButtonEnabled(type == MapWindow::RoomType::Item);
    }
}

// A bag index from another area's list would read past this one's, so a bag holding one is refilled
// once from the current list and drawn again.
const engine::Template* DrawRoom(MapWindow& map, std::vector<int>& bag,
                                 const std::vector<engine::Template>& rooms, int bagType) {
    // With three rooms and a bag of {1, 7}, drawing 7 fails the range check and clears the bag;
    // the second pass refills it and draws again. If that draw fails too, the result is null. The
    // repeated draw also uses up one more value of the item stream.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (bag.empty()) {
            map.ActiveAreaReload(bagType);
        }
        if (bag.empty()) {
            engine::Log::Error("GetRoom: the area has no rooms in bag " + std::to_string(bagType));
            return nullptr;
        }
        const auto drawn = bag.begin() + ItemManager::Required().GetItemRand(0, static_cast<int>(bag.size()));
        const int index = *drawn;
        // Erased once its value is copied, since erasing invalidates the iterator. An index taken
        // out does not come back until the bag is refilled, so the rooms of the list are used up
        // before they repeat.
        bag.erase(drawn);
        if (index >= 0 && static_cast<size_t>(index) < rooms.size()) {
            return &rooms[static_cast<size_t>(index)];
        }
        engine::Log::Warning("GetRoom: room " + std::to_string(index) + " is not in the area's list of " +
                             std::to_string(rooms.size()) + "; the bag is refilled");
        bag.clear();
    }
    return nullptr;
}

// The boss bag is drawn from but never emptied: the draw keeps the room's later draws in their places.
const engine::Template* BossRoom(MapWindow& map) {
    InGameDataManager& run = InGameDataManager::Required();
    if (run.ActiveAreaRoom_Boss.empty()) {
        map.ActiveAreaReload(kBossBag);
    }
    ItemManager::Required().GetItemRand(0, static_cast<int>(run.ActiveAreaRoom_Boss.size()));
    const std::vector<engine::Template>& rooms = ItemResourceStorage::Required().ObjList_ActiveAreaRoom_Boss;
    // Only a resume ID of 2 leads to the second room; other IDs, including 1 and 3, use room 0.
    // BossPath reads the same ID to choose the boss, so the two have to be changed together.
    const size_t index = run.BossResumeID == kSecondRoomBossResume ? 1 : 0;
    if (index >= rooms.size()) {
        engine::Log::Error("GetRoom: the area has no boss room " + std::to_string(index));
        return nullptr;
    }
    return &rooms[index];
}

// The resources registry keeps what it found, so the template outlives this call.
const engine::Template* DevelopTestRoom() {
    const MainManager& main = MainManager::Required();
    const std::string area = std::to_string(main.TestArea);
    // With TestArea 2 and TestMapID 5 this gives "Map/Area_2/Battle/Map_Battle_2_5".
    const std::string path =
        "Map/Area_" + area + "/Battle/Map_Battle_" + area + "_" + std::to_string(main.TestMapID);
    std::shared_ptr<const engine::Template> room = run_start::FindTemplate(path);
    if (!room) {
        engine::Log::Error("GetRoom: no test room " + path);
    }
    return room.get();
}

const engine::Template* BattleRoom(MapWindow& map) {
    InGameDataManager& run = InGameDataManager::Required();
    // In map test mode the room comes from TestArea and TestMapID, and nothing is taken from the
    // bag, though an empty one is still refilled.
    if (MainManager::Required().testmode == MainManager::TestMode::MapTest) {
        if (run.ActiveAreaRoom_Battle.empty()) {
            map.ActiveAreaReload(kBattleBag);
        }
        return DevelopTestRoom();
    }
    return DrawRoom(map, run.ActiveAreaRoom_Battle,
                    ItemResourceStorage::Required().ObjList_ActiveAreaRoom_Battle, kBattleBag);
}

void StopHeroine(PlayerBase& heroine) {
    heroine.MovingComplete(false);
    heroine.isMoving = false;
    heroine.isEvent = false;
}

// Draws one of the room's TeleportPoint markers from the item stream, with a draw even when there
// is a single point. In a room without points she stays where she was, and BringCompanion then
// places the companion beside that old position.
void PlaceAtStartPoint(PlayerBase& heroine) {
    const MapManager* holder = MapManager::Instance.get();
    const engine::GameObject* room = holder ? holder->InstantMap.get() : nullptr;
    const std::vector<engine::Vector2> points =
        room_markers::Positions(room, MapMaker::MakerType::TeleportPoint);
    if (points.empty()) {
        engine::Log::Error("PlayerTeleport: the room has no start point");
        return;
    }
    const engine::Vector2 point = points[static_cast<size_t>(room_markers::DrawIndex(points))];
    heroine.transform().SetPosition({point.x, point.y, 0.0f});
    heroine.transform().SetRotation(0.0f);
}

// Has to follow PlaceAtStartPoint, as it reads the heroine's new position: with her at (1.00,
// 2.00) the companion goes to (0.88, 2.12). TeleportTargetPos gets the same value before
// TeleportComplete is called.
void BringCompanion(const PlayerBase& heroine) {
    if (ZorizaBase* companion = ZorizaBase::Instance.get()) {
        companion->TeleportTargetPos = heroine.transform().position() + kCompanionOffset;
        companion->transform().SetPosition(companion->TeleportTargetPos);
        companion->TeleportComplete(false);
    }
}

void SettleHeroine(PlayerBase& heroine) {
    if (heroine.PlayerAnim) {
        heroine.PlayerAnim->SetBool("isMoving", false);
        heroine.PlayerAnim->Play("Idle");
    }
    heroine.MovingSpeed = PlayerBase::kDefaultMovingSpeed;
    heroine.AddReviveShield();
    if (heroine.PlayerMakerEffect) {
        heroine.PlayerMakerEffect->SetActive(true);
    }
}

void ReturnLeftovers() {
    if (ObjectPool* pool = ObjectPool::instance.get()) {
        pool->AllPooling();
    }
    RestartEffects();
}

// Time stands still until the encounter window's fight starts it.
void OpenEncounter() {
    engine::Time::SetTimeScale(0.0f);
    if (MainUI_Root* hub = MainUI_Root::Instance.get()) {
        hub->EncountWindowOpen();
    }
}

void QueueBattleScenes() {
    MainUI_Root* hub = MainUI_Root::Instance.get();
    if (!hub) {
        return;
    }
    hub->WaitNobelAdd(kBattleStoryScene);
    const std::vector<int>& tutorials = UnlockManager::Required().TutorialFragList;
    // The size check comes first because a shorter flag list would otherwise be read past its end;
    // such a list queues no tutorial.
    if (kFightTutorialAfter < tutorials.size() && tutorials[kFightTutorialAfter] == 1) {
        hub->WaitTutorialAdd(kFightTutorial);
    }
}

// The boss's own start sequence takes over with the control off; the final boss's staged second form
// keeps the music it already plays.
void StartBossRoom() {
    MainManager& main = MainManager::Required();
    if (!main.Rire_InBattle) {
        if (BGMPool* music = BGMPool::Instance.get()) {
            music->AllBGMEnd(true, kBossMusicFadeSeconds);
        }
    }
    engine::Time::SetTimeScale(1.0f);
    main.isPlayerControllEnabled = false;
}

// Sets the clock and the controls for the kind of room. Battle and Core rooms start frozen behind
// the encounter window, an Item room runs at once with control on, and a Boss room runs with
// control off. A new room type needs its own case here, or it would inherit the time scale and
// control of the room before.
void HandOver(MapWindow::RoomType type) {
    switch (type) {
        case MapWindow::RoomType::Battle:
            OpenEncounter();
            QueueBattleScenes();
            break;
        case MapWindow::RoomType::Core:
            OpenEncounter();
            break;
        case MapWindow::RoomType::Item:
            engine::Time::SetTimeScale(1.0f);
            MainManager::Required().isPlayerControllEnabled = true;
            break;
        case MapWindow::RoomType::Boss:
            StartBossRoom();
            break;
    }
}

}  // namespace

// Drives the whole entry. NextRoomType is stored first because PlayerTeleport and
// InstantiateMapObject read it later instead of taking the type as an argument. If no room can be
// built, the coroutine ends before anyone is placed, before the encounter opens and before
// FinishEntry.
engine::Routine MapWindow::InstantiateRoom(RoomType SetRoomType) {
    engine::Log::Info(std::string("InstantiateRoom:") + RoomTypeName(SetRoomType));
    NextRoomType = SetRoomType;
    // Read once, so that the entry count before the waits and the spawning after them use the same
    // kind. It is the record's room kind, which is finer than SetRoomType: kEliteRoom, for
    // example, is a kind and not a type.
    const int kind = LastSelectedRoomStatus[RoomStatus::kRoomType];
    PrepareEntry(*this, kind);
    if (!BuildRoom(*this, SetRoomType)) {
        co_return;
    }
    co_await engine::NextFrame();
    MapManager::Required().isMapLoading = false;
    PlayerTeleport();
    co_await engine::NextFrame();
    // Has to come after PlayerTeleport: the sight test for enemy markers uses the heroine's
    // position, which would otherwise still be the one from the last room.
    InstantiateMapObject(kind);
    MoveToAreaElement();
    animmode = AnimMode::Zoom;
    FinishEntry(SetRoomType);
}

// Battle and Core share the battle bag, so a room used for one is gone for the other until the
// refill. Null means that no room was found, and BuildRoom then gives up the entry.
const engine::Template* MapWindow::GetRoom(RoomType SetRoomType) {
    switch (SetRoomType) {
        case RoomType::Battle:
        case RoomType::Core:
            return BattleRoom(*this);
        case RoomType::Item:
            return DrawRoom(*this, InGameDataManager::Required().ActiveAreaRoom_Item,
                            ItemResourceStorage::Required().ObjList_ActiveAreaRoom_Item, kItemBag);
        case RoomType::Boss:
            return BossRoom(*this);
    }
    engine::Log::Warning("GetRoom: no room type " + std::to_string(static_cast<int>(SetRoomType)));
    return nullptr;
}

// The steps build on each other: the move is stopped before the position is set, and the companion
// follows the final position. Clearing the pool and handing over run even without a heroine, so
// the clock and the controls still match the new room.
void MapWindow::PlayerTeleport() {
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        StopHeroine(*heroine);
        PlaceAtStartPoint(*heroine);
        BringCompanion(*heroine);
        SettleHeroine(*heroine);
    } else {
        engine::Log::Warning("PlayerTeleport: no heroine to place");
    }
    ReturnLeftovers();
    HandOver(NextRoomType);
}

}  // namespace game

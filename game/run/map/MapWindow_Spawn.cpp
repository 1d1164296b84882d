// The room's enemies and its object at the room's markers. The draws follow one fixed order (elite
// position and elite, then per ordinary enemy its position draws and its enemy, then the objects'
// positions), so a room's content depends only on where the item stream was re-based. A marker the
// heroine can see stays empty: nothing appears in her face.
#include "game/run/map/MapWindow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MapManager.h"
#include "game/core/RuleTables.h"
#include "game/core/SelkaItemStatus.h"
#include "game/flow/RunStartSteps.h"
#include "game/run/map/RoomMarkers.h"

namespace game {
namespace {

using Points = std::vector<engine::Vector2>;

constexpr int kPrologueFightStep = 2;
constexpr int kPrologueEnemyCount = 6;
constexpr int kFewestEnemies = 2;
constexpr int kMorePlentyAreaElement = 7;
constexpr int kFewerAreaElement = 8;
constexpr int kCrowdCharm = 106;
// Holding this charm cancels the extra enemy of kCrowdCharm.
constexpr int kCrowdBlockingCharm = 96;
constexpr int kEliteCompanyCharm = 134;
constexpr int kEliteCompanyMod = 152;
constexpr int kHighLvFrom = 8;  // difficulty levels from here on add an enemy and raise the cap
constexpr int kLowLvBelow = 5;  // difficulty levels below this lower the cap
constexpr int kLastBossArea = 7;
constexpr int kEmergencyBossResume = 3;
// Kinds 5 and 6 bring a second object, catalogue entry 14.
constexpr int kFirstPairedKind = 5;
constexpr int kSecondPairedKind = 6;
constexpr int kExtraObjectKind = 14;
constexpr std::string_view kHeroineTag = "Player";

// The enemy count tables cover difficulty levels 0 to 10 only.
size_t EnemyCountLv(int lv) {
    const int last = static_cast<int>(RuleTables::EnemyCount_Max.size()) - 1;
    // A difficulty of 12 is logged and read as row 10, and -1 as row 0, so the tables are not
    // indexed out of range. Only the row is clamped; GetEnemyCount and EnemyCountCap still compare
    // the raw difficulty with their thresholds.
    if (lv < 0 || lv > last) {
        engine::Log::Warning("GetEnemyCount: difficulty " + std::to_string(lv) + " is read as " +
                             std::to_string(std::clamp(lv, 0, last)));
    }
    return static_cast<size_t>(std::clamp(lv, 0, last));
}

int CurrentAreaElement() {
    const std::vector<int>& elements = InGameDataManager::Required().AreaElement_List;
    return elements.empty() ? 0 : elements.front();
}

int AreaElementEnemies() {
    switch (CurrentAreaElement()) {
        case kMorePlentyAreaElement:
            return RuleTables::AreaElement_AddEnemy;
        case kFewerAreaElement:
            return -RuleTables::AreaElement_ReduceEnemy;
        default:
            return 0;
    }
}

// The result can be negative. In an elite room the elite takes the place of one ordinary enemy, so
// the crowd charm alone gives 1 - 1 = 0. The elite charm's value is rounded down before it is
// subtracted: 1.5 takes off 1, while -0.5 becomes -1 and adds 1.
int CharmEnemies(bool isElite) {
    int added = 0;
    if (!PlayerBase::HeldByHeroine(kCrowdBlockingCharm) && PlayerBase::HeldByHeroine(kCrowdCharm)) {
        added += 1;
    }
    if (isElite) {
        added -= 1;
        if (PlayerBase::HeldByHeroine(kEliteCompanyCharm)) {
            added -= static_cast<int>(std::floor(SelkaItemStatus::SelkaMods[kEliteCompanyMod]));
        }
    }
    return added;
}

// The table value is shifted by one at both ends: for a row value of 8, difficulty 4 gives 7,
// difficulties 5 to 7 keep 8, and difficulty 8 gives 9.
int EnemyCountCap(int lv, size_t row) {
    int cap = RuleTables::EnemyCount_Max[row];
    cap -= lv < kLowLvBelow ? 1 : 0;
    cap += lv >= kHighLvFrom ? 1 : 0;
    return cap;
}

engine::GameObject* EnemyRoot() {
    MapManager* holder = MapManager::Instance.get();
    return holder ? holder->EnemyObjRoot.get() : nullptr;
}

// A null template is skipped quietly, because TakeEnemy has already logged the reason. The marker
// drawn for it stays used.
void Place(const engine::Template* enemy, engine::Vector2 at) {
    if (enemy) {
        engine::Instantiate(*enemy, {at.x, at.y, 0.0f}, 0.0f, EnemyRoot());
    }
}

// "Enemy/Boss/Boss_Area" + stage, the later stages fighting area 0's boss; the second forms of the
// Pride and final bosses add "_B", and the Pride boss's emergency encounter is always area 6's.
std::string BossPath() {
    const InGameDataManager& run = InGameDataManager::Required();
    if (run.BossResumeID == kEmergencyBossResume) {
        return "Enemy/Boss/Boss_Area6";
    }
    // Stage 7 keeps its own boss, while stage 9 becomes 0 and gives "Enemy/Boss/Boss_Area0". With
    // resume ID 2, stage 7 gives "Enemy/Boss/Boss_Area7_B".
    const int stage = run.StageID > kLastBossArea ? 0 : run.StageID;
    const bool isSecondForm = run.BossResumeID == 1 || run.BossResumeID == 2;
    return "Enemy/Boss/Boss_Area" + std::to_string(stage) + (isSecondForm ? "_B" : "");
}

// Uses the first small-enemy marker without a draw, so the boss's place is fixed by the room and
// the item stream does not move.
void PlaceBoss(const Points& spawns) {
    const std::string path = BossPath();
    const std::shared_ptr<const engine::Template> boss = run_start::FindTemplate(path);
    if (!boss) {
        engine::Log::Error("InstantiateMapObject: no boss " + path);
        return;
    }
    if (spawns.empty()) {
        engine::Log::Error("InstantiateMapObject: the boss room has no enemy spawn");
        return;
    }
    Place(boss.get(), spawns.front());
}

void PlaceElite(MapWindow& map, Points& spawns) {
    if (spawns.empty()) {
        engine::Log::Error("InstantiateMapObject: the elite room has no elite spawn");
        return;
    }
    // Kept as a separate statement: C++ leaves the evaluation order of function arguments open, so
    // drawing the position and the elite inside one call could swap the two draws.
    const engine::Vector2 at = room_markers::TakeDrawn(spawns);
    Place(map.GetEnemyObj_L(), at);
}

// Casts a line from the marker to the heroine and counts her as seeing it only if the reported hit
// carries her tag. Something else in the way, no hit at all or no heroine leaves the marker
// usable.
bool IsSeenByHeroine(engine::Vector2 marker, std::optional<engine::Vector2> heroine,
                     engine::LayerMask layers) {
    if (!heroine) {
        return false;
    }
    const engine::RaycastHit2D hit = engine::Physics2D::Linecast(marker, *heroine, layers);
    return hit && hit.gameObject()->CompareTag(kHeroineTag);
}

// One enemy at a marker out of the heroine's sight; markers in sight are dropped on the way.
void PlaceOrdinaryEnemy(MapWindow& map, Points& spawns, std::optional<engine::Vector2> heroine) {
    while (!spawns.empty()) {
        // The marker leaves the list whether or not it is used, so the loop ends and a marker in
        // sight is not tried again for the next enemy. Each rejected marker costs one draw, but an
        // enemy is drawn only for an accepted one.
        const engine::Vector2 at = room_markers::TakeDrawn(spawns);
        if (!IsSeenByHeroine(at, heroine, map.GroundLayer)) {
            Place(map.GetEnemyObj(), at);
            return;
        }
    }
}

void PlaceOrdinaryEnemies(MapWindow& map, Points& spawns) {
    std::optional<engine::Vector2> heroine;
    if (const PlayerBase* player = PlayerBase::Instance.get()) {
        const engine::Vector3 position = player->transform().position();
        heroine = engine::Vector2{position.x, position.y};
    }
    // The count is an upper limit, since the markers can run out: with a count of 4 and three
    // markers, one of them in sight, two enemies appear. A room without small-enemy markers gets
    // none, although GetEnemyCount returns at least 2.
    const int count = map.GetEnemyCount();
    for (int placed = 0; placed < count; ++placed) {
        PlaceOrdinaryEnemy(map, spawns, heroine);
    }
}

void PlaceAccessObject(int kind, Points& spawns) {
    const std::vector<engine::Template>& objects = ItemResourceStorage::Required().ObjList_MapObj;
    const size_t entry = static_cast<size_t>(kind);
    // A kind without a catalogue entry, or whose entry has no build, simply has no object. Testing
    // this before the draw means that such kinds use no value of the item stream and log nothing.
    if (kind < 0 || entry >= objects.size() || !objects[entry].build) {
        return;
    }
    if (spawns.empty()) {
        engine::Log::Error("InstantiateMapObject: no object spawn left for object " + std::to_string(kind));
        return;
    }
    const engine::Vector2 at = room_markers::TakeDrawn(spawns);
    MapManager* holder = MapManager::Instance.get();
    engine::GameObject* placed =
        engine::Instantiate(objects[entry], holder ? holder->MapObjRoot.get() : nullptr);
    placed->transform().SetPosition({at.x, at.y, 0.0f});
}

// Takes one bag entry by an item-stream draw; an id without a template is dropped with a log line.
const engine::Template* TakeEnemy(std::vector<int>& bag, const std::vector<engine::Template>& enemies,
                                  const char* bagName) {
    if (bag.empty()) {
        engine::Log::Error(std::string("GetEnemyObj: the stage has no ids for ") + bagName);
        return nullptr;
    }
    const auto drawn = bag.begin() + ItemManager::Required().GetItemRand(0, static_cast<int>(bag.size()));
    // Copied before the erase, which invalidates the iterator. The entry is used up even when no
    // template matches, so a bad id cannot be drawn twice from the same filling.
    const int id = *drawn;
    bag.erase(drawn);
    if (id < 0 || static_cast<size_t>(id) >= enemies.size()) {
        engine::Log::Warning(std::string("GetEnemyObj: no template for ") + bagName + " " +
                             std::to_string(id));
        return nullptr;
    }
    return &enemies[static_cast<size_t>(id)];
}

}  // namespace

// Fills the room that InstantMap points to, with NextRoomType choosing between the boss and the
// elite with ordinary enemies. The marker lists are local copies that shrink as markers are taken,
// so two objects of a paired kind cannot share a spawn point.
void MapWindow::InstantiateMapObject(int SetObjectID) {
    if (MapManager* holder = MapManager::Instance.get()) {
        holder->EnemyObjAllDestroy();
    }
    const engine::GameObject* room = MapManager::Instance ? MapManager::Instance->InstantMap.get() : nullptr;
    Points spawns = room_markers::Positions(room, MapMaker::MakerType::EnemySpawn_S);
    Points eliteSpawns = room_markers::Positions(room, MapMaker::MakerType::EnemySpawn_L);
    Points objectSpawns = room_markers::Positions(room, MapMaker::MakerType::ObjectSpawn);
    // Written before anything is placed, so that EnemyLv already holds this room's level when the
    // enemies are created.
    InGameDataManager::Required().EnemyLv = LastSelectedRoomStatus[RoomStatus::kLevel];
    if (NextRoomType == RoomType::Boss) {
        PlaceBoss(spawns);
    } else {
        if (SetObjectID == kEliteRoom) {
            PlaceElite(*this, eliteSpawns);
        }
        PlaceOrdinaryEnemies(*this, spawns);
    }
    PlaceAccessObject(SetObjectID, objectSpawns);
    if (SetObjectID == kFirstPairedKind || SetObjectID == kSecondPairedKind) {
        PlaceAccessObject(kExtraObjectKind, objectSpawns);
    }
    if ((NextRoomType == RoomType::Battle || NextRoomType == RoomType::Core) && MapManager::Instance) {
        MapManager::Instance->isEnemyDestroyWait = true;
    }
}

int MapWindow::GetEnemyCount() const {
    if (GameSetting::Required().PrologueFrag == kPrologueFightStep) {
        return kPrologueEnemyCount;
    }
    const int lv = GameSetting::Required().CausalityLv;
    const size_t row = EnemyCountLv(lv);
    const float level = static_cast<float>(LastSelectedRoomStatus[RoomStatus::kLevel]);
    int count = RuleTables::EnemyCount_Min + (lv >= kHighLvFrom ? 1 : 0);
    count += static_cast<int>(std::floor(RuleTables::EnemyCount_LvAddPoint[row] * level));
    count += AreaElementEnemies();
    count += CharmEnemies(LastSelectedRoomStatus[RoomStatus::kRoomType] == kEliteRoom);
    // Reductions can push the sum below 2, even below zero, so the lower limit is applied first
    // and returned without looking at the cap.
    if (count < kFewestEnemies) {
        return kFewestEnemies;
    }
    return std::min(count, EnemyCountCap(lv, row));
}

void MapWindow::EnemyListReload() {
    engine::Log::Info("EnemyList -> Reload");
    const InGameDataManager& run = InGameDataManager::Required();
    EnemyIDList = RuleTables::SmallEnemyList(run.StageID, GameSetting::Required().CausalityLv);
}

void MapWindow::EnemyListReload_L() {
    engine::Log::Info("EnemyList_L -> Reload");
    const InGameDataManager& run = InGameDataManager::Required();
    EnemyIDList_L = RuleTables::LargeEnemyList(run.StageID, GameSetting::Required().CausalityLv);
}

// The list is refilled only when it is empty, so within a room each id is used once before the
// stage's list starts again. The result is null when the list stays empty or the id has no
// template.
const engine::Template* MapWindow::GetEnemyObj() {
    if (EnemyIDList.empty()) {
        EnemyListReload();
    }
    return TakeEnemy(EnemyIDList, ItemResourceStorage::Required().ObjList_Enemy_S, "EnemyIDList");
}

// Works like the ordinary draw, but PrepareEntry does not empty this list, so the elites left over
// from one elite room are the ones the next elite room draws from.
const engine::Template* MapWindow::GetEnemyObj_L() {
    if (EnemyIDList_L.empty()) {
        EnemyListReload_L();
    }
    return TakeEnemy(EnemyIDList_L, ItemResourceStorage::Required().ObjList_Enemy_L, "EnemyIDList_L");
}

}  // namespace game

// Story runs into the run scene: a new run (reset, seed, first room, opening scenes) and a resumed one
// (the saved room or its pending continue), and the area music. Every choice a seed must repeat (the
// item room, the start point, the first-room objects) comes from the run's seeded item stream, in
// that order, so a manual seed replays the same first room.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ResourceRequestAwait.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/AccessObject.h"
#include "game/core/AchieveManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/UnlockManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/RunStartSteps.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/ui/battle/ContinueWindow.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {
namespace {

using Marker = MapMaker::MakerType;
using run_start::kCoverSpeed;

// Inclusive: steps 0 to 9 build tutorial rooms, and 10 or more, the finished value 999 included,
// builds an ordinary first room.
constexpr int kLastPrologueStep = 9;
// Serves both as the scene to queue and as its index in ScenarioFragList.
constexpr int kOpeningScene = 223;
constexpr int kBossRoomType = 3;
constexpr int kItemRoomSlots = 10;
constexpr int kFreeCharmBoxMapObject = 4;
constexpr int kFirstSkillMapObject = 15;

// A story phase and the scene a run starting in it opens with.
struct PhaseScene {
    int phase;
    int scene;
};
// A phase that is not listed opens without a scene of its own.
constexpr std::array<PhaseScene, 7> kPhaseScenes = {
    {{4, 234}, {7, 242}, {10, 249}, {14, 262}, {15, 264}, {18, 270}, {21, 276}}};

struct AreaMusic {
    const char* intro;  // "" plays the loop at once
    const char* loop;
};
// Indexed by StageID, so the order of the rows is the order of the areas.
constexpr std::array<AreaMusic, 8> kAreaMusic = {{
    {"02_Prologue_Intro", "02_Prologue_MainLoop"},
    {"", "05_Cave_MainLoop"},
    {"04_To_Next_Flow_OL_Arrange_Version_Intro", "04_To_Next_Flow_OL_Arrange_Version_MainLoop"},
    {"08_Orifice_Intro", "08_Orifice_MainLoop"},
    {"03_Prism_OL_Arrange_Version_Intro", "03_Prism_OL_Arrange_Version_MainLoop"},
    {"06_Distance_Intro", "06_Distance_MainLoop"},
    {"07_Scattering_Intro", "07_Scattering_MainLoop"},
    {"09_Supernova_Intro", "09_Supernova_MainLoop"},
}};

// Small enemies of each tutorial room, by prologue step; enemy k stands at spawn marker k.
std::vector<int> PrologueEnemies(int step) {
    // The numbers index ObjList_Enemy_S. Step 6 needs four markers for {1, 5, 0, 0}; steps without
    // a case, such as 0 or 4, have no enemies and need no markers.
    switch (step) {
        case 1:
            return {30, 30, 30, 30};
        case 2:
            return {30, 30, 30, 30, 30, 30};
        case 3:
            return {30, 30, 30, 30, 30, 30, 30};
        case 5:
            return {0, 0};
        case 6:
            return {1, 5, 0, 0};
        case 7:
            return {0, 2, 18, 18, 8, 1};
        default:
            return {};
    }
}

engine::Vector3 AtDepthZero(engine::Vector2 point) {
    return {point.x, point.y, 0.0f};
}

// Wrapping in 32 bits: a large manual seed times the difficulty must not overflow.
int ManualBaseSeed(int manualSeed, int causalityLv) {
    // Seed 3 at level 4 gives 12 and then -12. Seed 1000000000 at level 8 wraps to 3705032704,
    // whose negation is 589934592. The level is part of the result, so the same manual seed
    // replays a run just at the same difficulty.
    uint32_t product = static_cast<uint32_t>(manualSeed) * static_cast<uint32_t>(causalityLv);
    return static_cast<int>(0u - product);
}

void ApplySeedRule() {
    InGameDataManager& run = InGameDataManager::Required();
    const GameSetting& setting = GameSetting::Required();
    if (setting.isManualSeed) {
        run.randomtype = ItemManager::RandomType::FixSeed;
        run.BaseSeed = ManualBaseSeed(setting.ManualSeed, setting.CausalityLv);
        engine::Log::Info("FinalSeed:" + std::to_string(run.BaseSeed));
    } else {
        run.randomtype = ItemManager::RandomType::Random;
        run.BaseSeed = engine::Random::Global().Range(0, run_start::kMaxUnseededSeed + 1);
    }
}

void StartNewRunRecord() {
    InGameDataManager& run = InGameDataManager::Required();
    // The reset comes first; mode, random type and base seed are set on the cleared record, where
    // the reset can no longer undo them.
    run.DataReset();
    run.gamemode = InGameDataManager::GameMode::MainStory;
    ApplySeedRule();
}

// The continue window takes over from the still covered screen; the companion gets its chips back.
void OpenPendingContinue() {
    if (ContinueWindow* window = MainUI_Root::Required().continuewindow_p()) {
        window->gameObject().SetActive(true);
    }
    ZorizaBase* companion = ZorizaBase::Instance.get();
    if (!companion) {
        return;
    }
    // Cleared before the chips are added again, so none counts twice. They come from the record
    // already in memory, since GameStart leaves this path before its own DataLoad.
    companion->ResetChip();
    for (int chip : InGameDataManager::Required().ZorizaChipList) {
        companion->AddChip(chip);
    }
}

// Between rooms the map offers the room list; a chosen room is entered again by the map itself.
void OpenResumedMap() {
    const int room = InGameDataManager::Required().LastSelectedRoomID;
    if (room == InGameDataManager::kBeforeFirstRoom) {
        return;
    }
    // The second argument tells whether a room had been chosen: kNone passes false, a real room id
    // passes true.
    MainUI_Root::Required().MapWindowOpen(false, room != InGameDataManager::kNone);
}

void GiveControlUnlessOpeningUnseen() {
    const std::vector<int>& seen = UnlockManager::Required().ScenarioFragList;
    // A list of 223 entries or fewer has no entry for scene 223 and counts as unseen. The size
    // test must stay first, as it guards the index.
    const bool isOpeningSeen =
        kOpeningScene < static_cast<int>(seen.size()) && seen[static_cast<size_t>(kOpeningScene)] != 0;
    // With the opening unseen, control stays off, because QueueRunStartScenes is about to queue
    // that scene.
    MainManager::Required().isPlayerControllEnabled = isOpeningSeen;
}

void PlayPhaseStoryScene() {
    const int phase = InGameDataManager::Required().StoryFragID;
    // Phase 10 plays the camera effect and queues scene 249. A missing camera drops the effect but
    // not the scene.
    for (const PhaseScene& entry : kPhaseScenes) {
        if (entry.phase != phase) {
            continue;
        }
        if (MainScene_Camera* camera = MainScene_Camera::Instance.get()) {
            camera->TimeExchangeEffect();
        }
        MainUI_Root::Required().WaitNobelAdd(entry.scene);
    }
}

void GrantDifficultyAchievement() {
    const int level = GameSetting::Required().CausalityLv;
    // Levels 2 to 8 map to achievements 44 to 50; a level outside that range grants none.
    if (level >= 2 && level <= 8) {
        AchieveManager::Achieve_Get(level + 42);
    }
}

void QueueRunStartScenes() {
    const InGameDataManager& run = InGameDataManager::Required();
    MainUI_Root& hub = MainUI_Root::Required();
    hub.WaitNobelAdd(kOpeningScene);
    // The tests are independent and add up: area 3 in phase 8 queues 223, 239 and 244, in that
    // order.
    if (run.StageID == 3) {
        hub.WaitNobelAdd(239);
    }
    if (run.StoryFragID == 8) {
        hub.WaitNobelAdd(244);
    }
    if (run.StoryFragID == 11) {
        hub.WaitNobelAdd(252);
    }
}

std::string ItemRoomPath(int area, int index) {
    const std::string areaText = std::to_string(area);
    // Area 2 and index 5 give "Map/Area_2/Item/Map_Item_2_5".
    return "Map/Area_" + areaText + "/Item/Map_Item_" + areaText + "_" + std::to_string(index);
}

// Every numbered item room the area's folder holds, in number order, into the catalogue's list.
engine::Routine LoadAreaItemRooms(int area) {
    // Gaps in the numbering are allowed, so a room's place in the list need not be its file
    // number: with files 0, 1 and 3, file 3 stands at place 2. The run's bag holds places, not
    // file numbers.
    for (int index = 0; index < kItemRoomSlots; ++index) {
        const std::string path = ItemRoomPath(area, index);
        engine::Log::Info(path);
        // Looked up first, so that an async load is requested just for rooms that exist.
        std::shared_ptr<const engine::Template> room = run_start::FindTemplate(path);
        if (room) {
            co_await engine::WaitForLoad(engine::Resources::LoadAsync<engine::Template>(path));
            ItemResourceStorage::Required().ObjList_ActiveAreaRoom_Item.push_back(*room);
            engine::Log::Info("LoadAsync:" + std::to_string(index));
        } else {
            engine::Log::Info("Request_null");
        }
        // Spreads the work over frames; the wait comes after missing numbers too, so the loop
        // takes at least ten frames.
        co_await engine::WaitFrames(1);
    }
}

// Draws from the run's bag of unused item rooms, refilled with every loaded room once it is empty.
// Null, logged, when the area has no item room at all.
const engine::Template* DrawItemRoom() {
    const std::vector<engine::Template>& rooms = ItemResourceStorage::Required().ObjList_ActiveAreaRoom_Item;
    InGameDataManager& run = InGameDataManager::Required();
    if (rooms.empty()) {
        engine::Log::Error("SceneChanger: area " + std::to_string(run.StageID) + " has no item room");
        return nullptr;
    }
    // A reference into the run record: what is drawn here stays drawn for the rest of the run,
    // until the bag is refilled.
    std::vector<int>& bag = run.ActiveAreaRoom_Item;
    if (bag.empty()) {
        for (int index = 0; index < static_cast<int>(rooms.size()); ++index) {
            bag.push_back(index);
        }
    }
    // The draw is a position in the bag, not a room. From {0, 2, 3} a draw of 1 gives room 2 and
    // leaves {0, 3}.
    const size_t drawn =
        static_cast<size_t>(ItemManager::Required().GetItemRand(0, static_cast<int>(bag.size())));
    const int room = bag[drawn];
    bag.erase(std::find(bag.begin(), bag.end(), room));
    // The bag can be older than the loaded list and name a place it lacks. Such an entry has
    // already left the bag, so it is not drawn again before a refill.
    if (room < 0 || room >= static_cast<int>(rooms.size())) {
        engine::Log::Error("SceneChanger: the run's item room " + std::to_string(room) + " is not loaded");
        return nullptr;
    }
    // Points into the catalogue's list, so it must be used before that list is changed;
    // InstantiateFirstMap builds from it at once.
    return &rooms[static_cast<size_t>(room)];
}

// The map object `id` at a spawn point drawn from `spawns`, which loses that point; null, logged, when
// no point or no such object is left.
engine::GameObject* PlaceMapObject(int id, std::vector<engine::Vector2>& spawns) {
    const std::vector<engine::Template>& objects = ItemResourceStorage::Required().ObjList_MapObj;
    // Refused before the draw, so a refusal takes nothing from the seeded stream. Ids must not be
    // negative, as just the upper end is tested.
    if (spawns.empty() || id >= static_cast<int>(objects.size())) {
        engine::Log::Error("SceneChanger: no spawn point or template for map object " + std::to_string(id));
        return nullptr;
    }
    const size_t drawn =
        static_cast<size_t>(ItemManager::Required().GetItemRand(0, static_cast<int>(spawns.size())));
    // Copied before the erase, which moves later points into this slot. Erasing keeps the next
    // object from landing on the same spot.
    const engine::Vector2 point = spawns[drawn];
    spawns.erase(spawns.begin() + static_cast<std::ptrdiff_t>(drawn));
    return engine::Instantiate(objects[static_cast<size_t>(id)], AtDepthZero(point), 0.0f,
                               MapManager::Required().MapObjRoot.get());
}

// The first room of a run holds a free charm box, and the first common skill adds its own object.
void PlaceFirstRoomObjects(std::vector<engine::Vector2> spawns) {
    const InGameDataManager& run = InGameDataManager::Required();
    // In any other room this leaves without drawing, so the item stream stays where it was.
    if (run.AreaCount != 1 || run.RoomCount != 0) {
        return;
    }
    // The skill object draws first. With a single spawn point it takes that point and the charm
    // box is refused; swapping the two would also change what a given seed places where.
    if (SkillTreeStatus::Required().CommonSkillTree[0] == 1) {
        PlaceMapObject(kFirstSkillMapObject, spawns);
    }
    engine::GameObject* charmBox = PlaceMapObject(kFreeCharmBoxMapObject, spawns);
    AccessObject* access = charmBox ? charmBox->GetComponent<AccessObject>() : nullptr;
    if (access) {
        access->forcesettingitem = AccessObject::ForceSettingItem::Zezodi;
    }
}

void BuildInMapRoot(const engine::Template& room) {
    MapManager& holder = MapManager::Required();
    holder.InstantMap = engine::Instantiate(room, holder.MapRoot.get());
}

// False, logged, when the tutorial room is missing or has too few spawn markers for its enemies.
bool BuildPrologueRoom(int step) {
    // The template is the one thing tested here; the markers exist after the room is built and are
    // counted in PlacePrologueEnemies.
    MapManager& holder = MapManager::Required();
    if (holder.SmokeObj) {
        holder.SmokeObj->SetActive(false);
    }
    std::shared_ptr<const engine::Template> room =
        run_start::FindTemplate("Map/Area_Tutorial/Map_Tutorial_" + std::to_string(step));
    if (!room) {
        engine::Log::Error("SceneChanger: no tutorial room " + std::to_string(step));
        return false;
    }
    BuildInMapRoot(*room);
    return true;
}

void PlacePrologueEnemies(int step, const std::vector<engine::Vector2>& spawns) {
    const std::vector<int> enemies = PrologueEnemies(step);
    const std::vector<engine::Template>& templates = ItemResourceStorage::Required().ObjList_Enemy_S;
    // All or nothing: step 3 with six markers for its seven enemies places none. Spare markers, on
    // the other hand, simply stay empty.
    if (spawns.size() < enemies.size()) {
        engine::Log::Error("SceneChanger: tutorial room " + std::to_string(step) + " has " +
                           std::to_string(spawns.size()) + " enemy markers for " +
                           std::to_string(enemies.size()) + " enemies");
        return;
    }
    for (size_t k = 0; k < enemies.size(); ++k) {
        // An unknown enemy is logged and skipped alone; the others keep their own markers, because
        // k counts on.
        if (enemies[k] < static_cast<int>(templates.size())) {
            engine::Instantiate(templates[static_cast<size_t>(enemies[k])], AtDepthZero(spawns[k]), 0.0f,
                                MapManager::Required().EnemyObjRoot.get());
        } else {
            engine::Log::Error("SceneChanger: no small enemy " + std::to_string(enemies[k]));
        }
    }
}

}  // namespace

void SceneChanger::NewGameStart() {
    // The second argument has no effect here, as GameStart reads it for resumed runs only.
    StartSequence(GameStart(true, false), "NewGameStart");
}

void SceneChanger::ResumeGameStart(bool SetIsContinueWaiting) {
    StartSequence(GameStart(false, SetIsContinueWaiting), "ResumeGameStart");
}

void SceneChanger::BGM_Start() {
    const int area = InGameDataManager::Required().StageID;
    // An area without a row leaves the current music as it is.
    if (area < 0 || area >= static_cast<int>(kAreaMusic.size())) {
        return;
    }
    const AreaMusic& music = kAreaMusic[static_cast<size_t>(area)];
    BGMPool::Required().BGMStart(music.loop, 0, false, 0.0f, music.intro, true, EnemyBase::BossType::None);
}

engine::Routine SceneChanger::GameStart(bool isNewGame, bool SetIsContinueWaiting) {
    run_start::DropManualSeedAfterLastPhase();
    if (isNewGame) {
        // The record is reset before the scene loads, so objects starting in the run scene find
        // the new run and not the last one.
        StartNewRunRecord();
    } else {
        run_start::ShowResumeCutIn();
    }
    MainManager::Required().isPlayerControllEnabled = false;
    co_await CoveredSceneLoad(kMainScene, kCoverSpeed);
    co_await WaitForRunScene(true);
    if (!isNewGame && SetIsContinueWaiting) {
        OpenPendingContinue();
        // Leaves with the screen covered and before the load and unload steps below; the continue
        // window decides what follows.
        co_return;
    }
    if (!isNewGame) {
        OpenResumedMap();
    }
    co_await engine::WaitFrames(1);
    MapWindowLock();
    InGameDataManager::Required().DataLoad();
    if (isNewGame) {
        // Applied after DataLoad, so that the loaded values do not overwrite the new run's setup.
        InGameDataManager::Required().NewGameSetUp();
        GiveControlUnlessOpeningUnseen();
        // Awaited while covered: loading, drawing and building the room all finish before FadeOff.
        co_await InstantiateFirstMap();
    } else if (InGameDataManager::Required().gamemode == InGameDataManager::GameMode::BossRush) {
        // The mode is that of the record just loaded. A boss rush stops here, without this
        // routine's uncovering, story scenes or area music.
        co_return;
    }
    MainManager::Resources_Unload();
    ScreenEffectManager::Required().FadeOff(kCoverSpeed);
    // Unscaled, like the wait below, so a changed time scale does not stretch the opening.
    co_await engine::WaitForSecondsRealtime(1.0f);
    PlayPhaseStoryScene();
    GrantDifficultyAchievement();
    co_await engine::WaitForSecondsRealtime(1.0f);
    // A run whose last selected room is a boss room does not get the area music started over it.
    if (InGameDataManager::Required().LastSelectedRoomType != kBossRoomType) {
        BGM_Start();
    }
    if (isNewGame) {
        // Comes after PlayPhaseStoryScene, so the phase's scene is handed to the hub ahead of
        // scene 223.
        QueueRunStartScenes();
    }
}

engine::Routine SceneChanger::InstantiateFirstMap() {
    // Read once up front, because the prologue branch raises PrologueFrag at the end while the
    // whole routine must work on one step.
    const int step = GameSetting::Required().PrologueFrag;
    const bool isPrologueRoom = step <= kLastPrologueStep;
    co_await ClearRoom();
    // Emptied so that the rooms of an earlier area do not mix with those loaded below;
    // LoadAreaItemRooms just appends.
    ItemResourceStorage::Required().ObjList_ActiveAreaRoom_Item.clear();
    if (isPrologueRoom) {
        if (!BuildPrologueRoom(step)) {
            co_return;
        }
        // The markers are read a frame after the build, once the new room has come up.
        co_await engine::WaitFrames(1);
        PlacePrologueEnemies(step, MarkerPositions(Marker::EnemySpawn_S));
    } else {
        co_await LoadAreaItemRooms(InGameDataManager::Required().StageID);
        const engine::Template* room = DrawItemRoom();
        if (!room) {
            co_return;
        }
        BuildInMapRoot(*room);
    }
    co_await engine::WaitFrames(1);
    // Stands between the room draw and the object draws; moving it would shift what a fixed seed
    // gives to both.
    PlaceHeroineAtStartPoint();
    std::vector<engine::Vector2> spawns = MarkerPositions(Marker::ObjectSpawn);
    if (isPrologueRoom) {
        // Saved before the step is raised, so a game left during step 4 finds step 4 in this save
        // and repeats it. In memory the value is then 5, which PrologueLoading reads next: it
        // hands out charm 3 and guns 11 and 3 and opens scene 214.
        GameSetting::Required().DataSave();
        GameSetting::Required().PrologueFrag += 1;
        co_return;
    }
    PlaceFirstRoomObjects(std::move(spawns));
    run_start::HideCompanionForCharm();
}

}  // namespace game

// The scene changer's lifetime, its one-sequence guard and the steps the sequences share. Every wait
// below tests its condition in the frame it is reached and then once a frame, on values that advance in
// unscaled time, so a sequence gets through a load while the time scale is 0.
#include "game/flow/SceneChanger.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Animator.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {

namespace {

constexpr float kMusicFadeRate = 0.5f;  // two seconds from full volume
constexpr engine::Vector3 kCompanionStartOffset{-0.12f, 0.12f, 0.0f};
constexpr engine::Vector2 kStartAimOffset{0.0f, -0.1f};  // straight down
constexpr float kStartMovingSpeed = 10.0f;
constexpr int kRoomNotChosen = 998;
constexpr int kBetweenRooms = 999;

bool IsLoadedAndCovered(const engine::AsyncOperation& load) {
    // Both halves are needed: the new scene must be ready, and the screen covered so that the
    // switch is not seen. Progress is compared with the held value because activation is still
    // refused during this wait.
    return load.progress() >= SceneChanger::kLoadHeldProgress &&
           ScreenEffectManager::Required().FadeParam >= SceneChanger::kCoveredFadeParam;
}

}  // namespace

// Clears the running flag however the sequence ends, a thrown step included.
struct SceneChanger::SequenceFlag {
    // A Ref, because the changer may be destroyed before the coroutine's frame is; there is then
    // no flag left to clear.
    engine::Ref<SceneChanger> owner;
    ~SequenceFlag() {
        if (SceneChanger* changer = owner.get()) {
            changer->sequenceRunning = false;
        }
    }
};

void SceneChanger::Awake() {
    // A duplicate leaves before it subscribes, so one arrival in the main scene does not start the
    // prologue load twice.
    if (!RegisterInstance(*this)) {
        return;
    }
    engine::DontDestroyOnLoad(&gameObject());
    engine::Runtime::Current().scenes().AddSceneChangedListener(this, &SceneChanger::OnSceneActivated);
}

void SceneChanger::OnSceneActivated(const std::string& sceneName) {
    if (sceneName == kMainScene) {
        PrologueLoadStart();
    }
}

bool SceneChanger::StartSequence(engine::Routine sequence, const char* what) {
    if (sequenceRunning) {
        engine::Log::Warning(std::string(what) + ": refused, another scene sequence is running");
        return false;
    }
    // Set before the coroutine starts: a sequence that finished within StartCoroutine would clear
    // the flag first, and setting it afterwards would refuse every later sequence.
    sequenceRunning = true;
    StartCoroutine(RunSequence(std::move(sequence)));
    return true;
}

engine::Routine SceneChanger::RunSequence(engine::Routine sequence) {
    // The flag object lives in this coroutine's frame, so it is destroyed when the sequence
    // finishes, when a step throws, and when the frame itself is destroyed halfway.
    SequenceFlag flag{this};
    co_await sequence;
}

std::shared_ptr<engine::AsyncOperation> SceneChanger::BeginCoveredLoad(const std::string& sceneName,
                                                                       float fadeStartSpeed) {
    ScreenEffectManager::Required().FadeOn(fadeStartSpeed, ScreenEffectManager::kRandomPattern, false);
    MainManager::Required().isPlayerControllEnabled = false;
    BGMPool::Required().AllBGMEnd(true, kMusicFadeRate);
    std::shared_ptr<engine::AsyncOperation> load =
        engine::Runtime::Current().scenes().LoadSceneAsync(sceneName);
    SELKA_ASSERT(load, "a scene sequence loads a registered scene");
    // Activation is refused as soon as the load exists, so even a quick load cannot switch scenes
    // before the cover is complete. CoveredSceneLoad lifts the refusal.
    load->allowSceneActivation = false;
    return load;
}

engine::Routine SceneChanger::WaitForLoadAndCover(std::shared_ptr<engine::AsyncOperation> load) {
    while (!IsLoadedAndCovered(*load)) {
        co_await engine::NextFrame();
    }
}

engine::Routine SceneChanger::CoveredSceneLoad(std::string sceneName, float fadeStartSpeed) {
    std::shared_ptr<engine::AsyncOperation> load = BeginCoveredLoad(sceneName, fadeStartSpeed);
    co_await WaitForLoadAndCover(load);
    load->allowSceneActivation = true;
    // Gives the permitted activation a frame to take place, so that what follows, such as the
    // uncovering in GenericSceneChange, acts on the new scene.
    co_await engine::NextFrame();
}

engine::Routine SceneChanger::WaitForRunScene(bool waitForCompanion) {
    while (!PlayerBase::Instance) {
        co_await engine::NextFrame();
    }
    // Only for runs that have a companion; in a run without one this wait would not end.
    while (waitForCompanion && !ZorizaBase::Instance) {
        co_await engine::NextFrame();
    }
}

// Open while no room is chosen yet (998) or the run stands between rooms (999); shut while the run
// enters its chosen room by itself.
void SceneChanger::MapWindowLock() {
    MapWindow* map = MainUI_Root::Required().mapwindow.get();
    if (!map) {
        return;
    }
    const int room = InGameDataManager::Required().LastSelectedRoomID;
    // The last call that applies decides: 998 stops at true, 999 goes true, false, true, and a
    // chosen room such as 5 ends at false.
    map->CanvasIntractSet(true);
    if (room != kRoomNotChosen) {
        map->CanvasIntractSet(false);
    }
    if (room == kBetweenRooms) {
        map->CanvasIntractSet(true);
    }
}

engine::Routine SceneChanger::ClearRoom() {
    // The manager belongs to a scene that may still be starting, so its absence is waited out
    // rather than treated as an error.
    while (!MapManager::Instance) {
        co_await engine::NextFrame();
    }
    MapManager& rooms = *MapManager::Instance;
    if (rooms.InstantMap) {
        engine::Destroy(rooms.InstantMap.get());
    }
    if (rooms.MapObjRoot) {
        for (engine::GameObject* child : rooms.MapObjRoot->children()) {
            engine::Destroy(child);
        }
    }
    // The destroyed objects get a frame to go, so that a following search such as MarkerPositions
    // does not pick up the old room's markers.
    co_await engine::NextFrame();
}

std::vector<engine::Vector2> SceneChanger::MarkerPositions(MapMaker::MakerType type) {
    std::vector<engine::Vector2> positions;
    // The search covers every loaded marker, not one room's, so an earlier room has to be cleared
    // before its successor is searched.
    for (const MapMaker* marker : engine::Runtime::Current().FindObjectsOfType<MapMaker>()) {
        if (marker->makertype == type) {
            const engine::Vector3 position = marker->transform().position();
            positions.push_back({position.x, position.y});
        }
    }
    return positions;
}

void SceneChanger::PlaceHeroineAtStartPoint() {
    const std::vector<engine::Vector2> points = MarkerPositions(MapMaker::MakerType::TeleportPoint);
    // Without a start point nothing has been changed yet: heroine and companion stay where they
    // are.
    if (points.empty()) {
        engine::Log::Error("PlaceHeroineAtStartPoint: the room has no start point");
        return;
    }
    const int count = static_cast<int>(points.size());
    // This relies on GetItemRand leaving out its upper bound: with three points the index must be
    // 0, 1 or 2. One number is drawn even for a single point, so the count of draws does not
    // depend on the room.
    const engine::Vector2 point = points[static_cast<size_t>(ItemManager::Required().GetItemRand(0, count))];
    PlayerBase& heroine = PlayerBase::Required();
    heroine.transform().SetPosition({point.x, point.y, 0.0f});
    heroine.transform().SetRotation(0.0f);
    if (ZorizaBase* companion = ZorizaBase::Instance.get()) {
        // The teleport target and the actual position are set to the same spot, so no older target
        // remains to pull the companion away. With the heroine at (2, 3) it stands at (1.88,
        // 3.12).
        companion->TeleportTargetPos = heroine.transform().position() + kCompanionStartOffset;
        companion->transform().SetPosition(companion->TeleportTargetPos);
        companion->TeleportComplete(false);
    }
    if (heroine.PlayerAnim) {
        heroine.PlayerAnim->SetBool("isMoving", false);
        heroine.PlayerAnim->Play("Idle");
    }
    // The second point lies just below the first, (2, 2.9) for a start at (2, 3). The movement
    // fields are written after the warp, so these values are the ones that stand.
    heroine.FastWarp(point, point + kStartAimOffset);
    heroine.isMoving = false;
    heroine.MovingSpeed = kStartMovingSpeed;
    heroine.AddReviveShield();
    if (heroine.PlayerMakerEffect) {
        heroine.PlayerMakerEffect->SetActive(true);
    }
}

void SceneChanger::SceneChange(std::string SetSceneName, float FadeStartSpeed, float FadeEndSpeed) {
    // The result is not passed on, so a refused request shows only as the warning in the log.
    StartSequence(GenericSceneChange(std::move(SetSceneName), FadeStartSpeed, FadeEndSpeed), "SceneChange");
}

// The name is taken by value because the routine runs on after SceneChange has returned, and a
// coroutine's frame keeps its own copy only of by-value parameters.
engine::Routine SceneChanger::GenericSceneChange(std::string SetSceneName, float FadeStartSpeed,
                                                 float FadeEndSpeed) {
    co_await CoveredSceneLoad(SetSceneName, FadeStartSpeed);
    // The sequence ends here without waiting for the cover to lift, so another one may be started
    // while the screen is still clearing.
    ScreenEffectManager::Required().FadeOff(FadeEndSpeed);
}

}  // namespace game

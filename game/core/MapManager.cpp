#include "game/core/MapManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/flow/FirstLoader.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/MiniPopUp.h"

namespace game {

namespace {

constexpr int kClearSound = 13;
constexpr float kClearSoundPitch = 1.2f;
constexpr int kClearText = 125;
constexpr float kResultDelaySeconds = 2.0f;
constexpr float kPrologueFadeSpeed = 1.0f;
constexpr int kPrologueFadePattern = 0;
constexpr int kResultListSound = 0;

}  // namespace

MapManager* MapManager::CreateInScene() {
    engine::GameObject* holder = engine::GameObject::Create("MapManager");
    auto* manager = holder->AddComponent<MapManager>();
    manager->MapRoot = engine::GameObject::Create("MapRoot", holder);
    manager->MapObjRoot = engine::GameObject::Create("MapObjRoot", holder);
    manager->EnemyObjRoot = engine::GameObject::Create("EnemyObjRoot", holder);
    manager->SmokeObj = engine::GameObject::Create("SmokeObj", holder);
    return manager;
}

void MapManager::Awake() {
    RegisterInstance(*this);
}

// A room the scene itself holds is known from the first frame: the loaded room is MapRoot's last child.
void MapManager::Start() {
    if (!MapRoot) {
        return;
    }
    engine::Transform& root = MapRoot->transform();
    if (root.childCount() > 0) {
        InstantMap = &root.GetChild(root.childCount() - 1)->gameObject();
    }
}

// Disarming in the frame it fires keeps one arming to one result, however long the result takes.
void MapManager::Update() {
    if (isEnemyDestroyWait && EnemyObjRoot && EnemyObjRoot->transform().childCount() == 0) {
        AllEnemyDestroyEvent();
        isEnemyDestroyWait = false;
    }
}

void MapManager::EnemyObjAllDestroy() {
    engine::DestroyChildren(EnemyObjRoot.get());
}

void MapManager::AllEnemyDestroyEvent() {
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kClearSound, 0.0f, kClearSoundPitch);
    }
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->CutInTextOpen(
            ExcelSheetManager::Required().LanguageTextSearch(kClearText, false), false, true);
    }
    InGameDataManager& run = InGameDataManager::Required();
    run.Charm18_Count = 0;
    run.Charm19_Count = 0;
    engine::Log::Info("AllEnemyDestroy");
    StartCoroutine(DelayResult());
}

// The prologue moves on to its next step once the screen is covered. Outside it the room pays at once
// and time stays stopped until the map starts the next room; the map waits for the list to be gone.
engine::Routine MapManager::DelayResult() {
    MainManager::Required().isPlayerControllEnabled = false;
    if (PlayerBase::Instance) {
        PlayerBase::Instance->AnimReset();
    }
    co_await engine::WaitForSeconds(kResultDelaySeconds);
    if (GameSetting::Required().PrologueFrag <= FirstLoader::kLastPrologueStep) {
        ScreenEffectManager::Required().FadeOn(kPrologueFadeSpeed, kPrologueFadePattern, false);
        co_await engine::WaitForSeconds(kResultDelaySeconds);
        SceneChanger::Required().PrologueLoadStart();
        co_return;
    }
    ResultRows rows = PayRoomRewards();
    engine::Time::SetTimeScale(0.0f);
    MainUI_Root& hub = MainUI_Root::Required();
    if (!rows.texts.empty()) {
        hub.MiniPopOpen_List(std::move(rows.texts), std::move(rows.icons), false, true);
        if (SoundPool::Instance) {
            SoundPool::Instance->PreSetSoundPlay(kResultListSound);
        }
        engine::Ref<MiniPopUp> popup = hub.minipopup_p();
        while (popup && popup->gameObject().activeSelf()) {
            co_await engine::NextFrame();
        }
    }
    hub.MapWindowOpen(true, false);
}

}  // namespace game

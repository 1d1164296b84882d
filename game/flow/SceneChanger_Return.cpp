// The way out of every run: cover, load the title held, remove the run's windows and loaded rooms while
// covered, activate the title and open the pending result there. It saves nothing; the result windows
// pay out and reset the run themselves.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/flow/BGMPool.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/run/map/EncountWindow.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/battle/BossRushScoreResultWindow.h"
#include "game/ui/battle/ResultWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/PauseWindow_Root.h"

namespace game {

namespace {

// Built by the hub's accessor under the kept hub, so it shows over the title once that is active.
void ShowWindow(engine::Behaviour* window) {
    if (window) {
        window->gameObject().SetActive(true);
    }
}

}  // namespace

void SceneChanger::GameOverResult() {
    StartSequence(ReturnToTitle(), "GameOverResult");
}

engine::Routine SceneChanger::ReturnToTitle() {
    engine::Log::Info("GameOverResult");
    engine::Time::SetTimeScale(1.0f);
    std::shared_ptr<engine::AsyncOperation> load = BeginCoveredLoad(kTitleScene, 1.0f);
    co_await WaitForLoadAndCover(load);
    RemoveRunWindows();
    ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    catalogue.ObjList_ActiveAreaRoom_Battle.clear();
    catalogue.ObjList_ActiveAreaRoom_Item.clear();
    catalogue.ObjList_ActiveAreaRoom_Boss.clear();
    BGMPool::Required().PreLoadAudio_Reset();
    load->allowSceneActivation = true;
    ScreenEffectManager::Required().FadeOff(1.0f);
    OpenPendingResult();
}

// The pause and encounter windows are closed, not only destroyed, so that what they hold (the hub's
// pause state, the lock-on markers) goes with them.
void SceneChanger::RemoveRunWindows() {
    MainUI_Root& hub = MainUI_Root::Required();
    if (hub.mapwindow) {
        engine::Destroy(&hub.mapwindow->gameObject());
    }
    if (hub.pausewindow && hub.pausewindow->gameObject().activeSelf()) {
        hub.pausewindow->PauseWindowClose();
    }
    if (hub.encountwindow && hub.encountwindow->gameObject().activeSelf()) {
        hub.encountwindow->WindowClose();
    }
    for (engine::GameObject* window : hub.gameObject().children()) {
        engine::Destroy(window);
    }
}

void SceneChanger::OpenPendingResult() {
    if (!GameSetting::Required().isResultWaiting) {
        return;
    }
    switch (InGameDataManager::Required().gamemode) {
        case InGameDataManager::GameMode::BossRush:
            ShowWindow(MainUI_Root::Required().bossrushscoreresultwindow_p());
            return;
        case InGameDataManager::GameMode::MainStory:
            ShowWindow(MainUI_Root::Required().resultwindow_p());
            return;
        case InGameDataManager::GameMode::TimeOfSea:
            return;
    }
}

}  // namespace game

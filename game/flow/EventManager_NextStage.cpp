// The change to the next area behind the cover: the old area's map, unstable charms, pooled objects and
// area fields go, the heroine is restored, and the new area's map opens with its music.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/MainManager.h"
#include "game/core/RecordSaveGroup.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/UnlockManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/EventManager.h"
#include "game/flow/ObjectPool.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/PauseWindow_Root.h"

namespace game {

namespace {

constexpr float kNextAreaCoverValue = 0.9f;
constexpr int kRollCounterAreaStride = 100000;

void RestoreHeroine() {
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        heroine->LifeHealing_LifePer(100.0f, false, false);
        heroine->ShieldAdd(heroine->GetMaxShield(), false, false);
    }
}

// Unstable charms never pass into the next area; a charm held twice loses one copy.
void RemoveUnstableCharms() {
    std::vector<int>& charms = InGameDataManager::Required().ItemMods;
    for (int unstable : SelkaItemStatus::UnstableCharmID) {
        auto held = std::find(charms.begin(), charms.end(), unstable);
        if (held != charms.end()) {
            charms.erase(held);
        }
    }
}

// The area fields of the run record, between the old area and the new one.
void ResetRunForNextArea() {
    InGameDataManager& record = InGameDataManager::Required();
    record.BossResumeID = 0;
    record.isMapDataSetUp = false;
    record.AreaElement_List.clear();
    ++record.AreaCount;
    record.StageID = EventManager::GetStageID();
    record.EnemyLv = 0;
    record.DestroyEliteCount = 0;
    record.RoomCount = 1;
    record.LastSelectedRoomID = InGameDataManager::kNone;
    record.LastSelectedRoomType = InGameDataManager::kNone;
    record.InStageEnterRoomCount = {};
    // The bags hold indexes into one area's room lists, and the next area's lists may be shorter: an
    // index left over would select past them. Empty bags are refilled from the new area's lists.
    record.ActiveAreaRoom_Battle.clear();
    record.ActiveAreaRoom_Item.clear();
    record.ActiveAreaRoom_Boss.clear();
    // Rolls of an area repeat for a seed whatever the areas before it drew.
    record.AddItemRand.fill(record.AreaCount * kRollCounterAreaStride);
    record.NextWeaponElement = ItemManager::Required().GetItemRand(0, 2);
}

// One commit: the new area stored without the cleared continue mark, or the other way round, would
// restart into a state the run never had.
void SaveNewArea() {
    RecordSaveGroup group;
    InGameDataManager::Required().DataSave(false);
    UnlockManager::Required().DataSave();
    GameSetting::Required().DataSave();
}

}  // namespace

void EventManager::ToNextStage() {
    StartCoroutine(NextStageRoutine());
}

engine::Routine EventManager::NextStageRoutine() {
    engine::Log::Info("ToNextStage");
    ScreenEffectManager::Required().FadeOn(1.0f, ScreenEffectManager::kRandomPattern);
    co_await WaitForCover(kNextAreaCoverValue);

    MainUI_Root& hub = MainUI_Root::Required();
    if (MapWindow* oldMap = hub.mapwindow.get()) {
        engine::Destroy(&oldMap->gameObject());
    }
    RemoveUnstableCharms();
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        heroine->CharmListReload();
    }
    if (PauseWindow_Root* pause = hub.pausewindow_p()) {
        pause->ItemIcon_Reload();
    }
    BGMPool::Required().PreLoadAudio_Reset();
    if (ObjectPool* pool = ObjectPool::Instance.get()) {
        pool->AllPooling();
    }
    ResetRunForNextArea();
    RestoreHeroine();

    co_await engine::NextFrame();
    MainManager::Resources_Unload();
    MainUI_Root::Required().MapWindowOpen(false, false);

    co_await engine::NextFrame();
    ScreenEffectManager::Required().FadeOff(1.0f);
    BGMPool::Required().AllBGMEnd(true, 1.0f);

    co_await WaitTime(1.0f);
    if (MapWindow* map = MainUI_Root::Required().mapwindow.get()) {
        map->CanvasIntractSet(true);
    }
    SceneChanger::Required().BGM_Start();
    if (BattleUI* hud = BattleUI::Instance.get()) {
        hud->isViewUI = true;
    }
    GameSetting::Required().isContinueWaiting = false;
    SaveNewArea();
}

}  // namespace game

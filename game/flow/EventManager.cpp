/*
 * Carries out the event codes that scenario commands send back: EventStart switches player control
 * and the battle HUD, then passes a boss event to the enemy in EventTargetEnemy, which has to be
 * set beforehand. The rest is a stage lookup and two waits for the routines of this class.
 */
#include "game/flow/EventManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/ui/battle/BattleUI.h"

namespace game {

void EventManager::Awake() {
    RegisterInstance(*this);
}

void EventManager::EventStart(int SetEventID) {
    engine::Log::Info("EventStart:" + std::to_string(SetEventID));
    if (SetEventID == kNoEvent) {
        return;
    }
    const bool isTargetEvent = SetEventID == kBossBattleStart || SetEventID == kBossDestroy;
    EnemyBase* target = EventTargetEnemy.get();
    // A boss gone before its scene ended must not leave the heroine without control or HUD.
    const bool isControlKept = isTargetEvent && !target;
    // A live boss target or an unlisted code turns control and HUD off; only a boss event without
    // a target turns them on.
    MainManager::Required().isPlayerControllEnabled = isControlKept;
    if (BattleUI* hud = BattleUI::Instance.get()) {
        hud->isViewUI = isControlKept;
    }
    if (!isTargetEvent) {
        return;
    }
    if (!target) {
        engine::Log::Warning("EventTargetEnemy is missing for event " + std::to_string(SetEventID));
        return;
    }
    if (SetEventID == kBossBattleStart) {
        target->BossBattleStart();
    } else {
        target->BossDestroy();
    }
}

int EventManager::GetStageID() {
    const InGameDataManager& record = InGameDataManager::Required();
    // AreaCount counts from 1, so area 1 reads entry 0. An AreaCount of 0 gives -1, which the cast
    // turns into a huge index, and the range check then returns 0.
    const size_t entry = static_cast<size_t>(record.AreaCount - 1);
    return entry < record.AreaID_List.size() ? record.AreaID_List[entry] : 0;
}

engine::Routine EventManager::WaitTime(float SetTime) {
    co_await engine::WaitForSeconds(SetTime);
}

engine::Routine EventManager::WaitForCover(float SetFadeParam) {
    // The threshold is captured by value because the condition is tested again on later frames.
    co_await engine::WaitUntil(
        [SetFadeParam] { return ScreenEffectManager::Required().FadeParam >= SetFadeParam; });
}

}  // namespace game

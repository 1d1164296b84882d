/*
 * Offers a continue and carries out the answer. Accepting clears the battlefield, reloads the
 * saved run, reopens the way into it and, a frame later, pays, saves and closes. Refusing stores
 * the run as waiting for its result and closes; OnDisable then moves on to that result. The
 * payment has to follow the reload, which would otherwise put the old counts back.
 */
#include "game/ui/battle/ContinueWindow.h"

#include <string>

#include "engine/core/Time.h"
#include "game/combat/enemies/EnemyBulletPool.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/AchieveManager.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/core/RecordSaveGroup.h"
#include "game/core/TokenStatus.h"
#include "game/flow/ObjectPool.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/battle/BossRush_NextStageWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr int kOfferText = 246;
constexpr int kOfferEndText = 107;
// The run record's mark of the final boss's fight.
constexpr int kFinalBossResume = 2;
constexpr int kBossRoomType = 3;
// Gives one free continue per run while it is held.
constexpr int kFreeContinueCharm = 61;
constexpr float kUncoverSpeed = 1.0f;

// BossResumeID is not among the values ReloadSavedRun carries over, so after the reload this
// answers for the saved run. Rire_InBattle is a separate flag, which is carried over.
bool isFinalBossFight() {
    return InGameDataManager::Required().BossResumeID == kFinalBossResume;
}

bool isBossRush() {
    return InGameDataManager::Required().gamemode == InGameDataManager::GameMode::BossRush;
}

// Charm61_Count is 0 until PayContinue spends the free continue and sets it to 1, so holding the
// charm afterwards no longer helps.
bool HoldsUnusedFreeContinue() {
    bool held = PlayerBase::HeldByHeroine(kFreeContinueCharm);
    return held && InGameDataManager::Required().Charm61_Count == 0;
}

// The price shown has to follow the same cases as PayContinue. The final boss's fight shows its
// own limit and a price of 0; an unused charm also shows 0 but leaves ContinueCount as the number
// left. With two continues left and the charm unused, the text holds "<2>" and, on the next line,
// "x0".
std::string OfferText() {
    const InGameDataManager& run = InGameDataManager::Required();
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    int left = isFinalBossFight() ? run.ContinueRimit_Rire : run.ContinueCount;
    int price = isFinalBossFight() || HoldsUnusedFreeContinue() ? 0 : MainManager::ContinueCost;
    return texts.LanguageTextSearch(kOfferText, false) + "<" + std::to_string(left) + ">\n<sprite=11> x" +
           std::to_string(price) + " " + texts.LanguageTextSearch(kOfferEndText, false);
}

void Uncover() {
    if (ScreenEffectManager::Instance) {
        ScreenEffectManager::Instance->FadeOff(kUncoverSpeed);
    }
}

}  // namespace

void ContinueWindow::OnEnable() {
    if (!OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()})) {
        return;
    }
    // A refusal left over from an earlier offer would otherwise end the run when this one closes.
    isDisableResult = false;
    if (MainText) {
        MainText->SetText(OfferText());
    }
}

void ContinueWindow::Update() {
    // Read again each frame, so the balance shown follows any change while the window is up, the
    // payment included.
    if (TokenCountText) {
        TokenCountText->SetText(std::to_string(TokenStatus::Required().Core_Unstable));
    }
}

void ContinueWindow::OnDisable() {
    // Only a refusal sets the flag, so the window being disabled after a continue does not end the
    // run. It is cleared before the call so that one refusal asks for one result.
    if (isDisableResult) {
        isDisableResult = false;
        SceneChanger::Required().GameOverResult();
    }
}

void ContinueWindow::ContinueButtonPush() {
    if (isOpen) {
        ContinueSubmit();
    }
}

void ContinueWindow::NoContinuePush() {
    if (!isOpen) {
        return;
    }
    InGameDataManager::Required().Rire_InBattle = false;
    GameSetting& progress = GameSetting::Required();
    // The two marks change together in one save, so a restart finds a waiting result and not
    // another offer to continue.
    progress.isContinueWaiting = false;
    progress.isResultWaiting = true;
    progress.DataSave();
    // Must be set before WindowClose, since OnDisable reads it once the window goes.
    isDisableResult = true;
    WindowClose();
}

void ContinueWindow::WindowClose() {
    CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()});
}

void ContinueWindow::ContinueSubmit() {
    AchieveManager::Required().isNoDamageFrag = true;
    if (ObjectPool::Instance) {
        ObjectPool::Instance->AllPooling();
    }
    if (EnemyBulletPool::Instance) {
        EnemyBulletPool::Instance->AllPooling(true);
    }
    // Stored with the paid continue: the mark cleared on its own would let a restart resume the run
    // without paying.
    GameSetting::Required().isContinueWaiting = false;
    MapWindow::isContinueFrag = true;
    isDisableResult = false;
    if (MainUI_Root::Instance && MainUI_Root::Instance->mapwindow) {
        // The hub's reference goes together with the object, so that the hub no longer holds the
        // old map window when ReturnToRun asks it to open the map.
        engine::Destroy(&MainUI_Root::Instance->mapwindow->gameObject());
        MainUI_Root::Instance->mapwindow = nullptr;
    }
    ReloadSavedRun();
    ReturnToRun();
    StartCoroutine(ContinueRoutine());
}

// What dying must not undo survives the reload: the boss-rush clock, the hits taken and the final fight.
void ContinueWindow::ReloadSavedRun() {
    InGameDataManager& run = InGameDataManager::Required();
    // These copies have to be taken before SaveData_Load, which writes over the same run record.
    const float time = run.BR_TimeCount;
    const int hits = run.PlayerDamageCount;
    const bool finalFight = run.Rire_InBattle;
    const int gaugeBreaks = run.GageBreakCount;
    const int bossDamage = run.BossEnemyDamage;
    run.SaveData_Load();
    run.BR_TimeCount = time;
    run.PlayerDamageCount = hits;
    run.Rire_InBattle = finalFight;
    // Gauge breaks and boss damage count on only in the final fight. With 4 breaks now and 2 in
    // the save, that fight goes on with 4, while any other goes back to 2.
    if (finalFight) {
        run.GageBreakCount = gaugeBreaks;
        run.BossEnemyDamage = bossDamage;
    }
}

// Expects the run to be reloaded already, because the room tested here is the saved one. A boss
// rush goes back through the stage window and leaves the screen cover alone; a normal run is
// uncovered and goes back through the map.
void ContinueWindow::ReturnToRun() {
    InGameDataManager& run = InGameDataManager::Required();
    MainUI_Root* hub = MainUI_Root::Instance.get();
    if (isBossRush()) {
        if (MapManager::Instance) {
            MapManager::Instance->EnemyObjAllDestroy();
        }
        // Counted after the reload, so that the count read from the save does not replace it.
        ++run.BR_ContinueCount;
        // Without a hub there is no stage window to show. Activating the window leads to its
        // OnEnable, which opens it.
        if (BossRush_NextStageWindow* next = hub ? hub->bossrush_nextstagewindow_p() : nullptr) {
            next->gameObject().SetActive(true);
        }
        return;
    }
    Uncover();
    // A run saved before its first room has no room to go back to, so the map is not opened here.
    if (!hub || run.LastSelectedRoomID == InGameDataManager::kBeforeFirstRoom) {
        return;
    }
    // Between rooms the map offers a new choice; inside one it takes the player into that room again.
    hub->MapWindowOpen(false, run.LastSelectedRoomID != InGameDataManager::kNone);
}

// Second half of ContinueSubmit, run on the next frame with the run already restored. The window
// closes last, after the continue has been paid and saved.
engine::Routine ContinueWindow::ContinueRoutine() {
    co_await engine::NextFrame();
    InGameDataManager& run = InGameDataManager::Required();
    run.DataLoad();
    if (PlayerBase::Instance) {
        PlayerBase::Instance->AnimReset();
    }
    PayAndSaveContinue();
    if (!isBossRush()) {
        Uncover();
    }
    if (BattleUI::Instance) {
        BattleUI::Instance->isViewUI = true;
    }
    // The boss rush has its time scale set back to 1 here. Elsewhere the music starts again,
    // except in the final fight and in boss rooms.
    if (isBossRush()) {
        engine::Time::SetTimeScale(1.0f);
    } else if (!isFinalBossFight() && run.LastSelectedRoomType != kBossRoomType && SceneChanger::Instance) {
        SceneChanger::Instance->BGM_Start();
    }
    WindowClose();
}

// The payment, the cleared marks and the run record are one commit.
void ContinueWindow::PayAndSaveContinue() {
    RecordSaveGroup group;
    PayContinue();
    GameSetting::Required().isResultWaiting = false;
    // This save also carries isContinueWaiting, which ContinueSubmit cleared in memory only.
    GameSetting::Required().DataSave();
    InGameDataManager::Required().DataSave(false);
}

// The charm is tried first and leaves the counts alone. Otherwise ContinueCount drops by one, say
// from 3 to 2, and then the final fight takes one from its own limit while any other fight takes
// ContinueCost in cores.
void ContinueWindow::PayContinue() {
    InGameDataManager& run = InGameDataManager::Required();
    if (HoldsUnusedFreeContinue()) {
        run.Charm61_Count = 1;
        return;
    }
    --run.ContinueCount;
    if (isFinalBossFight()) {
        --run.ContinueRimit_Rire;
    } else {
        MainManager::Core_Unstable_Add(-MainManager::ContinueCost);
    }
}

engine::MessageResult ContinueWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<ContinueWindow> table{
        {"ContinueButtonPush", &ContinueWindow::ContinueButtonPush},
        {"NoContinuePush", &ContinueWindow::NoContinuePush},
        {"WindowClose", &ContinueWindow::WindowClose}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

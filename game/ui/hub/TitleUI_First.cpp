// A press that only opens a pending result leaves the panel in place: once the result has paid out,
// the run record holds no run and the next press leads on to the menu. Online calls are made and not
// waited for; they report their own failures.
#include "game/ui/hub/TitleUI_First.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/AchieveManager.h"
#include "game/core/ConfigHolder.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/RecordLists.h"
#include "game/core/UnlockManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/SoundPool.h"
#include "game/services/online/PlayFab_Manager.h"
#include "game/ui/battle/BossRushScoreResultWindow.h"
#include "game/ui/battle/ResultWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WindowConventions.h"
#include "game/ui/progression/GameSettingWindow.h"
#include "game/ui/progression/MusicBoxWindow.h"

namespace game {
namespace {

constexpr int kFirstStartAchievement = 0;
constexpr int kPressSoundPreset = 1;
constexpr int kCompanionTutorial = 10;  // the login bonus waits until it has been seen
constexpr int kRireDefeatedFlag = 21;
constexpr int kNoAchievement = -1;
constexpr int kNoScene = -1;

// Story scenes the player's progress has unlocked, queued in this order at every menu opening; the
// hub drops the scenes already seen, and granting an achievement held already changes nothing.
struct UnlockedScenes {
    std::vector<int> UnlockManager::*list;
    int entry;
    int value;  // the entry's value that unlocks the row
    std::array<int, 2> scenes;
    int achievement;
};

constexpr UnlockedScenes kUnlockedScenes[] = {
    {&UnlockManager::TutorialFragList, 10, 0, {222, kNoScene}, kNoAchievement},
    {&UnlockManager::StoryFragList, 1, 1, {226, kNoScene}, 37},
    {&UnlockManager::StoryFragList, 2, 1, {228, kNoScene}, 38},
    {&UnlockManager::SubEventFragList, 0, 1, {232, kNoScene}, kNoAchievement},
    {&UnlockManager::StoryFragList, 3, 1, {233, kNoScene}, kNoAchievement},
    {&UnlockManager::StoryFragList, 4, 1, {235, 236}, kNoAchievement},
    {&UnlockManager::StoryFragList, 5, 1, {238, kNoScene}, 39},
    {&UnlockManager::StoryFragList, 6, 1, {241, kNoScene}, kNoAchievement},
    {&UnlockManager::StoryFragList, 7, 1, {243, kNoScene}, kNoAchievement},
    {&UnlockManager::StoryFragList, 8, 1, {246, kNoScene}, 40},
    {&UnlockManager::StoryFragList, 9, 1, {248, kNoScene}, kNoAchievement},
    {&UnlockManager::StoryFragList, 10, 1, {251, kNoScene}, kNoAchievement},
    {&UnlockManager::StoryFragList, 11, 1, {257, kNoScene}, kNoAchievement},
    {&UnlockManager::StoryFragList, 12, 1, {259, kNoScene}, 41},
    {&UnlockManager::StoryFragList, 13, 1, {261, kNoScene}, kNoAchievement},
    {&UnlockManager::StoryFragList, 14, 1, {263, kNoScene}, kNoAchievement},
    {&UnlockManager::StoryFragList, 15, 1, {265, kNoScene}, kNoAchievement},
    {&UnlockManager::StoryFragList, 16, 1, {267, kNoScene}, 42},
    {&UnlockManager::StoryFragList, 17, 1, {269, kNoScene}, kNoAchievement},
    {&UnlockManager::StoryFragList, 18, 1, {271, kNoScene}, kNoAchievement},
    {&UnlockManager::StoryFragList, 19, 1, {273, kNoScene}, 43},
    {&UnlockManager::StoryFragList, 20, 1, {275, kNoScene}, kNoAchievement},
    {&UnlockManager::ScenarioFragList, 98, 1, {277, kNoScene}, kNoAchievement},
};

bool isBossRush() {
    return InGameDataManager::Required().gamemode == InGameDataManager::GameMode::BossRush;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Built under the kept hub, so it shows over the title.
void ShowWindow(engine::Behaviour* window) {
    if (window) {
        window->gameObject().SetActive(true);
    }
}

void ShowResultOfSavedRun() {
    MainUI_Root& hub = MainUI_Root::Required();
    if (isBossRush()) {
        ShowWindow(hub.bossrushscoreresultwindow_p());
    } else {
        ShowWindow(hub.resultwindow_p());
    }
}

}  // namespace

void TitleUI_First::Start() {
    BarSetUp();
    PlayTitleMusic();
    const bool isRunSaved = InGameDataManager::Required().isResumeDataActive;
    Show(ResumeDeleteButton, isRunSaved && !GameSetting::Required().isResultWaiting);
    PlayFab_Manager::Required().GetDataStart();
}

// The options keep track ids of tracks the music box does not have yet; such an id plays nothing.
void TitleUI_First::PlayTitleMusic() {
    const int track = ConfigHolder::Required().TitleBgmID;
    if (track < 0 || track >= static_cast<int>(MusicBoxWindow::ClipNameList.size())) {
        engine::Log::Warning("Title: no music track " + std::to_string(track));
        return;
    }
    const auto& [intro, loop] = MusicBoxWindow::ClipNameList[static_cast<size_t>(track)];
    BGMPool::Required().BGMStart(std::string(loop), 0, false, 0.0f, std::string(intro), true,
                                 EnemyBase::BossType::None);
}

void TitleUI_First::StartButtonPush() {
    if (isTitleButtonPush) {
        return;
    }
    AchieveManager::Achieve_Get(kFirstStartAchievement);
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kPressSoundPreset);
    }
    PlayFab_Manager::Required().RankingActiveCheck();
    if (InGameDataManager::Required().isResumeDataActive) {
        ContinueSavedRun();
    } else {
        OpenMenu();
    }
}

void TitleUI_First::ContinueSavedRun() {
    const GameSetting& progress = GameSetting::Required();
    if (progress.isResultWaiting) {
        ShowResultOfSavedRun();
        return;
    }
    if (!progress.isContinueWaiting) {
        TitleButtonElase();
        StartCoroutine(ResumeDataLoad());
        return;
    }
    // A boss rush out of continues can only end: its run result takes the continue's place.
    if (isBossRush() && InGameDataManager::Required().ContinueRimit_Rire < 1) {
        ShowWindow(MainUI_Root::Required().resultwindow_p());
        return;
    }
    TitleButtonElase();
    SceneChanger::Required().ResumeGameStart(true);
}

engine::Routine TitleUI_First::ResumeDataLoad() {
    if (isBossRush()) {
        SceneChanger::Required().BossRushStart(GameSetting::Required().ExtraContents_SelectID, true);
    } else {
        SceneChanger::Required().ResumeGameStart(false);
    }
    co_return;
}

void TitleUI_First::OpenMenu() {
    TitleButtonElase();
    Show(TitleUI_Obj, true);
    GameSetting::Required().ExtraContents_SelectID = BossRushScoreResultWindow::kNoContent;
    if (EntryOr(UnlockManager::Required().TutorialFragList, kCompanionTutorial) == 1) {
        PlayFab_Manager::Required().LoginBonusCheck(false);
    }
    RetryBossRushUploads();
    NobelEventAddCheck();
    PresetNextTimeAxis();
}

// The score goes before the record, as a new best sends them.
void TitleUI_First::RetryBossRushUploads() {
    PlayFab_Manager& online = PlayFab_Manager::Required();
    if (!online.isRankingActive) {
        return;
    }
    const GameSetting& progress = GameSetting::Required();
    if (progress.isBossRushScoreUpdateWaiting) {
        online.BossRushRanking_Update(progress.BR_HighScore);
    }
    if (progress.isBossRushRecordUpdateWaiting) {
        online.SendBossRushItemData();
    }
}

// As the time box's auto button sets it, without its effects and without saving.
void TitleUI_First::PresetNextTimeAxis() {
    if (!ConfigHolder::Required().isTimeAxisAutoSet) {
        return;
    }
    const int seed = GameSettingWindow::GetNextTimeAxis(GameSettingWindow::GetNextType::Seed);
    if (seed == GameSettingWindow::kNoTimeAxis) {
        return;
    }
    GameSetting& progress = GameSetting::Required();
    progress.isManualSeed = true;
    progress.CausalityLv = GameSettingWindow::GetNextTimeAxis(GameSettingWindow::GetNextType::Causality);
    progress.ManualSeed = seed;
}

void TitleUI_First::NobelEventAddCheck() {
    UnlockManager& unlocks = UnlockManager::Required();
    MainUI_Root& hub = MainUI_Root::Required();
    for (const UnlockedScenes& row : kUnlockedScenes) {
        if (EntryOr(unlocks.*row.list, row.entry) != row.value) {
            continue;
        }
        for (int scene : row.scenes) {
            if (scene != kNoScene) {
                hub.WaitNobelAdd(scene);
            }
        }
        if (row.achievement != kNoAchievement) {
            AchieveManager::Achieve_Get(row.achievement);
        }
    }
}

void TitleUI_First::TitleButtonElase() {
    isTitleButtonPush = true;
    if (Anim) {
        Anim->Play(kWindowCloseState);
    }
    SetWindowInteractive(canvasgroup.get(), false);
}

// The run's result pays out over the menu; until then a restart shows the result first.
void TitleUI_First::ResumeDelete() {
    if (isTitleButtonPush) {
        return;
    }
    GameSetting& progress = GameSetting::Required();
    progress.isResultWaiting = true;
    progress.DataSave();
    ShowResultOfSavedRun();
    Show(TitleUI_Obj, true);
    TitleButtonElase();
}

void TitleUI_First::BarSetUp() {
    const GameSetting& progress = GameSetting::Required();
    const bool isLifeRecorded = progress.Rire_ExtraLifeCount != 0 || progress.Rire_LifePer != 0.0f;
    if (isLifeRecorded) {
        if (TitleBarRect) {
            TitleBarRect->SetSize({progress.Rire_LifePer * kFullBarWidth, kBarHeight});
        }
        ShowMarks(progress.Rire_ExtraLifeCount);
    } else {
        ShowMarks(kUnrecordedMarks);
    }
    const bool isRireDefeated = EntryOr(UnlockManager::Required().StoryFragList, kRireDefeatedFlag) == 1;
    if (isRireDefeated && (!isLifeRecorded || progress.isRireWinBonus)) {
        ShowMarks(0);
        if (TitleBarRect) {
            TitleBarRect->gameObject().SetActive(false);
        }
    }
}

void TitleUI_First::ShowMarks(int count) {
    for (size_t mark = 0; mark < TitleSubBar_Obj.size(); ++mark) {
        Show(TitleSubBar_Obj[mark], static_cast<int>(mark) < count);
    }
}

}  // namespace game

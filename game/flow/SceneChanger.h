// The one component through which the game changes scenes and starts, resumes and ends runs, the
// prologue and the boss rush. Each sequence is a routine of the scene changer, which is kept across
// scene loads, so a sequence goes on through the load it starts. A sequence started while another
// runs is refused with a log line: two sequences would fight over the fade and the pending load.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "game/core/MapMaker.h"

namespace game {

class SceneChanger : public engine::Behaviour, public engine::Singleton<SceneChanger> {
public:
    static inline const std::string kTitleScene = "TitleScene";
    static inline const std::string kMainScene = "MainScene";
    static inline const std::string kEndRollScene = "EndRoll";
    static inline const std::string kEndRollAfterScene = "EndRollAfter";
    // A held load reports this progress and no more; a covered change waits for it and this cover.
    static constexpr float kLoadHeldProgress = 0.9f;
    static constexpr float kCoveredFadeParam = 0.95f;

    // Story runs (SceneChanger_RunStart.cpp).
    void NewGameStart();
    void ResumeGameStart(bool SetIsContinueWaiting);
    // The current area's music at once.
    void BGM_Start();

    // The boss rush (SceneChanger_BossRush.cpp).
    void BossRushStart(int SetContentsID, bool isResume);
    void BossRush_NextStage();
    void BossRushItem_SetUp();
    void GunChangeReload();

    // The prologue (SceneChanger_Prologue.cpp).
    void PrologueLoadStart();
    void TimeWarpToMainScene();
    void GetPrologueItem();
    void GetTutorialWeapon(int SetRedGun, int SetBlueGun);

    // Leaving runs and the end rolls (SceneChanger_Return.cpp and SceneChanger.cpp).
    void GameOverResult();
    void SceneChange(std::string SetSceneName, float FadeStartSpeed, float FadeEndSpeed);

    // True while a scene sequence runs; a second one is refused meanwhile.
    bool isSequenceRunning() const { return sequenceRunning; }

protected:
    void Awake() override;

private:
    // Shared steps (SceneChanger.cpp).
    // Starts `sequence` unless one runs; `what` names it in the refusal's log line.
    bool StartSequence(engine::Routine sequence, const char* what);
    engine::Routine RunSequence(engine::Routine sequence);
    // Covers, switches control off, fades the music out and loads `sceneName` with its activation
    // held until the load reaches 0.9 and the fade 0.95; then allows it and waits one frame.
    engine::Routine CoveredSceneLoad(std::string sceneName, float fadeStartSpeed);
    // The first frame of a covered load: cover, control off, music out, the load begun and held.
    std::shared_ptr<engine::AsyncOperation> BeginCoveredLoad(const std::string& sceneName,
                                                             float fadeStartSpeed);
    // Checks in the frame it is called and then once a frame.
    engine::Routine WaitForLoadAndCover(std::shared_ptr<engine::AsyncOperation> load);
    // Heroine first, then (when asked) the companion, tested once a frame.
    engine::Routine WaitForRunScene(bool waitForCompanion);
    void MapWindowLock();
    engine::Routine ClearRoom();
    void PlaceHeroineAtStartPoint();
    static std::vector<engine::Vector2> MarkerPositions(MapMaker::MakerType type);
    engine::Routine GenericSceneChange(std::string SetSceneName, float FadeStartSpeed, float FadeEndSpeed);
    // The run scene's first frame starts the prologue step that is due.
    void OnSceneActivated(const std::string& sceneName);

    // SceneChanger_RunStart.cpp
    engine::Routine GameStart(bool isNewGame, bool SetIsContinueWaiting);
    engine::Routine InstantiateFirstMap();

    // SceneChanger_BossRush.cpp
    engine::Routine SceneChange_BossRush(int SetContentsID, bool isResume);
    engine::Routine BossRushMap_SetUp(bool isBossPop);
    engine::Routine BossRushNextStage();

    // SceneChanger_Prologue.cpp
    engine::Routine PrologueLoading();
    engine::Routine TimeWarp();

    // SceneChanger_Return.cpp
    engine::Routine ReturnToTitle();
    static void RemoveRunWindows();
    static void OpenPendingResult();

    struct SequenceFlag;
    bool sequenceRunning = false;
};

}  // namespace game

// The event driver of the run scene: the boss scenes by stage, event type and story phase, the boss
// results, the area change, the return to the result, the prologue alarm and the story phase rule.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace game {

class EnemyBase;

class EventManager : public engine::Behaviour, public engine::Singleton<EventManager> {
public:
    // Event codes that scenario commands send back.
    static constexpr int kNoEvent = 999;
    static constexpr int kBossBattleStart = 998;
    static constexpr int kBossDestroy = 997;
    // Boss event types as the enemy core sends them.
    static constexpr int kBossPlaced = 0;
    static constexpr int kBossLifeZero = 1;
    static constexpr int kBossDestroyed = 2;
    static constexpr int kSecondFormLifeZero = 999;

    // Never cleared here: a destroyed boss leaves a reference that reads as missing.
    engine::Ref<EnemyBase> EventTargetEnemy;

    // What the choice of a boss scene reads of the run, the records and the companion.
    struct BossEventState {
        int BossResumeID = 0;
        int StoryFragID = 0;
        int StartTubeCount = 3;
        int AreaListCount = 0;
        int AreaCount = 1;
        int TimeTubeMax = 3;
        bool isTimeBoxGet = false;
        bool isZorizaActive = false;
    };
    struct BossScene {
        int ScenarioID = 0;
        bool isForseEvent = false;
        bool operator==(const BossScene&) const = default;
    };

    // ForceEventStart is accepted for its callers; the rules alone decide whether a scene is forced.
    void BossEventStart(int SetBossID, int SetEventType, bool ForceEventStart);
    static std::optional<BossScene> ChooseBossScene(int SetBossID, int SetEventType,
                                                    const BossEventState& state);
    static BossEventState CurrentBossEventState();

    void EventStart(int SetEventID);
    void BossResultPop();
    void BossRushEnd();
    void ToNextStage();
    void ReturnToResult();
    void Prologue_Emargency();
    // The story phase of a new run, from the tube count the previous set-up stored; the first rule of
    // five and of six tubes also fixes the difficulty.
    static int GetMainStoryPhaseID();
    static int GetStageID();
    engine::Routine WaitTime(float SetTime);

protected:
    void Awake() override;

private:
    engine::Routine BossResultRoutine();
    engine::Routine BossRushEndRoutine();
    engine::Routine NextStageRoutine();
    engine::Routine ReturnToResultRoutine();
    engine::Routine EmergencyRoutine();
    engine::Routine WaitForCover(float SetFadeParam);
};

}  // namespace game

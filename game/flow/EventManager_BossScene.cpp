// Which boss scene opens, tried rule by rule; the first rule that applies decides.
#include <optional>

#include "engine/core/GameObject.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/flow/EventManager.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {

namespace {

using BossScene = EventManager::BossScene;
using State = EventManager::BossEventState;

constexpr int kPrideBroughtBack = 3;
constexpr int kLastSinStage = 5;
constexpr int kPrideStage = 6;
constexpr int kRireStage = 7;
constexpr int kPhaseWithOwnBossScenes = 11;

// The second member reaches ScenarioWindowOpen as its last argument when BossEventStart opens the
// scene; Forced differs from this helper in that flag alone.
BossScene Scene(int id) {
    return {id, false};
}
BossScene Forced(int id) {
    return {id, true};
}

// The short three-area run of a save with five or more tubes ends at its third boss.
bool EndsShortRun(int stage, int type, const State& state) {
    // AreaCount must be exactly 3, and both Pride's and Rire's stages are left out by the upper
    // bound. TimeTubeMax comes from the lasting progress, not from the tubes this run started
    // with.
    return type == EventManager::kBossDestroyed && stage <= kLastSinStage && state.TimeTubeMax >= 5 &&
           state.AreaListCount <= 3 && state.AreaCount == 3;
}

// The scene columns start 3 apart: other tube counts, then 5 tubes, then 6 to 8.
int TubeColumnOffset(int tubes) {
    if (tubes == 5) {
        return 3;
    }
    return tubes >= 6 && tubes <= 8 ? 6 : 0;
}

// An empty result means the ordinary column applies. Only a destroyed boss has special scenes:
// stage 2 with the time box gives 202 in phase 4 and 201 in other phases, and stage 5 in phase 7
// gives 204.
std::optional<BossScene> SinBossSpecial(int stage, int type, const State& state) {
    if (type != EventManager::kBossDestroyed) {
        return std::nullopt;
    }
    if (stage == 2 && state.isTimeBoxGet) {
        return Forced(state.StoryFragID == 4 ? 202 : 201);
    }
    if (stage == 5 && state.StoryFragID == 7) {
        return Forced(204);
    }
    return std::nullopt;
}

// Each stage owns a block of ten. Stage 2 with 6 tubes and type 1 gives (2 + 1) * 10 + 6 + 1 = 37.
// Columns are 3 wide, so a type of 3 in one column would land on the first scene of the next.
BossScene SinBossScene(int stage, int type, const State& state) {
    const int offset = TubeColumnOffset(state.StartTubeCount);
    // Offset 0 stands for every count outside 5 to 8, so runs started with 5 to 8 tubes skip the
    // special scenes.
    if (offset == 0) {
        if (std::optional<BossScene> special = SinBossSpecial(stage, type, state)) {
            return *special;
        }
    }
    return Scene((stage + 1) * 10 + offset + type);
}

// One phase's run of scenes for Pride. The bases lie 3 apart, so types 0 to 2 stay inside their
// row: phase 10 with type 1 gives 75 + 1 = 76.
struct PrideRow {
    int base;
    int secondFormScene;  // 0: the second form's life-zero takes base + type like any other event
};

// Phases from 21 up share the last row. A phase without a row gives an empty result, which travels
// through ChooseBossScene to BossEventStart, where no window opens.
std::optional<PrideRow> PrideRowOfPhase(int phase) {
    if (phase >= 21) {
        return PrideRow{87, 102};
    }
    switch (phase) {
        case 4:
            return PrideRow{69, 0};
        case 7:
            return PrideRow{72, 0};
        case 10:
            return PrideRow{75, 0};
        case 14:
            return PrideRow{78, 0};
        case 15:
            return PrideRow{81, 100};
        case 18:
            return PrideRow{84, 101};
        default:
            return std::nullopt;
    }
}

std::optional<BossScene> PrideScene(int type, int phase) {
    std::optional<PrideRow> row = PrideRowOfPhase(phase);
    if (!row) {
        return std::nullopt;
    }
    // The second form has its own scene from phase 15 on: phase 15 gives 100, while phase 4 keeps
    // 69 + type.
    if (type == EventManager::kSecondFormLifeZero && row->secondFormScene != 0) {
        return Scene(row->secondFormScene);
    }
    return Scene(row->base + type);
}

}  // namespace

// Works from its arguments alone, so a choice can be traced from a BossEventState without a
// running game. The order of the tests is part of the rules: moving one changes which scene wins
// when several apply.
std::optional<BossScene> EventManager::ChooseBossScene(int SetBossID, int SetEventType, const State& state) {
    const int type = SetEventType;
    // Wins over stage, type and phase alike.
    if (state.BossResumeID == kPrideBroughtBack) {
        return Scene(206);
    }
    if (EndsShortRun(SetBossID, type, state)) {
        return Forced(state.isZorizaActive ? 200 : 205);
    }
    // The stage is not looked at here: type 1 gives 254 for any boss. Because this stands before
    // the range test, it also answers for IDs outside 0 to 7.
    if (state.StoryFragID == kPhaseWithOwnBossScenes) {
        return Scene(253 + type);
    }
    // From here on the stage is 0 to 7, which is why the last return can take what remains as
    // Rire's stage.
    if (SetBossID < 0 || SetBossID > kRireStage) {
        return std::nullopt;
    }
    if (SetBossID <= kLastSinStage) {
        return SinBossScene(SetBossID, type, state);
    }
    if (SetBossID == kPrideStage) {
        return PrideScene(type, state.StoryFragID);
    }
    // Type 1 gives 98; the second form's life-zero leaves the row for 110 and is forced.
    return type == kSecondFormLifeZero ? Forced(110) : Scene(97 + type);
}

EventManager::BossEventState EventManager::CurrentBossEventState() {
    const InGameDataManager& record = InGameDataManager::Required();
    const GameSetting& progress = GameSetting::Required();
    const PlayerBase* heroine = PlayerBase::Instance.get();
    // Without a heroine or a companion object isZorizaActive is false, and the end of a short run
    // then opens 205 instead of 200.
    const engine::GameObject* companion = heroine ? heroine->ZorizaObj.get() : nullptr;
    return {.BossResumeID = record.BossResumeID,
            .StoryFragID = record.StoryFragID,
            .StartTubeCount = record.StartTubeCount,
            .AreaListCount = static_cast<int>(record.AreaID_List.size()),
            .AreaCount = record.AreaCount,
            .TimeTubeMax = progress.GetTimeTubeMax(),
            .isTimeBoxGet = progress.isTimeBoxGet,
            .isZorizaActive = companion && companion->activeSelf()};
}

// The state is gathered anew for each event, so changes to the records between two events of one
// fight count.
void EventManager::BossEventStart(int SetBossID, int SetEventType, [[maybe_unused]] bool ForceEventStart) {
    std::optional<BossScene> scene = ChooseBossScene(SetBossID, SetEventType, CurrentBossEventState());
    if (scene) {
        MainUI_Root::Required().ScenarioWindowOpen(scene->ScenarioID, true, scene->isForseEvent);
    }
}

}  // namespace game

// Steps are tried in story order and never skipped, so an earlier open step hides every later one;
// a closing flag counts as unset only at 0, the value the story leaves before it reaches that step.
#include "game/ui/progression/GameSettingWindow.h"

#include <array>
#include <cstddef>
#include <vector>

#include "game/core/GameSetting.h"
#include "game/core/RecordLists.h"
#include "game/core/UnlockManager.h"

namespace game {
namespace {

struct TimeAxisStep {
    int openFlag;
    int closeFlag;
    int seedEntry;  // in GameSetting::EventSeedList
    int causality;
};

constexpr std::array<TimeAxisStep, 6> kTimeAxisSteps = {{
    {3, 4, 0, 1},
    {6, 7, 1, 2},
    {9, 10, 2, 3},
    {13, 14, 3, 4},
    {17, 18, 4, 6},
    {20, 21, 5, 7},
}};

const TimeAxisStep* OpenStep() {
    const std::vector<int>& flags = UnlockManager::Required().StoryFragList;
    for (const TimeAxisStep& step : kTimeAxisSteps) {
        if (EntryOr(flags, step.openFlag) == 1 && EntryOr(flags, step.closeFlag) == 0) {
            return &step;
        }
    }
    return nullptr;
}

}  // namespace

int GameSettingWindow::GetNextTimeAxis(GetNextType SetType) {
    const TimeAxisStep* step = OpenStep();
    if (!step) {
        return kNoTimeAxis;
    }
    switch (SetType) {
        case GetNextType::Seed:
            return EntryOr(GameSetting::Required().EventSeedList, step->seedEntry, kNoTimeAxis);
        case GetNextType::Causality:
            return step->causality;
    }
    return kNoTimeAxis;
}

}  // namespace game

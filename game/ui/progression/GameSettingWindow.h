// The time box window. So far only the next time axis: the seed and difficulty with which a new story
// run reaches the next hidden story step, which the title also presets for the next run.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class GameSettingWindow : public engine::Behaviour {
public:
    enum class GetNextType { Seed = 0, Causality = 1 };

    // No open time axis, and the answer to a type it does not know.
    static constexpr int kNoTimeAxis = 999999999;

    // The first step whose opening story flag is set while its closing flag is still 0.
    static int GetNextTimeAxis(GetNextType SetType);
};

}  // namespace game

// The end roll: the credits roll in time with the ending music, so the roll's progress is the music's
// own playback position, never a timer of its own. When the music ends, a run that carried more than
// three over-clock cores goes on to the epilogue scene, any other (and the epilogue's own roll) to the run
// result.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace game {

class EndRoll_Root : public engine::Behaviour {
public:
    static constexpr std::string_view kEndRollMusic = "27_StayNight_MainLoop";
    static constexpr int kMusicChannel = 0;
    // More over-clock cores than this lead to the epilogue.
    static constexpr int kEpilogueCoreCount = 3;
    static constexpr float kCoverSpeed = 0.1f;
    static constexpr float kUncoverSpeed = 0.5f;

    // 0 at the start of the music, 1 at its end.
    float RollProgress = 0.0f;
    SELKA_FIELDS(RollProgress)

    // The root of the "EndRoll" and "EndRollAfter" scenes; called by their scene builders.
    static EndRoll_Root* CreateInScene();

    engine::Routine StartEndRoll();
    // After the roll: the epilogue or the run result.
    void EndRollFinish();

protected:
    void Start() override;

private:
    bool isMusicPlaying() const;
    void UpdateRollProgress();
};

}  // namespace game

// The music box window. So far only the switch the music player clears at every start: while it is
// set, the window names the track a story event started instead of the chosen title track.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"

namespace game {
namespace detail {

inline bool& MusicBoxHideText() {
    static engine::ProcessLocal<bool> hidden(engine::ProcessState::Lifetime::Runtime);
    return hidden.Get();
}

}  // namespace detail

class MusicBoxWindow : public engine::Behaviour {
public:
    // Its writers use it directly, so it takes its place in the process state as the program starts.
    static inline bool& HideText = detail::MusicBoxHideText();
};

}  // namespace game

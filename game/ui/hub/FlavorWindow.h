// The shared item detail pop-up. So far only its tip lines, which the text service fills while it
// expands a description; callers empty the list before they build the next description.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"

namespace game {
namespace detail {

// The tips that one run's descriptions left are not the next run's.
inline std::vector<std::string>& FlavorTips() {
    static engine::ProcessLocal<std::vector<std::string>> tips(engine::ProcessState::Lifetime::Runtime);
    return tips.Get();
}

}  // namespace detail

class FlavorWindow : public engine::Behaviour {
public:
    // The tip lines of the next opening, one tip slot each. Its writers use it directly, so it takes
    // its place in the process state as the program starts rather than on a first call.
    static inline std::vector<std::string>& TipsList = detail::FlavorTips();
};

}  // namespace game

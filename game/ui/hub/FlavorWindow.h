// The shared item detail pop-up. So far only its tip lines, which the text service fills while it
// expands a description; callers empty the list before they build the next description.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class FlavorWindow : public engine::Behaviour {
public:
    // The tip lines of the next opening, one tip slot each.
    static inline std::vector<std::string> TipsList;
};

}  // namespace game

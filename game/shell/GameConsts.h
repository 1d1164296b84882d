// The command codes that the platform bridge's broadcast sends to the publisher's utility class.
#pragma once

namespace game {

struct GameConsts {
    static constexpr int OpenCadpa = 1001;  // shows the platform's age-rating notice
};

}  // namespace game

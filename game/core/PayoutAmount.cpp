// The comparison is made in double, where the int maximum is exact: in float it rounds up past itself.
#include "game/core/PayoutAmount.h"

#include <cmath>
#include <limits>

namespace game {

int PayoutAmount(double reward) {
    constexpr double kLargest = std::numeric_limits<int>::max();
    if (!(reward > 0.0)) {
        return 0;
    }
    return reward >= kLargest ? std::numeric_limits<int>::max() : static_cast<int>(std::floor(reward));
}

}  // namespace game

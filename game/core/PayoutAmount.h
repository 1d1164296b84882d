// The whole amount a payout pays from the reward it computed: rounded down, never below 0 and never
// past what an int holds, so that a count read from a save, however large or negative, converts
// safely; the currency adders then apply each currency's cap.
#pragma once

namespace game {

// NaN pays nothing.
int PayoutAmount(double reward);

}  // namespace game

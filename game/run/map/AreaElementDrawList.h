// The bag an area element is drawn from: each element id repeated by its stage weight, in ascending id
// order, so that one uniform index picks an element with the chance weight / row total.
#pragma once

#include <vector>

namespace game {

// Empty, after a log line, for a stage without a weight row.
std::vector<int> AreaElementDrawList(int SetStageID);

}  // namespace game

// The order of the bag is part of the seeded run: the same map-stream draw must give the same element.
#include "game/run/map/AreaElementDrawList.h"

#include <string>

#include "engine/core/Log.h"
#include "game/run/map/MapWindow.h"

namespace game {

std::vector<int> AreaElementDrawList(int SetStageID) {
    if (SetStageID < 0 || SetStageID >= MapWindow::kStageElementRows) {
        engine::Log::Warning("MapWindow: no area element weights for stage " + std::to_string(SetStageID));
        return {};
    }
    std::vector<int> bag;
    const auto& weights = MapWindow::StageElementList[static_cast<size_t>(SetStageID)];
    for (int element = 0; element < MapWindow::kAreaElementCount; ++element) {
        bag.insert(bag.end(), static_cast<size_t>(weights[static_cast<size_t>(element)]), element);
    }
    return bag;
}

}  // namespace game

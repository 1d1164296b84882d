#include "engine/core/GameObject.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/WorkBenchWindow.h"

namespace game {

void BuildWorkBenchWindow(engine::GameObject& root) {
    using namespace access_window_parts;
    auto* window = AddWindow<WorkBenchWindow>(root);
    window->UseCountText = AddUseCount(root);
    window->TokenCounter = AddTokenCounter(root);
}

}  // namespace game

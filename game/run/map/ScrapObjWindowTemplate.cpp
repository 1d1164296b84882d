#include "engine/core/GameObject.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/ScrapObjWindow.h"

namespace game {

void BuildScrapObjWindow(engine::GameObject& root) {
    using namespace access_window_parts;
    auto* window = AddWindow<ScrapObjWindow>(root);
    AddButton(root, "GetButton", window, &ScrapObjWindow::GetButtonPush, "Take", 0.0f);
}

}  // namespace game

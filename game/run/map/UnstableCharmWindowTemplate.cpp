#include "engine/core/GameObject.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/UnstableCharmWindow.h"

namespace game {

void BuildUnstableCharmWindow(engine::GameObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<UnstableCharmWindow>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
}

}  // namespace game

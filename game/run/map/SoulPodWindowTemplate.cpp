#include "engine/core/GameObject.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/SoulPodWindow.h"

namespace game {

void BuildSoulPodWindow(engine::GameObject& root) {
    using namespace access_window_parts;
    root.SetActive(false);
    auto* window = root.AddComponent<SoulPodWindow>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable");
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
    ModalBackdrop(root);
    AddButton(root, "StatusButton", window, &SoulPodWindow::StatusButtonPush, "Status", -600.0f);
}

}  // namespace game

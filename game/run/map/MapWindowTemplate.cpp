// Both windows animate in unscaled time, since time stands still around rooms, and hide themselves at
// the end of their close animation. The map and the encounter window start hidden: the hub shows them.
#include "game/run/map/MapWindowTemplate.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/run/map/EncountWindow.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/UI_Pool.h"
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

// The encounter pause dims the room without taking its touches.
constexpr engine::Color kEncountDimColor{0.0f, 0.0f, 0.0f, 0.35f};

void AddSelfHidingAnimator(engine::GameObject& root) {
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
}

void BuildMapWindow(engine::GameObject& root) {
    root.SetActive(false);
    Stretch(root);
    auto* window = root.AddComponent<MapWindow>();
    window->MainCanvasGroup = root.AddComponent<engine::CanvasGroup>();
    window->MainAnim = AddWindowAnimator(root, "ObjectDisable");
    AddSelfHidingAnimator(root);
}

void BuildEncountWindow(engine::GameObject& root) {
    root.SetActive(false);
    Stretch(root);
    BarFill(*root.AddComponent<engine::Image>(), kEncountDimColor);
    auto* window = root.AddComponent<EncountWindow>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->MainAnim = AddWindowAnimator(root, "ObjectDisable");
    AddSelfHidingAnimator(root);
    window->uiPool = AddChildWith<UI_Pool>(root, "UI_Pool");
}

}  // namespace

void RegisterMapWindowTemplate() {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "MapWindow",
                                        {"MapWindow", BuildMapWindow});
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "EncountWindow",
                                        {"EncountWindow", BuildEncountWindow});
}

}  // namespace game

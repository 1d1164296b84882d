#include "game/ui/hub/LoginBonusWindowTemplate.h"

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hub/LoginBonusItemButton.h"
#include "game/ui/hub/LoginBonusWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr float kAnimationSeconds = 0.25f;

void BuildDayBonusIcon(engine::GameObject& root) {
    root.AddComponent<engine::Image>();
    auto* button = root.AddComponent<LoginBonusItemButton>();
    root.AddComponent<engine::Button>()->onClick.AddListener(button, &LoginBonusItemButton::ButtonPush);
    button->ItemIconImage = AddChildWith<engine::Image>(root, "ItemIconImage");
    button->ItemCountText = AddChildWith<engine::Text>(root, "ItemCountText");
}

// The window's own open and close states; the close state's end destroys the window, so it exists
// exactly while it shows.
std::vector<engine::AnimatorState> OpenAndCloseStates() {
    return {{std::string(LoginBonusWindow::kOpenState), kAnimationSeconds, false, 60.0f, {}},
            {std::string(LoginBonusWindow::kCloseState),
             kAnimationSeconds,
             false,
             60.0f,
             {{1.0f, "ObjectDisable", {}}}}};
}

void BuildLoginBonusWindow(engine::GameObject& root) {
    auto* window = root.AddComponent<LoginBonusWindow>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable", OpenAndCloseStates());
    auto* disabler = root.AddComponent<WindowAnimDisabler>();
    disabler->TargetObj = &root;
    disabler->closetype = WindowAnimDisabler::CloseType::Destroy;
    window->DayCountText = AddChildWith<engine::Text>(root, "DayCountText");
    window->ItemIconRoot = engine::GameObject::Create("ItemIconRoot", &root);
    window->DayBonusIcon =
        std::make_shared<const engine::Template>(engine::Template{"DayBonusIcon", BuildDayBonusIcon});
    engine::GameObject* confirm = engine::GameObject::Create("GetButton", &root);
    confirm->AddComponent<engine::Image>();
    confirm->AddComponent<engine::Button>()->onClick.AddListener(window, &LoginBonusWindow::GetButtonPush);
}

}  // namespace

void RegisterLoginBonusWindowTemplate() {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "LoginBonusWindow",
                                        {"LoginBonusWindow", BuildLoginBonusWindow});
}

}  // namespace game

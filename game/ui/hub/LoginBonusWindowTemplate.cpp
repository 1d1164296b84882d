/*
 * Builds the login bonus window in code and registers it as a template under the hub's window
 * folder. The builder creates the parts and stores them in the window's fields, which
 * LoginBonusWindow later fills and animates. The day icons are not built with the window: it
 * carries a template for them, which is instantiated under ItemIconRoot when the window is filled.
 * Closing runs from the confirm button through the close state to the component that removes the
 * window.
 */
#include "game/ui/hub/LoginBonusWindowTemplate.h"

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hub/LoginBonusItemButton.h"
#include "game/ui/hub/LoginBonusWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr float kAnimationSeconds = 0.25f;

constexpr engine::Vector2 kDayIconSize{220.0f, 260.0f};
constexpr engine::Vector2 kDayIconSpacing{24.0f, 24.0f};

void BuildDayBonusIcon(engine::GameObject& root) {
    PanelBackground(root);
    auto* button = root.AddComponent<LoginBonusItemButton>();
    // The listener is bound to the component itself, so the component has to be added before the
    // button is wired.
    root.AddComponent<engine::Button>()->onClick.AddListener(button, &LoginBonusItemButton::ButtonPush);
    button->ItemIconImage = AddChildWith<engine::Image>(root, "ItemIconImage");
    PlaceAt(button->ItemIconImage->gameObject(), kTop, {0.0f, -90.0f}, {140.0f, 140.0f});
    // The picture lies over the button's face; taking no raycasts, it leaves the tap to the button
    // on the root.
    button->ItemIconImage->raycastTarget = false;
    button->ItemCountText = AddChildWith<engine::Text>(root, "ItemCountText");
    // Anchored from the left to the right end of the bottom edge, so a width of 0 here means as
    // wide as the icon.
    Place(button->ItemCountText->gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 45.0f}, {0.0f, 70.0f});
    BodyText(*button->ItemCountText, kBodyFontSize, engine::TextAlignment::MiddleCenter);
}

// The rewards of the days shown fill a row of cells in the middle of the window, exactly as wide as
// they are so that they stand centred.
void PlaceIconRoot(engine::GameObject& iconRoot) {
    constexpr int kDays = LoginBonusWindow::kDaysShown;
    // Three icons and the two gaps between them: 3 * 220 + 2 * 24 = 708. A change to kDaysShown or
    // to the cell size carries through to the row.
    constexpr float kRowWidth = kDays * kDayIconSize.x + (kDays - 1) * kDayIconSpacing.x;
    PlaceAt(iconRoot, kCenter, {0.0f, 80.0f}, {kRowWidth, 820.0f});
    auto* grid = iconRoot.AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kDayIconSize;
    grid->spacing = kDayIconSpacing;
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
    // The target is the root, so the title, icons and confirm button all go with the window when
    // the close state ends.
    disabler->TargetObj = &root;
    disabler->closetype = WindowAnimDisabler::CloseType::Destroy;
    ModalBackdrop(root);
    window->DayCountText = AddChildWith<engine::Text>(root, "DayCountText");
    PlaceAt(window->DayCountText->gameObject(), kTop, {0.0f, -380.0f}, {800.0f, 160.0f});
    TitleText(*window->DayCountText);
    window->ItemIconRoot = engine::GameObject::Create("ItemIconRoot", &root);
    PlaceIconRoot(*window->ItemIconRoot);
    // Kept as a template because LoginBonusWindow makes one icon per day shown, each with its own
    // kind and amount.
    window->DayBonusIcon =
        std::make_shared<const engine::Template>(engine::Template{"DayBonusIcon", BuildDayBonusIcon});
    engine::GameObject* confirm = engine::GameObject::Create("GetButton", &root);
    PlaceAt(*confirm, kBottom, {0.0f, 360.0f}, {640.0f, 170.0f});
    ButtonFace(*confirm, "Receive", kAccentButtonColor);
    // The button only closes the window, since the bonus is paid when the window is filled.
    confirm->AddComponent<engine::Button>()->onClick.AddListener(window, &LoginBonusWindow::GetButtonPush);
}

}  // namespace

void RegisterLoginBonusWindowTemplate() {
    // The key is the folder joined to the window's name, so whatever loads the window has to ask
    // for that same string.
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "LoginBonusWindow",
                                        {"LoginBonusWindow", BuildLoginBonusWindow});
}

}  // namespace game

/*
 * Builds the tutorial list window and the button it repeats for each page, and registers the
 * window under the hub's window folder. BuildTutorialListWindow creates the components and hands
 * the window its references, among them a template that wraps BuildListButton. The window's Awake
 * later instantiates that template under the scroll content. A list button is therefore wired in
 * two stages: its own press handler here, its page and owner in ButtonParamSet.
 */
#include "game/ui/hub/TutorialListWindowTemplate.h"

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/TutorialListWindow.h"
#include "game/ui/hub/TutorialList_Button.h"
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr float kListButtonHeight = 120.0f;

void BuildListButton(engine::GameObject& root) {
    // The zero width is left for the content's layout group to set, as it controls child width;
    // the height stays at 120.
    engine::RectTransform::Of(root).SetSizeDelta({0.0f, kListButtonHeight});
    ButtonFace(root, "");
    auto* button = root.AddComponent<TutorialList_Button>();
    // The press goes to the button's own component, because the window it belongs to is not known
    // until ButtonParamSet.
    root.AddComponent<engine::Button>()->onClick.AddListener(button, &TutorialList_Button::ButtonPush);
    button->TitleText = AddChildWith<engine::Text>(root, "TitleText");
    Stretch(button->TitleText->gameObject(), {30.0f, 30.0f, 0.0f, 0.0f});
    BodyText(*button->TitleText);
}

// The pages run down a vertical scroll view; the buttons go under its content.
engine::GameObject* AddScrollContent(engine::GameObject& root) {
    engine::GameObject* view = engine::GameObject::Create("ScrollView", &root);
    Stretch(*view, {60.0f, 60.0f, 160.0f, 380.0f});
    PanelBackground(*view);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // The view serves as its own viewport, so the content is its direct child.
    scroll->viewport = &engine::RectTransform::Of(*view);
    engine::GameObject* content = engine::GameObject::Create("Content", view);
    Stretch(*content, {20.0f, 20.0f, 20.0f, 20.0f});
    auto* stack = content->AddComponent<engine::VerticalLayoutGroup>();
    // With buttons 120 high, entries start 136 apart; three of them take 3 * 120 + 2 * 16 = 392.
    stack->spacing = 16.0f;
    stack->controlChildWidth = true;
    scroll->content = &engine::RectTransform::Of(*content);
    return content;
}

// Closed it is hidden, not destroyed, so its list lasts until the hub builds the window again.
void BuildTutorialListWindow(engine::GameObject& root) {
    // Switched off before anything is added: the window's Awake needs TutorialListButton_Obj and
    // ScrollContent, and both are set further down.
    root.SetActive(false);
    auto* window = root.AddComponent<TutorialListWindow>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable");
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
    // The name must match an entry in the window's message table, as the compiler cannot check it.
    AddBackTarget(root, "WindowClose");
    ModalBackdrop(root);
    window->TutorialListButton_Obj =
        std::make_shared<const engine::Template>(engine::Template{"TutorialListButton", BuildListButton});
    window->ScrollContent = AddScrollContent(root);
    engine::GameObject* close = engine::GameObject::Create("CloseButton", &root);
    PlaceAt(*close, kBottom, {0.0f, 200.0f}, {600.0f, 150.0f});
    ButtonFace(*close, "Close");
    close->AddComponent<engine::Button>()->onClick.AddListener(window, &TutorialListWindow::WindowClose);
}

}  // namespace

void RegisterTutorialListWindowTemplate() {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "TutorialListWindow",
                                        {"TutorialListWindow", BuildTutorialListWindow});
}

}  // namespace game

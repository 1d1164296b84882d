#include "game/ui/hub/TutorialWindowTemplate.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/TutorialWindow.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

void AddCloseButton(TutorialWindow& window, engine::GameObject& root) {
    engine::GameObject* button = engine::GameObject::Create("CloseFillButton", &root);
    button->AddComponent<engine::Image>();
    AddChildWith<engine::Image>(*button, FillButton::kFillImageName);
    button->AddComponent<engine::Button>();
    auto* fill = button->AddComponent<FillButton>();
    fill->SendTarget = &root;
    fill->SendMethod = "WindowClose";
    window.CloseFillButton = fill;
}

// No back key: the page is dismissed only by holding its button, so it is not skipped by accident.
void BuildTutorialWindow(engine::GameObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<TutorialWindow>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable");
    auto* disabler = root.AddComponent<WindowAnimDisabler>();
    disabler->TargetObj = &root;
    disabler->closetype = WindowAnimDisabler::CloseType::Destroy;
    window->TitleText = AddChildWith<engine::Text>(root, "TitleText");
    window->MainText = AddChildWith<engine::Text>(root, "MainText");
    for (int picture = 0; picture < TutorialWindow::kPictureCount; ++picture) {
        window->MainImage[static_cast<size_t>(picture)] =
            AddChildWith<engine::Image>(root, "MainImage_" + std::to_string(picture));
    }
    window->LongPushTextObj = engine::GameObject::Create("LongPushTextObj", &root);
    AddChildWith<engine::Text>(*window->LongPushTextObj, "Text");
    AddCloseButton(*window, root);
}

}  // namespace

void RegisterTutorialWindowTemplate() {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "TutorialWindow",
                                        {"TutorialWindow", BuildTutorialWindow});
}

}  // namespace game

// The mini pop-up: three lines (frame, icon, text), a tap surface over the whole pop-up that closes
// it, the back key doing the same, and open and close animations in real time, so that a message
// shown with the game paused can still animate and be dismissed.
// The item detail window: a background tap and a close button, five tip slots, and the action
// buttons its modes show; the back key closes it like the close button.
#include "game/ui/hub/HubWindowTemplates.h"

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/ui/hub/BackButtonTarget.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/LoginBonusWindowTemplate.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/MiniPopUp.h"
#include "game/ui/hub/PauseWindowTemplates.h"
#include "game/ui/hub/TutorialListWindowTemplate.h"
#include "game/ui/hub/TutorialWindowTemplate.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr int kMiniPopUpLines = 3;
// One slot per tip text the description commands can add.
constexpr int kFlavorTipSlots = 5;
void AddLine(MiniPopUp& popup, engine::GameObject& root, int line) {
    engine::GameObject* frame = engine::GameObject::Create("Line_" + std::to_string(line), &root);
    frame->AddComponent<engine::Image>();
    engine::GameObject* icon = engine::GameObject::Create("Icon", frame);
    engine::GameObject* text = engine::GameObject::Create("Text", frame);
    popup.PopFrame.push_back(frame);
    popup.IconImage.push_back(icon->AddComponent<engine::Image>());
    popup.PopText.push_back(text->AddComponent<engine::Text>());
    frame->SetActive(false);
    icon->SetActive(false);
}

void BuildMiniPopUp(engine::GameObject& root) {
    root.SetActive(false);
    auto* popup = root.AddComponent<MiniPopUp>();
    popup->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    popup->Anim = AddWindowAnimator(root, "ObjectDisable");
    AddBackTarget(root, "PopUpClose");
    engine::GameObject* tapArea = engine::GameObject::Create("TapArea", &root);
    tapArea->AddComponent<engine::Image>();
    tapArea->AddComponent<engine::Button>()->onClick.AddListener(popup, &MiniPopUp::PopUpClose);
    for (int line = 0; line < kMiniPopUpLines; ++line) {
        AddLine(*popup, root, line);
    }
}

engine::GameObject* AddFlavorButton(engine::GameObject& root, const std::string& name) {
    engine::GameObject* button = engine::GameObject::Create(name, &root);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    button->SetActive(false);
    return button;
}

void AddTipSlots(FlavorWindow& window, engine::GameObject& root) {
    for (int slot = 0; slot < kFlavorTipSlots; ++slot) {
        engine::GameObject* tip = engine::GameObject::Create("Tips_" + std::to_string(slot), &root);
        tip->AddComponent<engine::Image>();
        window.TipsObj.push_back(tip);
        window.TipsText.push_back(AddChildWith<engine::Text>(*tip, "Text"));
        tip->SetActive(false);
    }
}

// The item-get window binds its own take button when it opens the window.
void AddFlavorButtons(FlavorWindow& window, engine::GameObject& root) {
    window.GetButton = AddFlavorButton(root, "GetButton");
    window.CloseButton = AddFlavorButton(root, "CloseButton");
    window.CloseButton->GetComponent<engine::Button>()->onClick.AddListener(
        &window, &FlavorWindow::BossRush_ButtonPushCommon);
    window.SetButton = AddFlavorButton(root, "SetButton");
    window.SetButton->GetComponent<engine::Button>()->onClick.AddListener(
        &window, &FlavorWindow::BossRush_SetButtonPush);
    window.RemoveButton = AddFlavorButton(root, "RemoveButton");
    window.RemoveButton->GetComponent<engine::Button>()->onClick.AddListener(
        &window, &FlavorWindow::BossRush_RemoveButtonPush);
    window.CostText = AddChildWith<engine::Text>(root, "CostText");
    window.BuyButton = AddFlavorButton(root, "BuyButton");
    window.BuyButton->GetComponent<engine::Button>()->onClick.AddListener(&window,
                                                                          &FlavorWindow::BuyButtonPush);
    window.SelectUnlockButton_CanvasGroup = window.BuyButton->AddComponent<engine::CanvasGroup>();
    window.UnlockCostText = AddChildWith<engine::Text>(*window.BuyButton, "UnlockCostText");
}

void BuildFlavorWindow(engine::GameObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<FlavorWindow>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->WindowAnim = AddWindowAnimator(root, "ObjectDisable");
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
    AddBackTarget(root, "BossRush_ButtonPushCommon");
    engine::GameObject* background = engine::GameObject::Create("BG", &root);
    background->AddComponent<engine::Image>();
    background->AddComponent<engine::Button>()->onClick.AddListener(window, &FlavorWindow::BG_Push);
    window->FrameImage = AddChildWith<engine::Image>(root, "Frame");
    window->IconImage = AddChildWith<engine::Image>(window->FrameImage->gameObject(), "Icon");
    window->RarityFrameImage = AddChildWith<engine::Image>(root, "RarityFrame");
    window->TitleText = AddChildWith<engine::Text>(root, "TitleText");
    window->FlavorText = AddChildWith<engine::Text>(root, "FlavorText");
    AddTipSlots(*window, root);
    AddFlavorButtons(*window, root);
}

}  // namespace

void RegisterHubWindowTemplates() {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "MiniPopUp",
                                        {"MiniPopUp", BuildMiniPopUp});
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "FlavorWindow",
                                        {"FlavorWindow", BuildFlavorWindow});
    RegisterWeaponWindowTemplate();
    RegisterAccessPointWindowTemplates();
    RegisterLoginBonusWindowTemplate();
    RegisterTutorialWindowTemplate();
    RegisterPauseWindowTemplates();
    RegisterTutorialListWindowTemplate();
}

}  // namespace game

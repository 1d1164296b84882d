// The gun detail window's template: two gun panels with a hold-to-confirm swap button each, the
// reroll controls that only the swap mode shows, the confirmation buttons of the boss-rush and unlock
// modes, a background tap, and the back key sent to the window's own handler.
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/PixelDissolve.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/HubWindowTemplates.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WeaponWindow.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

using Handler = void (WeaponWindow::*)();

engine::GameObject* AddButton(WeaponWindow& window, engine::GameObject& parent, const std::string& name,
                              Handler handler) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>()->onClick.AddListener(&window, handler);
    return button;
}

// A hold that sends `method` to the window; its fill image gives it the pulse the modes show or hide.
FillButton* AddFillButton(engine::GameObject& root, engine::GameObject& parent, const std::string& name,
                          const std::string& method) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    AddChildWith<engine::Image>(*button, FillButton::kFillImageName);
    auto* fill = button->AddComponent<FillButton>();
    fill->SendTarget = &root;
    fill->SendMethod = method;
    return fill;
}

void BuildModLine(engine::GameObject& root) {
    root.AddComponent<engine::Text>();
}

void AddPanel(WeaponWindow& window, engine::GameObject& root, engine::GameObject& frame, int panel) {
    engine::GameObject* weaponFrame =
        engine::GameObject::Create("WeaponFrame_" + std::to_string(panel), &frame);
    window.WeaponFrame[panel] = weaponFrame;
    window.WeaponFrame_Image[panel] = weaponFrame->AddComponent<engine::Image>();
    window.RarityFrame[panel] = AddChildWith<engine::Image>(*weaponFrame, "RarityFrame");
    window.Image_GunFrame[panel] = AddChildWith<engine::Image>(*weaponFrame, "GunFrame");
    window.Image_Gun[panel] = AddChildWith<engine::Image>(window.Image_GunFrame[panel]->gameObject(), "Gun");
    window.Text_GunName[panel] = AddChildWith<engine::Text>(*weaponFrame, "GunName");
    window.Text_Status_0[panel] = AddChildWith<engine::Text>(*weaponFrame, "Status_0");
    window.Text_Status_1[panel] = AddChildWith<engine::Text>(*weaponFrame, "Status_1");
    window.Text_Flavor[panel] = AddChildWith<engine::Text>(*weaponFrame, "Flavor");
    window.ContentObj[panel] = engine::GameObject::Create("Content", weaponFrame);
    window.fillbuttons[panel] = AddFillButton(root, *weaponFrame, "ChangeButton", "WeaponChange");
    weaponFrame->SetActive(false);
}

void AddRerollControls(WeaponWindow& window, engine::GameObject& root, engine::GameObject& frame) {
    engine::GameObject* controls = engine::GameObject::Create("RerollControls", &frame);
    window.ChangeVerButton.push_back(controls);
    FillButton* reroll = AddFillButton(root, *controls, "RerollButton", "RerollButtonPush");
    window.RerollButtonCanvasGroup = reroll->gameObject().AddComponent<engine::CanvasGroup>();
    window.RerollCountText = AddChildWith<engine::Text>(*controls, "RerollCountText");
    window.RerollCostText = AddChildWith<engine::Text>(reroll->gameObject(), "RerollCostText");
    window.RerollIconImage = AddChildWith<engine::Image>(reroll->gameObject(), "RerollIcon");
    window.AdButton = AddButton(window, *controls, "AdButton", &WeaponWindow::RerollButtonPush);
    window.AdButton->SetActive(false);
    window.effect = window.Image_Gun[1]->gameObject().AddComponent<engine::PixelDissolve>();
    controls->SetActive(false);
}

void AddConfirmControls(WeaponWindow& window, engine::GameObject& root, engine::GameObject& frame) {
    window.CategoryObj = engine::GameObject::Create("Category", &frame);
    window.CategoryText = AddChildWith<engine::Text>(*window.CategoryObj, "CategoryText");
    window.CategoryObj->SetActive(false);
    window.BR_SetButton = AddButton(window, frame, "BR_SetButton", &WeaponWindow::BossRush_SetButtonPush);
    window.BR_RemoveButton =
        AddButton(window, frame, "BR_RemoveButton", &WeaponWindow::BossRush_RemoveButtonPush);
    window.BR_CloseButton =
        AddButton(window, frame, "BR_CloseButton", &WeaponWindow::BossRush_ButtonPushCommon);
    FillButton* buy = AddFillButton(root, frame, "SelectUnlockButton", "BuyButtonPush");
    window.SelectUnlockButton = &buy->gameObject();
    window.SelectUnlockButton_CanvasGroup = buy->gameObject().AddComponent<engine::CanvasGroup>();
    window.UnlockCostText = AddChildWith<engine::Text>(buy->gameObject(), "UnlockCostText");
    for (engine::GameObject* button : {window.BR_SetButton.get(), window.BR_RemoveButton.get(),
                                       window.BR_CloseButton.get(), window.SelectUnlockButton.get()}) {
        button->SetActive(false);
    }
}

void BuildWeaponWindow(engine::GameObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<WeaponWindow>();
    window->MainGroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable");
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
    AddBackTarget(root, "BackButtonPush");
    window->ModsTextObj = {"ModsText", BuildModLine};
    AddButton(*window, root, "BG", &WeaponWindow::BG_Push);
    engine::GameObject* frame = engine::GameObject::Create("Frame", &root);
    window->FrameRect = &engine::RectTransform::Of(*frame);
    for (int panel = 0; panel < WeaponWindow::kPanelCount; ++panel) {
        AddPanel(*window, root, *frame, panel);
    }
    AddRerollControls(*window, root, *frame);
    AddConfirmControls(*window, root, *frame);
}

}  // namespace

void RegisterWeaponWindowTemplate() {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "WeaponWindow",
                                        {"WeaponWindow", BuildWeaponWindow});
}

}  // namespace game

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
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr int kMiniPopUpLines = 6;
// One slot per tip text the description commands can add.
constexpr int kFlavorTipSlots = 5;

// The pop-up's lines stack down the middle of the screen; the item window's parts run down from its
// picture, with its two buttons of a mode side by side at the bottom.
constexpr float kPopUpLineHeight = 140.0f;
constexpr float kPopUpLinePitch = 160.0f;
constexpr float kTipHeight = 80.0f;
constexpr float kTipPitch = 95.0f;
constexpr float kFirstTipFromTop = 1010.0f;
constexpr engine::Vector2 kFlavorButtonSize{440.0f, 150.0f};
constexpr float kFlavorButtonsFromBottom = 220.0f;

void AddLine(MiniPopUp& popup, engine::GameObject& root, int line) {
    engine::GameObject* frame = engine::GameObject::Create("Line_" + std::to_string(line), &root);
    const float offset =
        (static_cast<float>(kMiniPopUpLines - 1) / 2.0f - static_cast<float>(line)) * kPopUpLinePitch;
    PlaceAt(*frame, kCenter, {0.0f, offset}, {960.0f, kPopUpLineHeight});
    PanelBackground(*frame).raycastTarget = false;
    engine::GameObject* icon = engine::GameObject::Create("Icon", frame);
    Place(*icon, {0.0f, 0.5f}, {0.0f, 0.5f}, {80.0f, 0.0f}, {110.0f, 110.0f});
    engine::GameObject* text = engine::GameObject::Create("Text", frame);
    Stretch(*text, {160.0f, 30.0f, 0.0f, 0.0f});
    popup.PopFrame.push_back(frame);
    popup.IconImage.push_back(icon->AddComponent<engine::Image>());
    popup.IconImage.back()->raycastTarget = false;
    popup.PopText.push_back(&BodyText(*text->AddComponent<engine::Text>()));
    frame->SetActive(false);
    icon->SetActive(false);
}

void BuildMiniPopUp(engine::GameObject& root) {
    root.SetActive(false);
    auto* popup = root.AddComponent<MiniPopUp>();
    popup->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    popup->Anim = AddWindowAnimator(root, "ObjectDisable");
    AddBackTarget(root, "PopUpClose");
    Stretch(root);
    engine::GameObject* tapArea = engine::GameObject::Create("TapArea", &root);
    ModalBackdrop(*tapArea);
    tapArea->AddComponent<engine::Button>()->onClick.AddListener(popup, &MiniPopUp::PopUpClose);
    for (int line = 0; line < kMiniPopUpLines; ++line) {
        AddLine(*popup, root, line);
    }
}

// The close button stands on the right; the one other button its mode shows, on the left.
engine::GameObject* AddFlavorButton(engine::GameObject& root, const std::string& name,
                                    const std::string& label) {
    engine::GameObject* button = engine::GameObject::Create(name, &root);
    const float side = name == "CloseButton" ? 1.0f : -1.0f;
    PlaceAt(*button, kBottom, {side * (kFlavorButtonSize.x / 2.0f + 20.0f), kFlavorButtonsFromBottom},
            kFlavorButtonSize);
    ButtonFace(*button, label);
    button->AddComponent<engine::Button>();
    button->SetActive(false);
    return button;
}

void AddTipSlots(FlavorWindow& window, engine::GameObject& root) {
    for (int slot = 0; slot < kFlavorTipSlots; ++slot) {
        engine::GameObject* tip = engine::GameObject::Create("Tips_" + std::to_string(slot), &root);
        PlaceRowFromTop(*tip, kFirstTipFromTop + static_cast<float>(slot) * kTipPitch, kTipHeight, 60.0f);
        PanelBackground(*tip).raycastTarget = false;
        window.TipsObj.push_back(tip);
        window.TipsText.push_back(AddChildWith<engine::Text>(*tip, "Text"));
        Stretch(window.TipsText.back()->gameObject(), {24.0f, 24.0f, 0.0f, 0.0f});
        BodyText(*window.TipsText.back(), kBodyFontSize * 4 / 5);
        tip->SetActive(false);
    }
}

// The item-get window binds its own take button when it opens the window.
void AddFlavorButtons(FlavorWindow& window, engine::GameObject& root) {
    window.GetButton = AddFlavorButton(root, "GetButton", "Take");
    window.CloseButton = AddFlavorButton(root, "CloseButton", "Close");
    window.CloseButton->GetComponent<engine::Button>()->onClick.AddListener(
        &window, &FlavorWindow::BossRush_ButtonPushCommon);
    window.SetButton = AddFlavorButton(root, "SetButton", "Set");
    window.SetButton->GetComponent<engine::Button>()->onClick.AddListener(
        &window, &FlavorWindow::BossRush_SetButtonPush);
    window.RemoveButton = AddFlavorButton(root, "RemoveButton", "Remove");
    window.RemoveButton->GetComponent<engine::Button>()->onClick.AddListener(
        &window, &FlavorWindow::BossRush_RemoveButtonPush);
    window.CostText = AddChildWith<engine::Text>(root, "CostText");
    PlaceAt(window.CostText->gameObject(), kBottom,
            {-(kFlavorButtonSize.x / 2.0f + 20.0f), kFlavorButtonsFromBottom + 120.0f},
            {kFlavorButtonSize.x, 70.0f});
    BodyText(*window.CostText, kBodyFontSize, engine::TextAlignment::MiddleCenter);
    window.BuyButton = AddFlavorButton(root, "BuyButton", "Buy");
    window.BuyButton->GetComponent<engine::Button>()->onClick.AddListener(&window,
                                                                          &FlavorWindow::BuyButtonPush);
    window.SelectUnlockButton_CanvasGroup = window.BuyButton->AddComponent<engine::CanvasGroup>();
    window.UnlockCostText = AddChildWith<engine::Text>(*window.BuyButton, "UnlockCostText");
    Place(window.UnlockCostText->gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 30.0f}, {0.0f, 44.0f});
    BodyText(*window.UnlockCostText, kBodyFontSize * 4 / 5, engine::TextAlignment::MiddleCenter);
}

// The item's picture in its frame, with the rarity's colour as a band under it.
void AddItemPicture(FlavorWindow& window, engine::GameObject& root) {
    window.FrameImage = AddChildWith<engine::Image>(root, "Frame");
    PlaceAt(window.FrameImage->gameObject(), kTop, {0.0f, -420.0f}, {320.0f, 320.0f});
    window.FrameImage->raycastTarget = false;
    window.IconImage = AddChildWith<engine::Image>(window.FrameImage->gameObject(), "Icon");
    // Centred on a point: the window sizes the icon for each item.
    PlaceAt(window.IconImage->gameObject(), kCenter, {0.0f, 0.0f}, {260.0f, 260.0f});
    window.IconImage->raycastTarget = false;
    window.RarityFrameImage = AddChildWith<engine::Image>(root, "RarityFrame");
    PlaceAt(window.RarityFrameImage->gameObject(), kTop, {0.0f, -600.0f}, {320.0f, 18.0f});
    window.RarityFrameImage->raycastTarget = false;
}

void BuildFlavorWindow(engine::GameObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<FlavorWindow>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->WindowAnim = AddWindowAnimator(root, "ObjectDisable");
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
    AddBackTarget(root, "BossRush_ButtonPushCommon");
    Stretch(root);
    engine::GameObject* background = engine::GameObject::Create("BG", &root);
    ModalBackdrop(*background);
    background->AddComponent<engine::Button>()->onClick.AddListener(window, &FlavorWindow::BG_Push);
    AddItemPicture(*window, root);
    window->TitleText = AddChildWith<engine::Text>(root, "TitleText");
    PlaceRowFromTop(window->TitleText->gameObject(), 690.0f, 100.0f, 60.0f);
    TitleText(*window->TitleText, kHeadingFontSize);
    window->FlavorText = AddChildWith<engine::Text>(root, "FlavorText");
    PlaceRowFromTop(window->FlavorText->gameObject(), 850.0f, 180.0f, 60.0f);
    BodyText(*window->FlavorText, kBodyFontSize, engine::TextAlignment::UpperLeft);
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

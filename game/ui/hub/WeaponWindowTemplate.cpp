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
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/HubWindowTemplates.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WeaponWindow.h"
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

using Handler = void (WeaponWindow::*)();

// Sizes of the window's parts, in canvas units: the two gun panels stacked from the top, the controls
// of the modes under them.
constexpr engine::Vector2 kPanelSize{1000.0f, 720.0f};
// Distance to the first panel's centre: the reroll row adds half a panel's height to reach the
// lower edge. With a height of 720 this leaves 390 - 360 = 30 units above the panel.
constexpr float kFirstPanelTop = 390.0f;
// A panel is 720 high, so a pitch of 740 leaves 20 units between the two.
constexpr float kPanelPitch = 740.0f;
constexpr float kModLineHeight = 36.0f;
constexpr engine::Vector2 kModeButtonSize{320.0f, 130.0f};
constexpr float kModeButtonsFromBottom = 120.0f;
// The status blocks hold three lines each.
constexpr int kStatusFontSize = kBodyFontSize * 7 / 10;

// A tap calls the handler directly on the window, without the message table. The new object
// belongs to the parent; the returned pointer is only for further setup.
engine::GameObject* AddButton(WeaponWindow& window, engine::GameObject& parent, const std::string& name,
                              Handler handler) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>()->onClick.AddListener(&window, handler);
    return button;
}

// A hold that sends `method` to the window; its fill image gives it the pulse the modes show or hide.
FillButton* AddFillButton(engine::GameObject& root, engine::GameObject& parent, const std::string& name,
                          const std::string& method, const std::string& label) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    // The fill image is created under the name FillButton declares, before the FillButton
    // component is added.
    HoldButtonFace(*button, *AddChildWith<engine::Image>(*button, FillButton::kFillImageName), label);
    auto* fill = button->AddComponent<FillButton>();
    // The message goes to the root, which carries the WeaponWindow, so the method name must be one
    // that its ReceiveMessage lists. The compiler can't check that string.
    fill->SendTarget = &root;
    fill->SendMethod = method;
    return fill;
}

// Builds the line that ShowModLines copies for each mod. The text sits on the line's own root,
// where the search for a label finds it. The width stays 0 because the content's layout group sets
// it.
void BuildModLine(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({0.0f, kModLineHeight});
    BodyText(*root.AddComponent<engine::Text>(), kStatusFontSize);
}

// A block of the panel's text, right of the gun's picture.
void PlaceBesideGun(engine::Text& text, float fromTop, float height, int fontSize) {
    // Anchored across the panel's top edge, the block is as wide as the panel less 330, so 670 of
    // 1000 units, and is shifted 150 to the right to leave room for the gun picture.
    Place(text.gameObject(), kTopLeft, kTopRight, {150.0f, -fromTop}, {-330.0f, height});
    BodyText(text, fontSize);
}

// Reads the panel's references without checking them, so AddPanel calls it only after creating all
// the parts.
void PlacePanelParts(WeaponWindow& window, int panel) {
    PlaceRowFromTop(window.RarityFrame[panel]->gameObject(), 12.0f, 24.0f);
    PlaceAt(window.Image_GunFrame[panel]->gameObject(), kTopLeft, {160.0f, -180.0f}, {240.0f, 240.0f});
    Stretch(window.Image_Gun[panel]->gameObject(), {20.0f, 20.0f, 20.0f, 20.0f});
    PlaceBesideGun(*window.Text_GunName[panel], 90.0f, 64.0f, kBodyFontSize * 9 / 10);
    PlaceBesideGun(*window.Text_Status_0[panel], 210.0f, 150.0f, kStatusFontSize);
    PlaceRowFromTop(window.Text_Status_1[panel]->gameObject(), 380.0f, 120.0f, 40.0f);
    BodyText(*window.Text_Status_1[panel], kStatusFontSize);
    PlaceRowFromTop(window.Text_Flavor[panel]->gameObject(), 470.0f, 50.0f, 40.0f);
    BodyText(*window.Text_Flavor[panel], kStatusFontSize);
    // The inset of 500 keeps the mod lines below the flavor row, placed at 470 with a height of
    // 50. The inset of 130 keeps them above the swap button, placed at 65 with a height of 100.
    Stretch(*window.ContentObj[panel], {40.0f, 40.0f, 500.0f, 130.0f});
    auto* stack = window.ContentObj[panel]->AddComponent<engine::VerticalLayoutGroup>();
    // Mod lines are built with zero width and get their real width from this group.
    stack->controlChildWidth = true;
    PlaceAt(window.fillbuttons[panel]->gameObject(), kBottom, {0.0f, 65.0f}, {500.0f, 100.0f});
}

void AddPanel(WeaponWindow& window, engine::GameObject& root, engine::GameObject& frame, int panel) {
    engine::GameObject* weaponFrame =
        engine::GameObject::Create("WeaponFrame_" + std::to_string(panel), &frame);
    window.WeaponFrame[panel] = weaponFrame;
    // Panel 0 is placed at -390 and panel 1 at -390 - 740 = -1130, both measured from the top of
    // the frame.
    PlaceAt(*weaponFrame, kTop, {0.0f, -(kFirstPanelTop + static_cast<float>(panel) * kPanelPitch)},
            kPanelSize);
    window.WeaponFrame_Image[panel] = &PanelBackground(*weaponFrame);
    window.RarityFrame[panel] = AddChildWith<engine::Image>(*weaponFrame, "RarityFrame");
    window.Image_GunFrame[panel] = AddChildWith<engine::Image>(*weaponFrame, "GunFrame");
    // The gun is a child of its coloured frame, so it moves with the frame.
    window.Image_Gun[panel] = AddChildWith<engine::Image>(window.Image_GunFrame[panel]->gameObject(), "Gun");
    window.Text_GunName[panel] = AddChildWith<engine::Text>(*weaponFrame, "GunName");
    window.Text_Status_0[panel] = AddChildWith<engine::Text>(*weaponFrame, "Status_0");
    window.Text_Status_1[panel] = AddChildWith<engine::Text>(*weaponFrame, "Status_1");
    window.Text_Flavor[panel] = AddChildWith<engine::Text>(*weaponFrame, "Flavor");
    window.ContentObj[panel] = engine::GameObject::Create("Content", weaponFrame);
    // Both panels send the same message without a panel number, so holding either button performs
    // the same swap.
    window.fillbuttons[panel] = AddFillButton(root, *weaponFrame, "ChangeButton", "WeaponChange", "Swap");
    PlacePanelParts(window, panel);
    // Hidden until WindowOpen fills this panel and shows it.
    weaponFrame->SetActive(false);
}

// A price under a hold button's label.
void PlaceCostText(engine::Text& cost) {
    Place(cost.gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 30.0f}, {0.0f, 44.0f});
    BodyText(cost, kBodyFontSize * 4 / 5, engine::TextAlignment::MiddleCenter);
}

// The column is a step from the middle: -1, 0 and 1 give x = -340, 0 and 340, since each step is
// the width of 320 plus a gap of 20. An empty label leaves the button's existing face alone.
void PlaceModeButton(engine::GameObject& button, float column, const std::string& label) {
    PlaceAt(button, kBottom, {column * (kModeButtonSize.x + 20.0f), kModeButtonsFromBottom}, kModeButtonSize);
    if (!label.empty()) {
        ButtonFace(button, label);
    }
}

void AddRerollControls(WeaponWindow& window, engine::GameObject& root, engine::GameObject& frame) {
    engine::GameObject* controls = engine::GameObject::Create("RerollControls", &frame);
    // 390 + 740 + 360 reaches the second panel's lower edge at 1490, and 85 more puts this row at
    // 1575, just beneath it.
    PlaceRowFromTop(*controls, kFirstPanelTop + kPanelPitch + kPanelSize.y / 2.0f + 85.0f, 150.0f, 40.0f);
    // The row's parent is the single entry here, so swap mode shows and the other modes hide all
    // the reroll controls at once.
    window.ChangeVerButton.push_back(controls);
    FillButton* reroll = AddFillButton(root, *controls, "RerollButton", "RerollButtonPush", "Reroll");
    engine::GameObject& rerollButton = reroll->gameObject();
    Place(rerollButton, {1.0f, 0.5f}, {1.0f, 0.5f}, {-200.0f, 0.0f}, {400.0f, 150.0f});
    // The group covers the reroll button and its children only. The advert button is a sibling, so
    // it stays bright and usable while the reroll button is faded.
    window.RerollButtonCanvasGroup = rerollButton.AddComponent<engine::CanvasGroup>();
    window.RerollCountText = AddChildWith<engine::Text>(*controls, "RerollCountText");
    Place(window.RerollCountText->gameObject(), {0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    BodyText(*window.RerollCountText);
    window.RerollCostText = AddChildWith<engine::Text>(rerollButton, "RerollCostText");
    PlaceCostText(*window.RerollCostText);
    window.RerollIconImage = AddChildWith<engine::Image>(rerollButton, "RerollIcon");
    PlaceAt(window.RerollIconImage->gameObject(), {0.0f, 0.5f}, {50.0f, 0.0f}, {64.0f, 64.0f});
    // The icon lies over the button and must not take the pointer away from the hold.
    window.RerollIconImage->raycastTarget = false;
    // Shares the reroll button's handler, which requests an advert when no free reroll is left and
    // the cores don't cover the price.
    window.AdButton = AddButton(window, *controls, "AdButton", &WeaponWindow::RerollButtonPush);
    Place(*window.AdButton, {0.5f, 0.5f}, {0.5f, 0.5f}, {60.0f, 0.0f}, {260.0f, 150.0f});
    ButtonFace(*window.AdButton, "Free reroll");
    window.AdButton->SetActive(false);
    // The effect belongs on panel 1, the one RerollSubmit refills, so the panels must exist before
    // this function runs.
    window.effect = window.Image_Gun[1]->gameObject().AddComponent<engine::PixelDissolve>();
    controls->SetActive(false);
}

void AddConfirmControls(WeaponWindow& window, engine::GameObject& root, engine::GameObject& frame) {
    window.CategoryObj = engine::GameObject::Create("Category", &frame);
    // 120 + 102 = 222 units from the bottom, which puts the caption above the row of mode buttons.
    PlaceAt(*window.CategoryObj, kBottom, {0.0f, kModeButtonsFromBottom + 102.0f}, {1000.0f, 60.0f});
    window.CategoryText = AddChildWith<engine::Text>(*window.CategoryObj, "CategoryText");
    Stretch(window.CategoryText->gameObject());
    BodyText(*window.CategoryText, kBodyFontSize, engine::TextAlignment::MiddleCenter);
    window.CategoryObj->SetActive(false);
    window.BR_SetButton = AddButton(window, frame, "BR_SetButton", &WeaponWindow::BossRush_SetButtonPush);
    PlaceModeButton(*window.BR_SetButton, -1.0f, "Set");
    window.BR_RemoveButton =
        AddButton(window, frame, "BR_RemoveButton", &WeaponWindow::BossRush_RemoveButtonPush);
    // The remove button and the unlock button share the middle column; no mode shows both.
    PlaceModeButton(*window.BR_RemoveButton, 0.0f, "Remove");
    window.BR_CloseButton =
        AddButton(window, frame, "BR_CloseButton", &WeaponWindow::BossRush_ButtonPushCommon);
    PlaceModeButton(*window.BR_CloseButton, 1.0f, "Close");
    FillButton* buy = AddFillButton(root, frame, "SelectUnlockButton", "BuyButtonPush", "Unlock");
    window.SelectUnlockButton = &buy->gameObject();
    // AddFillButton has already given this button its label, so the empty string avoids a second
    // face.
    PlaceModeButton(*window.SelectUnlockButton, 0.0f, "");
    // SelectUnlockButton_ActiveCheck uses this group to fade and block the button when the cores
    // don't cover the price.
    window.SelectUnlockButton_CanvasGroup = buy->gameObject().AddComponent<engine::CanvasGroup>();
    window.UnlockCostText = AddChildWith<engine::Text>(buy->gameObject(), "UnlockCostText");
    PlaceCostText(*window.UnlockCostText);
    // All four start hidden; SetConfirmButtons shows those of the current mode.
    for (engine::GameObject* button : {window.BR_SetButton.get(), window.BR_RemoveButton.get(),
                                       window.BR_CloseButton.get(), window.SelectUnlockButton.get()}) {
        button->SetActive(false);
    }
}

void BuildWeaponWindow(engine::GameObject& root) {
    // Switched off before the window component is added, so that OnEnable runs when the finished
    // window is shown and not while its references are still empty.
    root.SetActive(false);
    auto* window = root.AddComponent<WeaponWindow>();
    window->MainGroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable");
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
    AddBackTarget(root, "BackButtonPush");
    window->ModsTextObj = {"ModsText", BuildModLine};
    Stretch(root);
    // Created before the frame, so the backdrop lies behind the panels and receives the taps that
    // miss them.
    ModalBackdrop(*AddButton(*window, root, "BG", &WeaponWindow::BG_Push));
    engine::GameObject* frame = engine::GameObject::Create("Frame", &root);
    Stretch(*frame);
    window->FrameRect = &engine::RectTransform::Of(*frame);
    // The panels come first because the reroll controls attach their effect to the second panel's
    // gun image.
    for (int panel = 0; panel < WeaponWindow::kPanelCount; ++panel) {
        AddPanel(*window, root, *frame, panel);
    }
    AddRerollControls(*window, root, *frame);
    AddConfirmControls(*window, root, *frame);
}

}  // namespace

// Must run before the window is requested by its path, which is the shared window folder followed
// by the window's name.
void RegisterWeaponWindowTemplate() {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "WeaponWindow",
                                        {"WeaponWindow", BuildWeaponWindow});
}

}  // namespace game

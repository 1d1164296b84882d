// The box window animates with its own "Open" and "Close" states; its pop-up, shown over it after a
// take, catches every touch until it is closed, and while it shows the back key closes it instead of the
// window.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/PixelDissolve.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/DropListButton.h"
#include "game/run/map/ItemGetWindow.h"
#include "game/shell/AdMobManager.h"
#include "game/ui/hub/BackButtonTarget.h"
#include "game/ui/hub/WindowAnimDisabler.h"

namespace game {
namespace {

using namespace access_window_parts;

constexpr float kAnimationSeconds = 0.25f;
constexpr float kAnimationFrameRate = 60.0f;
// The name is a plain string handed to both window animators in this file, and the window's
// "Close" state also fires it as its event. All of these uses go through this constant, so they
// cannot drift apart.
constexpr const char* kCloseEndMethod = "ObjectDisable";

// A box lists at most three entries, stacked in the middle of the screen.
constexpr engine::Vector2 kEntrySize{900.0f, 200.0f};
constexpr float kEntrySpacing = 30.0f;
// The height is the room three entries need: 3 × 200 for the entries plus 2 × 30 for the gaps
// gives 660. A change to the entry height, the spacing or the number of entries has to be carried
// over here.
constexpr engine::Vector2 kEntryListSize{900.0f, 660.0f};
// This is the list's vertical offset from the screen centre, not its size; the size is in
// kEntryListSize.
constexpr float kEntryListHeight = 120.0f;
constexpr engine::Vector2 kRarityFrameSize{170.0f, 170.0f};

constexpr engine::Vector2 kRerollLineSize{300.0f, 60.0f};
constexpr engine::Vector2 kRerollIconSize{60.0f, 60.0f};
constexpr float kAdButtonHeight = -470.0f;

constexpr engine::Vector2 kPopUpPanelSize{900.0f, 520.0f};
constexpr engine::Vector2 kPopUpIconSize{200.0f, 200.0f};
constexpr float kPopUpIconHeight = 90.0f;
constexpr engine::Vector2 kPopUpTextSize{840.0f, 110.0f};
constexpr float kPopUpTextHeight = -70.0f;
constexpr float kPopUpCloseHeight = -180.0f;

// Both states last 0.25 s, which is 15 frames at 60 per second. Only "Close" carries an event, so
// opening never triggers the close-end method.
std::vector<engine::AnimatorState> OpenCloseStates() {
    return {{std::string(ItemGetWindow::kOpenState), kAnimationSeconds, false, kAnimationFrameRate, {}},
            {std::string(ItemGetWindow::kCloseState),
             kAnimationSeconds,
             false,
             kAnimationFrameRate,
             {{1.0f, kCloseEndMethod, {}}}}};
}

// The object is switched off before its first component goes on, and nothing in this builder
// switches it on again, so the window leaves here closed. The returned pointer is what the later
// steps wire their parts into.
ItemGetWindow* AddBoxWindow(engine::GameObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<ItemGetWindow>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, kCloseEndMethod, OpenCloseStates());
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
    ModalBackdrop(root);
    // The back key's target is given by name, so the compiler does not notice if the method is
    // renamed, unlike the close button below, which binds the method itself.
    AddBackTarget(root, "WindowClose");
    AddButton(root, "CloseButton", window, &ItemGetWindow::WindowClose, "Close", kCloseHeight);
    return window;
}

// One entry: its rarity frame behind the icon at the left, its name filling the rest.
void BuildDropListButton(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta(kEntrySize);
    root.AddComponent<engine::Image>();
    ButtonFace(root, "");
    auto* entry = root.AddComponent<DropListButton>();
    // The listener is the entry component on this same object, so each built entry handles its own
    // press.
    root.AddComponent<engine::Button>()->onClick.AddListener(entry, &DropListButton::ButtonPush);
    // The frame is created before OfferParts makes the icon, which puts it earlier among the
    // children and so behind the icon.
    entry->RarityFrame = AddChildWith<engine::Image>(root, "RarityFrame");
    // The horizontal offset is the icon's inset plus half its width, which centres the frame on
    // the icon instead of lining up their left edges.
    PlaceAt(entry->RarityFrame->gameObject(), {0.0f, 0.5f}, {kOfferIconInset + kOfferIconSize.x / 2.0f, 0.0f},
            kRarityFrameSize);
    entry->RarityFrame->raycastTarget = false;
    const OfferButton parts = OfferParts(root);
    entry->ItemIconImage = parts.Icon;
    entry->ItemNameText = parts.NameText;
}

void AddEntryList(engine::GameObject& root, ItemGetWindow& window) {
    // No entry is built here. The template only keeps the builder function, and the window makes
    // its entries from it later.
    window.DropListButton =
        std::make_shared<const engine::Template>(engine::Template{"DropListButton", BuildDropListButton});
    engine::GameObject* list = engine::GameObject::Create("DropListButton_Root", &root);
    PlaceAt(*list, kCenter, {0.0f, kEntryListHeight}, kEntryListSize);
    list->AddComponent<engine::VerticalLayoutGroup>()->spacing = kEntrySpacing;
    window.DropListButton_Root = list;
    // The dissolve covers the list, so a reroll shows the new entries coming out of it.
    engine::Image& cover = PanelBackground(*engine::GameObject::Create("RerollEffect", &root));
    // The cover repeats the list's place and size exactly; moving or resizing one without the
    // other would leave part of the entries outside the dissolve.
    PlaceAt(cover.gameObject(), kCenter, {0.0f, kEntryListHeight}, kEntryListSize);
    // The cover lies over the entries for good, so it must let touches through or no entry could
    // be tapped.
    cover.raycastTarget = false;
    window.effect = cover.gameObject().AddComponent<engine::PixelDissolve>();
}

void AddUseCountLine(engine::GameObject& root, ItemGetWindow& window) {
    window.UseCountText = AddChildWith<engine::Text>(root, "UseCountText");
    PlaceAt(window.UseCountText->gameObject(), kCenter, {0.0f, kUseCountHeight}, kLineSize);
    BodyText(*window.UseCountText, kHeadingFontSize, engine::TextAlignment::MiddleCenter);
}

// The count across the top of the hold button; the price and its currency's icon along the bottom.
void AddRerollControls(engine::GameObject& root, ItemGetWindow& window) {
    // AddRerollButton returns the count text and hands the button itself back through this
    // reference, which the lines below need for the price and the icon.
    engine::Ref<engine::GameObject> button;
    window.RerollCountText = AddRerollButton(root, button);
    window.RerollButtonCanvasGroup = button->AddComponent<engine::CanvasGroup>();
    // The last inset is half the button's height, which keeps the count out of the lower half,
    // where the price and the icon sit.
    Stretch(window.RerollCountText->gameObject(), {0.0f, 0.0f, 0.0f, kWideButtonSize.y / 2.0f});
    window.RerollCostText = AddChildWith<engine::Text>(*button, "RerollCostText");
    // Price and icon are centred as a pair. The line is 300 wide around x = 30 and covers -120 to
    // 180; the icon is 60 wide around x = -150 and covers -180 to -120. They meet at -120 without
    // overlapping.
    PlaceAt(window.RerollCostText->gameObject(), kBottom,
            {kRerollIconSize.x / 2.0f, kRerollLineSize.y / 2.0f}, kRerollLineSize);
    BodyText(*window.RerollCostText, kBodyFontSize, engine::TextAlignment::MiddleCenter);
    window.RerollIconImage = AddChildWith<engine::Image>(*button, "RerollIconImage");
    PlaceAt(window.RerollIconImage->gameObject(), kBottom,
            {-kRerollLineSize.x / 2.0f, kRerollIconSize.y / 2.0f}, kRerollIconSize);
    window.RerollIconImage->raycastTarget = false;
}

void AddPopUp(engine::GameObject& root, ItemGetWindow& window) {
    engine::GameObject* popup = engine::GameObject::Create("PopUp_Root", &root);
    Stretch(*popup);
    ModalBackdrop(*popup);
    window.PopUp_Root = popup;
    window.PopUpGroup = popup->AddComponent<engine::CanvasGroup>();
    window.PopUpAnim = AddWindowAnimator(*popup, kCloseEndMethod);
    popup->AddComponent<WindowAnimDisabler>()->TargetObj = popup;
    auto* back = popup->AddComponent<BackButtonTarget>();
    // The message goes to the window's root, not to the pop-up, because PopUpClose is a method of
    // ItemGetWindow and that component sits on the root.
    back->SendTarget = &root;
    back->SetMessage = "PopUpClose";
    engine::GameObject* panel = engine::GameObject::Create("Panel", popup);
    PlaceAt(*panel, kCenter, {}, kPopUpPanelSize);
    PanelBackground(*panel);
    window.PopUpImage = AddChildWith<engine::Image>(*panel, "PopUpImage");
    PlaceAt(window.PopUpImage->gameObject(), kCenter, {0.0f, kPopUpIconHeight}, kPopUpIconSize);
    window.PopUpImage->raycastTarget = false;
    window.PopUpText = AddChildWith<engine::Text>(*panel, "PopUpText");
    PlaceAt(window.PopUpText->gameObject(), kCenter, {0.0f, kPopUpTextHeight}, kPopUpTextSize);
    BodyText(*window.PopUpText, kLabelFontSize, engine::TextAlignment::MiddleCenter);
    AddButton(*panel, "PopUpCloseButton", &window, &ItemGetWindow::PopUpClose, "OK", kPopUpCloseHeight);
    // The pop-up has its own active state, so opening the window does not show it; it stays hidden
    // until it is switched on itself.
    popup->SetActive(false);
}

}  // namespace

void BuildItemGetWindow(engine::GameObject& root) {
    ItemGetWindow* window = AddBoxWindow(root);
    AddUseCountLine(root, *window);
    AddEntryList(root, *window);
    AddRerollControls(root, *window);
    window->AdButton = AddAdvertButton(root, AdMobManager::AdRewardType::Reroll_CharmChip,
                                       {0.0f, kAdButtonHeight}, kWideButtonSize);
    // The pop-up comes last so that it is the last child of the root, and its backdrop lies over
    // the list, the reroll button and the advert button.
    AddPopUp(root, *window);
}

}  // namespace game

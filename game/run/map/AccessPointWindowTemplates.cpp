// The windows of the room objects. Each starts hidden, since the hub shows it; each animates in
// unscaled time, since it stops time while it is open, and hides itself at the end of its close; its
// close button and the back key close it. Spending is done with hold-to-confirm buttons.
#include "game/run/map/AccessPointWindowTemplates.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/map/ItemGetWindow.h"
#include "game/run/map/ScrapObjWindow.h"
#include "game/run/map/ShopWindow.h"
#include "game/run/map/SoulPodWindow.h"
#include "game/run/map/WorkBenchWindow.h"
#include "game/run/map/ZorizaChipWindow.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/TokenReloader.h"
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

// A box shows at most its three offers.
constexpr int kItemGetButtons = 3;
// Run currency and the crystals of the two elements.
constexpr int kTokenLabels = 3;
constexpr const char* kTokenCaptions[kTokenLabels] = {"Scrap", "Alpha", "Beta"};

// The windows stack their parts down the middle of the screen; heights are of centres above its middle.
constexpr engine::Vector2 kWideButtonSize{640.0f, 150.0f};
constexpr engine::Vector2 kLineSize{900.0f, 90.0f};
constexpr float kTokenRowHeight = 760.0f;
constexpr float kUseCountHeight = 620.0f;
constexpr float kRerollHeight = -640.0f;
constexpr float kCloseHeight = -820.0f;
constexpr engine::Vector2 kOfferIconSize{150.0f, 150.0f};
constexpr float kOfferIconInset = 30.0f;
constexpr engine::Vector2 kItemGetOfferSize{900.0f, 220.0f};
constexpr engine::Vector2 kShopOfferSize{480.0f, 220.0f};
constexpr engine::Vector2 kOfferSpacing{24.0f, 30.0f};
constexpr float kTokenSpacing = 40.0f;
// The shop's narrow offers keep the name in the upper half, clear of the price below it.
constexpr int kShopNameFontSize = 32;
constexpr int kShopColumns = 2;
constexpr engine::Color kSoldOutColor{0.0f, 0.0f, 0.0f, 0.6f};

engine::GameObject* AddButtonObject(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    return button;
}

// A labelled button whose centre sits `height` above the screen's middle.
template <class Window, class Handler>
engine::GameObject* AddButton(engine::GameObject& parent, const std::string& name, Window* window,
                              Handler handler, const std::string& label, float height) {
    engine::GameObject* button = AddButtonObject(parent, name);
    PlaceAt(*button, kCenter, {0.0f, height}, kWideButtonSize);
    ButtonFace(*button, label);
    button->GetComponent<engine::Button>()->onClick.AddListener(window, handler);
    return button;
}

// A hold that sends `method` with `argument` to the window's root.
engine::GameObject* AddFillButton(engine::GameObject& root, const std::string& name,
                                  const std::string& method, int argument) {
    engine::GameObject* button = AddButtonObject(root, name);
    HoldButtonFace(*button, *AddChildWith<engine::Image>(*button, FillButton::kFillImageName), "");
    auto* fill = button->AddComponent<FillButton>();
    fill->SendTarget = &root;
    fill->SendMethod = method;
    fill->SendInt = argument;
    return button;
}

template <class Window>
Window* AddWindow(engine::GameObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<Window>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable");
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
    ModalBackdrop(root);
    AddBackTarget(root, "WindowClose");
    AddButton(root, "CloseButton", window, &Window::WindowClose, "Close", kCloseHeight);
    return window;
}

// The icon at the offer's left and its name filling the rest; the game writes the name.
OfferButton OfferParts(engine::GameObject& button) {
    OfferButton offer;
    offer.Root = &button;
    offer.Icon = AddChildWith<engine::Image>(button, "Icon");
    PlaceAt(offer.Icon->gameObject(), {0.0f, 0.5f}, {kOfferIconInset + kOfferIconSize.x / 2.0f, 0.0f},
            kOfferIconSize);
    offer.Icon->raycastTarget = false;
    offer.NameText = AddChildWith<engine::Text>(button, "NameText");
    Stretch(offer.NameText->gameObject(),
            {2.0f * kOfferIconInset + kOfferIconSize.x, kOfferIconInset, 0.0f, 0.0f});
    BodyText(*offer.NameText);
    return offer;
}

engine::Text* AddRerollButton(engine::GameObject& root, engine::Ref<engine::GameObject>& rerollButton) {
    rerollButton = AddFillButton(root, "RerollButton", "RerollButtonPush", 0);
    PlaceAt(*rerollButton, kCenter, {0.0f, kRerollHeight}, kWideButtonSize);
    auto* count = AddChildWith<engine::Text>(*rerollButton, "RerollCountText");
    Stretch(count->gameObject());
    BodyText(*count, kLabelFontSize, engine::TextAlignment::MiddleCenter);
    return count;
}

// The counts of the run currency and the two crystals, side by side along the top.
TokenReloader* AddTokenCounter(engine::GameObject& root) {
    auto* counter = AddChildWith<TokenReloader>(root, "TokenCounter");
    PlaceAt(counter->gameObject(), kCenter, {0.0f, kTokenRowHeight}, kLineSize);
    for (int label = 0; label < kTokenLabels; ++label) {
        auto* token = AddChildWith<engine::Text>(counter->gameObject(), "Token_" + std::to_string(label));
        const float cellWidth = (kLineSize.x - kTokenSpacing * (kTokenLabels - 1)) / kTokenLabels;
        PlaceInGrid(token->gameObject(), label, kTokenLabels, 1, {cellWidth, kLineSize.y},
                    {kTokenSpacing, 0.0f});
        CaptionedNumber(*token, kTokenCaptions[label]);
        counter->TokenText.push_back(token);
    }
    return counter;
}

engine::Text* AddUseCount(engine::GameObject& root) {
    auto* count = AddChildWith<engine::Text>(root, "UseCountText");
    PlaceAt(count->gameObject(), kCenter, {0.0f, kUseCountHeight}, kLineSize);
    CaptionedNumber(*count, "Uses left", kHeadingFontSize);
    return count;
}

void PlaceSoldOut(engine::GameObject& soldOut) {
    Stretch(soldOut);
    BarFill(*soldOut.AddComponent<engine::Image>(), kSoldOutColor);
    auto* label = AddChildWith<engine::Text>(soldOut, "Label");
    Stretch(label->gameObject());
    TitleText(*label, kHeadingFontSize).SetText("Sold out");
}

void BuildItemGetWindow(engine::GameObject& root) {
    auto* window = AddWindow<ItemGetWindow>(root);
    for (int slot = 0; slot < kItemGetButtons; ++slot) {
        engine::GameObject* button = AddButtonObject(root, "ItemButton_" + std::to_string(slot));
        PlaceInGrid(*button, slot, 1, kItemGetButtons, kItemGetOfferSize, kOfferSpacing);
        ButtonFace(*button, "");
        button->GetComponent<engine::Button>()->onClick.AddListener(
            window, [window, slot] { window->ItemButtonPush(slot); });
        button->SetActive(false);
        window->ItemButtons.push_back(OfferParts(*button));
    }
    window->RerollCountText = AddRerollButton(root, window->RerollButton);
    window->AdButton =
        AddButton(root, "AdButton", window, &ItemGetWindow::RerollButtonPush, "Reroll", kRerollHeight);
    window->AdButton->SetActive(false);
    window->UseCountText = AddUseCount(root);
}

void BuildShopWindow(engine::GameObject& root) {
    auto* window = AddWindow<ShopWindow>(root);
    for (int slot = 0; slot < ShopWindow::ShopItemCount; ++slot) {
        engine::GameObject* button =
            AddFillButton(root, "ItemButton_" + std::to_string(slot), "ItemBuy", slot);
        PlaceInGrid(*button, slot, kShopColumns, ShopWindow::ShopItemCount / kShopColumns, kShopOfferSize,
                    kOfferSpacing);
        OfferButton offer = OfferParts(*button);
        Stretch(offer.NameText->gameObject(), {2.0f * kOfferIconInset + kOfferIconSize.x, kOfferIconInset,
                                               kOfferIconInset, kOfferIconInset});
        BodyText(*offer.NameText, kShopNameFontSize, engine::TextAlignment::UpperLeft);
        offer.CostText = AddChildWith<engine::Text>(*button, "CostText");
        Stretch(offer.CostText->gameObject(), {0.0f, kOfferIconInset, 0.0f, kOfferIconInset});
        BodyText(*offer.CostText, kBodyFontSize, engine::TextAlignment::LowerRight);
        offer.SoldOutObj = engine::GameObject::Create("SoldOut", button);
        PlaceSoldOut(*offer.SoldOutObj);
        offer.SoldOutObj->SetActive(false);
        window->ItemButtons.push_back(offer);
    }
    window->RerollCountText = AddRerollButton(root, window->RerollButton);
    window->TokenCounter = AddTokenCounter(root);
}

void BuildScrapObjWindow(engine::GameObject& root) {
    auto* window = AddWindow<ScrapObjWindow>(root);
    AddButton(root, "GetButton", window, &ScrapObjWindow::GetButtonPush, "Take", 0.0f);
}

void BuildWorkBenchWindow(engine::GameObject& root) {
    auto* window = AddWindow<WorkBenchWindow>(root);
    window->UseCountText = AddUseCount(root);
    window->TokenCounter = AddTokenCounter(root);
}

void BuildSoulPodWindow(engine::GameObject& root) {
    auto* window = AddWindow<SoulPodWindow>(root);
    AddButton(root, "EndButton", window, &SoulPodWindow::EndButtonPush, "Leave", -400.0f);
    AddButton(root, "StatusButton", window, &SoulPodWindow::StatusButtonPush, "Status", -600.0f);
}

void BuildZorizaChipWindow(engine::GameObject& root) {
    AddWindow<ZorizaChipWindow>(root);
}

void Register(const std::string& name, void (*build)(engine::GameObject&)) {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + name, {name, build});
}

}  // namespace

void RegisterAccessPointWindowTemplates() {
    Register("ItemGetWindow", BuildItemGetWindow);
    Register("ShopWindow", BuildShopWindow);
    Register("MaterialStorageWindow", BuildScrapObjWindow);
    Register("WorkBenchWindow", BuildWorkBenchWindow);
    Register("SoulPodWindow", BuildSoulPodWindow);
    Register("ZorizaChipWindow", BuildZorizaChipWindow);
}

}  // namespace game

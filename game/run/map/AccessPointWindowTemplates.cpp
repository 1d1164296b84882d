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
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

// A box shows at most its three offers.
constexpr int kItemGetButtons = 3;
// Run currency and the crystals of the two elements.
constexpr int kTokenLabels = 3;

engine::GameObject* AddButtonObject(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    return button;
}

template <class Window, class Handler>
engine::GameObject* AddButton(engine::GameObject& parent, const std::string& name, Window* window,
                              Handler handler) {
    engine::GameObject* button = AddButtonObject(parent, name);
    button->GetComponent<engine::Button>()->onClick.AddListener(window, handler);
    return button;
}

// A hold that sends `method` with `argument` to the window's root.
engine::GameObject* AddFillButton(engine::GameObject& root, const std::string& name,
                                  const std::string& method, int argument) {
    engine::GameObject* button = AddButtonObject(root, name);
    AddChildWith<engine::Image>(*button, FillButton::kFillImageName);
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
    AddBackTarget(root, "WindowClose");
    AddButton(root, "CloseButton", window, &Window::WindowClose);
    return window;
}

OfferButton OfferParts(engine::GameObject& button) {
    OfferButton offer;
    offer.Root = &button;
    offer.Icon = AddChildWith<engine::Image>(button, "Icon");
    offer.NameText = AddChildWith<engine::Text>(button, "NameText");
    return offer;
}

engine::Text* AddRerollButton(engine::GameObject& root, engine::Ref<engine::GameObject>& rerollButton) {
    rerollButton = AddFillButton(root, "RerollButton", "RerollButtonPush", 0);
    return AddChildWith<engine::Text>(*rerollButton, "RerollCountText");
}

TokenReloader* AddTokenCounter(engine::GameObject& root) {
    auto* counter = AddChildWith<TokenReloader>(root, "TokenCounter");
    for (int label = 0; label < kTokenLabels; ++label) {
        counter->TokenText.push_back(
            AddChildWith<engine::Text>(counter->gameObject(), "Token_" + std::to_string(label)));
    }
    return counter;
}

void BuildItemGetWindow(engine::GameObject& root) {
    auto* window = AddWindow<ItemGetWindow>(root);
    for (int slot = 0; slot < kItemGetButtons; ++slot) {
        engine::GameObject* button = AddButtonObject(root, "ItemButton_" + std::to_string(slot));
        button->GetComponent<engine::Button>()->onClick.AddListener(
            window, [window, slot] { window->ItemButtonPush(slot); });
        button->SetActive(false);
        window->ItemButtons.push_back(OfferParts(*button));
    }
    window->RerollCountText = AddRerollButton(root, window->RerollButton);
    window->AdButton = AddButton(root, "AdButton", window, &ItemGetWindow::RerollButtonPush);
    window->AdButton->SetActive(false);
    window->UseCountText = AddChildWith<engine::Text>(root, "UseCountText");
}

void BuildShopWindow(engine::GameObject& root) {
    auto* window = AddWindow<ShopWindow>(root);
    for (int slot = 0; slot < ShopWindow::ShopItemCount; ++slot) {
        engine::GameObject* button =
            AddFillButton(root, "ItemButton_" + std::to_string(slot), "ItemBuy", slot);
        OfferButton offer = OfferParts(*button);
        offer.CostText = AddChildWith<engine::Text>(*button, "CostText");
        offer.SoldOutObj = engine::GameObject::Create("SoldOut", button);
        offer.SoldOutObj->SetActive(false);
        window->ItemButtons.push_back(offer);
    }
    window->RerollCountText = AddRerollButton(root, window->RerollButton);
    window->TokenCounter = AddTokenCounter(root);
}

void BuildScrapObjWindow(engine::GameObject& root) {
    auto* window = AddWindow<ScrapObjWindow>(root);
    AddButton(root, "GetButton", window, &ScrapObjWindow::GetButtonPush);
}

void BuildWorkBenchWindow(engine::GameObject& root) {
    auto* window = AddWindow<WorkBenchWindow>(root);
    window->UseCountText = AddChildWith<engine::Text>(root, "UseCountText");
    window->TokenCounter = AddTokenCounter(root);
}

void BuildSoulPodWindow(engine::GameObject& root) {
    auto* window = AddWindow<SoulPodWindow>(root);
    AddButton(root, "EndButton", window, &SoulPodWindow::EndButtonPush);
    AddButton(root, "StatusButton", window, &SoulPodWindow::StatusButtonPush);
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

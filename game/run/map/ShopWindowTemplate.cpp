#include <string>

#include "engine/core/GameObject.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/ShopWindow.h"

namespace game {
namespace {

using namespace access_window_parts;

constexpr engine::Vector2 kShopOfferSize{480.0f, 220.0f};
// The shop's narrow offers keep the name in the upper half, clear of the price below it.
constexpr int kShopNameFontSize = 32;
constexpr int kShopColumns = 2;

}  // namespace

void BuildShopWindow(engine::GameObject& root) {
    auto* window = AddWindow<ShopWindow>(root);
    for (int slot = 0; slot < ShopWindow::ShopItemCount; ++slot) {
        engine::GameObject* button =
            AddFillButton(root, root, "ItemButton_" + std::to_string(slot), "ItemBuy", slot);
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

}  // namespace game

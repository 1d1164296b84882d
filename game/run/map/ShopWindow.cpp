/*
 * Builds the shop's slot buttons on opening, fills the confirmation pane for a chosen slot and
 * clears the buttons again on closing. What is shown comes from the access point through
 * shop_stock, and shop_ware turns it into sprites and texts. Check_isOpen gates the pane:
 * ItemButtonPush refuses while it is set, CheckWindowClose while it is clear. LastSelectedListID
 * carries the choice from ItemButtonPush to BuyComfirm. SoldOutReload finds slots by their order
 * under ButtonRoot, so the buttons have to be created in slot order.
 */
#include "game/run/map/ShopWindow.h"

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/core/InGameDataManager.h"
#include "game/core/TextNumbers.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/run/map/ShopButton.h"
#include "game/run/map/ShopStock.h"
#include "game/run/map/ShopWare.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/RerollEffectObj.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr int kSelectSoundPreset = 0;
constexpr int kCloseSoundPreset = 1;
// The scrap count takes this colour while the chosen ware costs more than is held;
// CheckWindowClose puts kOwnedColor back.
constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kOwnedColor{1.0f, 1.0f, 1.0f, 1.0f};

void PlayPreset(int preset) {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(preset);
    }
}

void PlayState(const engine::Ref<engine::Animator>& animator, std::string_view state) {
    if (animator) {
        animator->Play(state, 0.0f);
    }
}

// A charm's or chip's frame takes its rarity's sprite and colour; the other wares' frames are clear,
// and the sprite they had stays.
void FrameShow(engine::Image& frame, std::optional<int> rarity) {
    if (!rarity) {
        frame.color = ColorStorage::ElaseColor;
        return;
    }
    access_window::ShowRarityFrame(frame, *rarity);
}

// Expects a button fresh from the template. A sold slot is marked and still gets its price and
// picture, while an unstocked one is marked and left before its price or ware is read.
void SlotShow(ShopButton& button, const AccessObject& shop, int slot) {
    button.ListID = slot;
    SetShown(button.SoldOutObj, false);
    SetShown(button.SellBannar, slot == shop.SellListID);
    if (!shop_stock::IsStocked(shop, slot)) {
        button.SoldStateSet(true);
        return;
    }
    SetText(button.CostText, IntegerText(shop_stock::Price(shop, slot)));
    if (shop_stock::IsSold(shop, slot)) {
        button.SoldStateSet(true);
    }
    const shop_ware::SlotLook look = shop_ware::LookOf(slot, shop_stock::Ware(shop, slot), shop.Element);
    if (button.ItemImage) {
        button.ItemImage->sprite = look.icon;
    }
    if (button.RarityFrameImage) {
        FrameShow(*button.RarityFrameImage, look.rarity);
    }
    SetText(button.ItemCountText, look.count);
}

}  // namespace

// A refused OpenFor leaves everything as it was. The pane's flag and root are both reset because
// CheckWindowClose does not hide the root itself, so a pane could still be active from the last
// visit.
void ShopWindow::WindowOpen(AccessObject* SetAccessObject) {
    if (!OpenFor(SetAccessObject)) {
        return;
    }
    Check_isOpen = false;
    SetShown(CheckWindowRoot, false);
    SetShown(RerollButton, TargetAccessObj && !shop_stock::IsAllSold(*TargetAccessObj));
    ShopButtonInstant();
    ScrapCountReload();
    RerollButtonReload();
}

// Clearing first keeps a rebuild from adding eight more slots to the grid. The loop runs in slot
// order, which fixes the child order that SoldOutReload counts by.
void ShopWindow::ShopButtonInstant() {
    ShopButtonDestroy();
    const AccessObject* shop = TargetAccessObj.get();
    if (!shop || !ShopButtonObj || !ButtonRoot) {
        engine::Log::Warning("ShopWindow: no stock, slot template or slot root to build the slots from");
        return;
    }
    for (int slot = 0; slot < ShopItemCount; ++slot) {
        engine::GameObject* object = engine::Instantiate(*ShopButtonObj, ButtonRoot.get());
        object->SetName("ShopButton_" + IntegerText(slot));
        if (ShopButton* button = object->GetComponent<ShopButton>()) {
            SlotShow(*button, *shop, slot);
        }
    }
}

// The old slots leave the root at once, so the slots built in the same frame are its only children.
void ShopWindow::ShopButtonDestroy() {
    if (!ButtonRoot) {
        return;
    }
    // A copy, because SetParent takes children off the root while the loop is still walking them.
    const std::vector<engine::GameObject*> slots = ButtonRoot->children();
    for (engine::GameObject* slot : slots) {
        slot->SetActive(false);
        slot->transform().SetParent(nullptr, false);
        engine::Destroy(slot);
    }
}

std::vector<ShopButton*> ShopWindow::SlotButtons() const {
    std::vector<ShopButton*> buttons;
    if (!ButtonRoot) {
        return buttons;
    }
    for (engine::GameObject* child : ButtonRoot->children()) {
        if (ShopButton* button = child->GetComponent<ShopButton>()) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

// The place in the list stands for the slot number, so the third button found shows the sold mark
// of slot 2. A child without a ShopButton would shift all those after it.
void ShopWindow::SoldOutReload() {
    const AccessObject* shop = TargetAccessObj.get();
    if (!shop) {
        return;
    }
    const std::vector<ShopButton*> buttons = SlotButtons();
    for (size_t slot = 0; slot < buttons.size(); ++slot) {
        buttons[slot]->SoldStateSet(shop_stock::IsSold(*shop, static_cast<int>(slot)));
    }
}

// Opening the pane reserves and spends nothing. BuyComfirm reads the slot back from
// LastSelectedListID and checks the sold mark and the price again.
void ShopWindow::ItemButtonPush(int SetListID) {
    const AccessObject* shop = TargetAccessObj.get();
    if (Check_isOpen || !shop) {
        return;
    }
    if (shop_stock::IsSold(*shop, SetListID)) {
        engine::Log::Warning("ShopWindow: slot " + IntegerText(SetListID) + " has nothing to sell");
        return;
    }
    Check_isOpen = true;
    PlayPreset(kSelectSoundPreset);
    SetShown(CheckWindowRoot, true);
    PlayState(Check_Anim, kWindowOpenState);
    SetWindowInteractive(Check_CanvasGroup.get(), true);
    LastSelectedListID = SetListID;
    const int price = shop_stock::Price(*shop, SetListID);
    SetText(Check_PriceText, IntegerText(price));
    // A hint, not a refusal: with 100 scrap held a price of 120 reddens the count, and a price of
    // 100 leaves it alone.
    if (ScrapCountText && InGameDataManager::Required().Scrap_Cursed < price) {
        ScrapCountText->color = kShortColor;
    }
    PaneFill(*shop, SetListID);
}

void ShopWindow::PaneFill(const AccessObject& shop, int slot) {
    const int ware = shop_stock::Ware(shop, slot);
    const shop_ware::PaneLines lines = shop_ware::PaneOf(slot, ware, shop.Element);
    SetText(Check_ItemTypeText, lines.kind);
    SetText(Check_ItemNameText, lines.name);
    SetText(Check_ItemFlavorText, lines.description);
    const shop_ware::SlotLook look = shop_ware::LookOf(slot, ware, shop.Element);
    if (Check_ItemImage) {
        Check_ItemImage->sprite = look.icon;
    }
    if (Check_RarityImage) {
        FrameShow(*Check_RarityImage, look.rarity);
    }
}

// Used by the Cancel button and by a finished purchase. The early return keeps a second call from
// replaying the animation and the sound.
void ShopWindow::CheckWindowClose() {
    if (!Check_isOpen) {
        return;
    }
    PlayState(Check_Anim, kWindowCloseState);
    SetWindowInteractive(Check_CanvasGroup.get(), false);
    Check_isOpen = false;
    if (ScrapCountText) {
        ScrapCountText->color = kOwnedColor;
    }
    PlayPreset(kCloseSoundPreset);
}

// Each call enlarges the token to 96 by 96, and IconSizeUpdate shrinks it back to 64 by 64 over
// the next frames, so a changed count is noticed.
void ShopWindow::ScrapCountReload() {
    SetText(ScrapCountText, IntegerText(InGameDataManager::Required().Scrap_Cursed));
    if (TokenRect) {
        TokenRect->SetSizeDelta(kTokenPopSize);
    }
}

void ShopWindow::Update() {
    IconSizeUpdate();
}

// Time stands still while the shop is open, so both run on unscaled time.
void ShopWindow::IconSizeUpdate() {
    if (TokenRect) {
        TokenRect->SetSizeDelta(engine::MoveTowards(TokenRect->sizeDelta(), kTokenRestSize,
                                                    kTokenShrinkSpeed * engine::Time::unscaledDeltaTime()));
    }
    if (Effect) {
        RerollEffectObj::DissolveStep(*Effect);
    }
}

void ShopWindow::OnWindowClosed() {
    ShopButtonDestroy();
}

engine::MessageResult ShopWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    // The keys are matched as text at run time. The pane's Buy button sends "BuyComfirm" in this
    // spelling, so a key and its sender have to be renamed together.
    static const engine::MessageTable<ShopWindow> table{{"BuyComfirm", &ShopWindow::BuyComfirm},
                                                        {"RerollButtonPush", &ShopWindow::RerollButtonPush},
                                                        {"CheckWindowClose", &ShopWindow::CheckWindowClose}};
    return DispatchOwn(table, method, argument);
}

}  // namespace game

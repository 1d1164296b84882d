// The shop of a room: eight wares for cursed scrap, each sold once, and a reroll of the unsold stock.
// Buying is a hold-to-confirm button per slot; the run's counters show what the player can spend.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/ui/hub/TokenReloader.h"

namespace game {

class ShopWindow : public AccessPointWindow {
public:
    static constexpr int ShopItemCount = 8;
    static constexpr int kSoldOutAchievement = 59;

    // One per slot, in slot order.
    std::vector<OfferButton> ItemButtons;
    engine::Ref<engine::GameObject> RerollButton;
    engine::Ref<engine::Text> RerollCountText;
    engine::Ref<TokenReloader> TokenCounter;

    void WindowOpen(AccessObject* SetAccessObject);
    void ShopReload();
    // Buys the ware of slot SetSlotID.
    void ItemBuy(int SetSlotID);
    void RerollButtonPush();
    void RerollButtonReload();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

private:
    void ShowSlot(const AccessObject& shop, size_t slot);
    static bool IsSlotForSale(const AccessObject& shop, int slot);
    static void GiveWare(const AccessObject& shop, int slot, int ware);
    static bool IsAllSoldOut(const AccessObject& shop);
};

}  // namespace game

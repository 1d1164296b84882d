// What the shop reads of its access point's stock. The lists are the access point's and may be shorter
// than the shop's slots, so every slot is checked against each list it is read from.
#pragma once

#include <algorithm>
#include <cstddef>

#include "game/core/AccessObject.h"

namespace game::shop_stock {

inline bool IsStocked(const AccessObject& shop, int slot) {
    const size_t index = static_cast<size_t>(slot);
    return slot >= 0 && index < shop.ItemID_List.size() && index < shop.ItemCost_List.size() &&
           index < shop.isSoldOut_List.size();
}

// A slot missing from the stock counts as sold: there is nothing in it to buy.
inline bool IsSold(const AccessObject& shop, int slot) {
    return !IsStocked(shop, slot) || shop.isSoldOut_List[static_cast<size_t>(slot)];
}

inline int Ware(const AccessObject& shop, int slot) {
    return shop.ItemID_List[static_cast<size_t>(slot)];
}

inline int Price(const AccessObject& shop, int slot) {
    return shop.ItemCost_List[static_cast<size_t>(slot)];
}

inline bool IsAllSold(const AccessObject& shop) {
    return std::all_of(shop.isSoldOut_List.begin(), shop.isSoldOut_List.end(),
                       [](bool sold) { return sold; });
}

}  // namespace game::shop_stock

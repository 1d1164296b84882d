// How each kind of shop ware looks on its slot, reads in the confirmation pane and is named once
// bought. A slot's kind is its number: 0 and 1 charms, 2 and 3 chips, 4 a heal, 5 a shield, 6 element
// crystals and 7 an element gauge level; `ware` is the charm or chip id or the amount, and `element`
// the shop's element of slots 6 and 7.
#pragma once

#include <optional>
#include <string>

namespace game::shop_ware {

inline constexpr int kFirstChipSlot = 2;
inline constexpr int kHealSlot = 4;
inline constexpr int kShieldSlot = 5;
inline constexpr int kCrystalSlot = 6;
inline constexpr int kGaugeSlot = 7;

struct SlotLook {
    std::string icon;
    // Charms and chips only; the other wares have a transparent frame.
    std::optional<int> rarity;
    std::string count;
};

struct PaneLines {
    std::string kind;
    std::string name;
    std::string description;
};

struct Gain {
    std::string icon;
    std::string name;
};

SlotLook LookOf(int slot, int ware, int element);
PaneLines PaneOf(int slot, int ware, int element);
Gain GainOf(int slot, int ware, int element);

}  // namespace game::shop_ware

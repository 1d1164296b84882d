// The item-type codes of soul-pod offers, reward previews and stage rewards: each pairs with a value
// (an id, an amount or nothing) and has one effect when applied to the run. Pairs carry the codes as
// plain ints, so the helpers here take ints too.
#pragma once

#include <array>

namespace game {

enum class EventItemType {
    SelkaCharm = 0,
    ZorizaChip = 1,
    RedGun = 2,
    BlueGun = 3,
    Scrap_Cursed = 4,
    Scrap_Pure = 5,
    Core_Pure = 6,
    Core_Unstable = 7,
    ElementCrystal_0 = 8,
    ElementCrystal_1 = 9,
    LifeHeal = 10,
    MaxLifeUp = 11,
    Shield = 12,
    MaxShieldUp = 13,
    ElementGageUp = 14,
    LifeCost = 15,
    Scrap_CursedCost = 16,
    ElementCrystal_0Cost = 17,
    ElementCrystal_1Cost = 18,
    MaxLifeCost = 19,
    MaxShieldCost = 20,
    ZorizaStatusUp = 21,
    ZorizaStatusUp_Random = 22,
    None_23 = 23,
    None_24 = 24,
    ElementGageUp_0 = 25,
    ElementGageUp_1 = 26,
    ShieldCost = 27,
    CursedCharmRemove = 28,
    CursedCharmRemoveAll = 29,
    RedGunUpgrade = 30,
    BlueGunUpgrade = 31,
    RedGunModReroll = 32,
    BlueGunModReroll = 33,
    KeyItem_0 = 500,
    KeyItem_1 = 501,
    KeyItem_2 = 502,
    KeyItem_3 = 503,
    KeyItem_4 = 504,
    RandomReward = 900,
    RandomReward_Last = 904,
};

// A draw that found nothing left to give.
inline constexpr int kNoItemLeft = 9999;
inline constexpr int kNoFixedIcon = -1;

constexpr int EventItemCode(EventItemType type) {
    return static_cast<int>(type);
}

constexpr bool IsEventItemIn(int code, EventItemType first, EventItemType last) {
    return code >= EventItemCode(first) && code <= EventItemCode(last);
}

// What a choice pays: never previewed, and tested against what the run holds before the choice.
constexpr bool IsEventItemCost(int code) {
    return IsEventItemIn(code, EventItemType::LifeCost, EventItemType::MaxShieldCost) ||
           code == EventItemCode(EventItemType::ShieldCost);
}

// The entry of the catalogue's `ItemIcons` that stands for a code whatever its value, the same in a
// preview and in a result line; kNoFixedIcon for codes whose icon is the item itself or depends on
// where it shows.
constexpr int FixedIconOf(int code) {
    constexpr int kFirstCode = EventItemCode(EventItemType::Scrap_Cursed);
    // From code 4 to code 33; the statuses, the cursed-charm removals and the empty codes have none.
    constexpr std::array<int, 30> kIcons = {5,  6, 7,  8,  2,  3,  0,  11, 10, 9,  4,  0,  5,  2,  3,
                                            11, 9, -1, -1, -1, -1, 13, 14, 10, -1, -1, 17, 18, 19, 20};
    return code >= kFirstCode && code < kFirstCode + static_cast<int>(kIcons.size())
               ? kIcons[static_cast<size_t>(code - kFirstCode)]
               : kNoFixedIcon;
}

// The entry of the catalogue's `EventItemIcon` of a key item, or kNoFixedIcon for other codes.
constexpr int KeyItemIconOf(int code) {
    constexpr std::array<int, 5> kIcons = {0, 1, 2, 3, 5};
    return IsEventItemIn(code, EventItemType::KeyItem_0, EventItemType::KeyItem_4)
               ? kIcons[static_cast<size_t>(code - EventItemCode(EventItemType::KeyItem_0))]
               : kNoFixedIcon;
}

}  // namespace game

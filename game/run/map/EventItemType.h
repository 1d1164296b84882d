// The item-type codes of soul-pod offers, reward previews and stage rewards: each pairs with a value
// (an id, an amount or nothing) and has one effect when applied to the run.
#pragma once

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
    KeyItem_4 = 504,
    RandomReward = 900,
};

// A draw that found nothing left to give.
inline constexpr int kNoItemLeft = 9999;

}  // namespace game

// Gun and gun-mod tables: the rarity tier of every red and blue gun id, the mod parameters and the
// mod-slot and upgrade constants. Static and fixed; any id outside a table has tier 0.
#pragma once

#include <iterator>

namespace game {

class GunModsStatus {
public:
    static constexpr int WeaponModsCount = 50;
    static constexpr int DefaultModsCount = 2;
    static constexpr float UpgradeLvAttackPer = 3.0f;  // percent per upgrade level
    static constexpr int UpgradeCost = 3;
    static constexpr int ModsUpgradeCost = 50;

    // Tier by gun id 0 to 37.
    static constexpr int kRedGunRarity[] = {0, 0, 0,  // 0-2
                                            5, 0, 0, 1, 1, 1, 1, 2, 0, 3, 2, 1, 3, 3, 2,
                                            1, 2, 1, 1, 0,                                 // 3-22
                                            3, 2, 0, 0, 1, 2, 2, 0, 1, 3, 2, 0, 1, 5, 5};  // 23-37
    static constexpr int kBlueGunRarity[] = {0, 0, 0, 0, 0,                                // 0-4
                                             1, 0, 1, 0, 1, 3, 1, 1, 2, 2, 2, 1, 2,
                                             0, 2, 1, 2, 2, 3, 3,                     // 5-24
                                             3, 5, 1, 1, 0, 0, 1, 1, 0, 3, 2, 5, 5};  // 25-37
    static_assert(std::size(kRedGunRarity) == 38 && std::size(kBlueGunRarity) == 38);

    static constexpr float WeaponMods[] = {10,   5,   0.5, 50, 50, 1,   30, 10,  30,  20,       // 0-9
                                           30,   50,  20,  20, 50, 30,  20, 20,  1,   0.5,      // 10-19
                                           0.05, 30,  50,  20, 20, 20,  20, 0.7, 20,  5,        // 20-29
                                           50,   5,   30,  5,  30, 50,  10, 10,  10,  20,       // 30-39
                                           5,    50,  10,  1,  30, 50,  30, 50,  20,  5,        // 40-49
                                           50,   15,  50,  1,  90, 5,   50, 10,  20,  20,       // 50-59
                                           30,   0.7, 15,  1,  10, 0.7, 10, 5,   0.2, 30,  1};  // 60-70
    static_assert(std::size(WeaponMods) == 71);

    static constexpr int RarityCheck_Red(int SetItemID) { return TierIn(kRedGunRarity, SetItemID); }
    static constexpr int RarityCheck_Blue(int SetItemID) { return TierIn(kBlueGunRarity, SetItemID); }

    // Mod slots of a new gun: the base, an area term (-3, -2, -1 in areas 1 to 3, 0 later) and the
    // common skill node 5 bonus, clamped to 1 .. 7. AreaCount counts the run's areas from 1.
    static int GetModsCount(int AreaCount);

private:
    template <size_t N>
    static constexpr int TierIn(const int (&tiers)[N], int id) {
        return id >= 0 && id < static_cast<int>(N) ? tiers[id] : 0;
    }
};

}  // namespace game

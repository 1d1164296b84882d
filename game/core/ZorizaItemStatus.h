// The companion's chip tables: the rarity tier of every chip id, the chip parameters and the amount
// one companion status level adds. Static and fixed; any id outside the table has tier 0.
#pragma once

#include <array>
#include <iterator>

namespace game {

class ZorizaItemStatus {
public:
    // Tier by chip id 0 to 68; chips 0 to 5 are tier 0.
    static constexpr int kChipRarity[] = {
        0, 0, 0, 0, 0, 0,                                            // 0-5
        1, 1, 1, 0, 2, 1, 1, 1, 2, 1, 2, 3, 3, 0, 1, 1, 0, 0, 1, 1,  // 6-25
        2, 1, 0, 0, 2, 1, 2, 2, 1, 2, 1, 3, 1, 3, 3, 2, 3, 1, 2, 0,  // 26-45
        1, 2, 2, 2, 3, 2, 3, 0, 1, 2, 2, 2, 0, 2, 0, 1, 1, 0, 1, 2,  // 46-65
        2, 1, 3};                                                    // 66-68
    static_assert(std::size(kChipRarity) == 69);

    static constexpr float ZorizaMods[] = {1.5, 1,   100, 50, 2,   20,  20, 20, 20, 20,  // 0-9
                                           20,  20,  30,  5,  100, 0.5, 30, 90, 30, 50,  // 10-19
                                           50,  200, 200, 10, 10,  10,  20, 2};          // 20-27
    static_assert(std::size(ZorizaMods) == 28);

    static constexpr std::array<float, 4> ZorizaStatus_LvUpPoint = {5.0f, 3.0f, 0.1f, 5.0f};

    static constexpr int RarityCheck(int SetItemID) {
        return SetItemID >= 0 && SetItemID < static_cast<int>(std::size(kChipRarity)) ? kChipRarity[SetItemID]
                                                                                      : 0;
    }
};

}  // namespace game

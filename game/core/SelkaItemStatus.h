// The heroine's charm tables: id groups, the rarity tier of every charm id and the charm parameters.
// Static and fixed; any id outside the tables has tier 0.
#pragma once

#include <array>
#include <iterator>

namespace game {

// Keeps no state of its own. The tables and range tests are fixed at compile time, while the two
// counts read the current PlayerBase instance on each call, so their results follow its CharmList.
class SelkaItemStatus {
public:
    // These ids are exactly the ones with tier 4 in kCharmRarity. The group, the tier table and
    // the range in IsCursedOverClockOrUnstable must be changed together.
    static constexpr std::array<int, 15> CursedCharmID = {100, 101, 102, 103, 104, 105, 106, 107,
                                                          108, 109, 110, 111, 112, 113, 114};
    // Follows directly on the cursed ids and matches tier 5 in kCharmRarity.
    static constexpr std::array<int, 7> OverClockCoreID = {115, 116, 117, 118, 119, 120, 121};
    // Matches tier 6 and ends the unbroken run of ids 100 to 128; id 129 has tier 7 and belongs to
    // none of the three groups.
    static constexpr std::array<int, 7> UnstableCharmID = {122, 123, 124, 125, 126, 127, 128};
    // Percent of extra damage the heroine takes per overclock core held.
    static constexpr int OC_defDown = 10;

    // Tier by charm id 0 to 161.
    static constexpr int kCharmRarity[] = {
        1, 0, 0, 0, 0, 0, 0, 2, 0, 2, 1, 2, 0, 2, 1, 0, 0, 0, 0, 0,  // 0-19
        1, 1, 1, 0, 0, 0, 0, 2, 1, 3, 1, 2, 2, 3, 2, 1, 3, 2, 0, 0,  // 20-39
        1, 0, 1, 1, 0, 0, 3, 3, 1, 0, 0, 0, 0, 0, 2, 1, 1, 0, 0, 1,  // 40-59
        1, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 3, 0, 1, 0, 0, 0,  // 60-79
        0, 0, 0, 3, 0, 3, 1, 2, 0, 0, 0, 1, 2, 3, 3, 2, 3, 0, 0, 0,  // 80-99
        4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5,  // 100-119
        5, 5, 6, 6, 6, 6, 6, 6, 6, 7, 0, 1, 0, 2, 2, 2, 1, 1, 1, 0,  // 120-139
        1, 1, 1, 3, 3, 3, 1, 1, 0, 2, 1, 1, 1, 3, 2, 2, 2, 0, 0, 2,  // 140-159
        8, 8};                                                       // 160-161
    // The array takes its length from its initializer, so a dropped or doubled entry, which would
    // shift the tier of every later id, stops the build here. Two swapped entries would still
    // pass.
    static_assert(std::size(kCharmRarity) == 162);

    // Charm parameters by entry number (percent unless the effect says otherwise).
    static constexpr float SelkaMods[] = {0,   20,   50,  20,   50,   20,  0,   30,  30, 40,    // 0-9
                                          10,  1,    20,  10,   0,    50,  40,  20,  2,  20,    // 10-19
                                          50,  40,   50,  40,   30,   30,  5,   10,  1,  100,   // 20-29
                                          3,   1,    50,  30,   50,   30,  30,  30,  1,  100,   // 30-39
                                          0.5, 1,    0.5, 0.02, 1,    0.5, 3,   15,  20, 20,    // 40-49
                                          0.1, 1,    5,   5,    20,   20,  500, 30,  10, 50,    // 50-59
                                          40,  20,   0.5, 15,   10,   5,   20,  0,   15, 5,     // 60-69
                                          20,  0.75, 30,  10,   3,    5,   20,  5,   50, 0,     // 70-79
                                          0.5, 0,    15,  1,    0.5,  3,   30,  2,   30, 0.03,  // 80-89
                                          30,  15,   0.2, 50,   100,  20,  50,  15,  5,  3,     // 90-99
                                          50,  15,   15,  20,   30,   20,  50,  10,  2,  100,   // 100-109
                                          1,   25,   200, 20,   20,   30,  20,  20,  10, 0.2,   // 110-119
                                          90,  30,   50,  30,   5,    20,  50,  30,  20, 20,    // 120-129
                                          10,  5,    5,   15,   0.15, 5,   20,  50,  50, 25,    // 130-139
                                          15,  0.5,  10,  25,   30,   1,   30,  30,  50, 50,    // 140-149
                                          5,   10,   1,   30,   50,   50,  30,  15,  30, 1,     // 150-159
                                          1,   5,    50,  20,   30,   30,  15,  20,  50, 20,    // 160-169
                                          20,  20,   1,   30,   0.1,  30,  10,  100, 20, 100,   // 170-179
                                          20,  0.1,  5,   500,  20,   500, 77,  1,   15, 5,     // 180-189
                                          50,  20,   1,   1,    20,   20};                      // 190-195
    // Guards the entry numbers in the same way. SelkaMods is a plain array read by direct index,
    // so an entry number has to lie in 0 to 195.
    static_assert(std::size(SelkaMods) == 196);

    // A result of 0 does not prove that the id is unknown, since many real charms have tier 0. For
    // example, 129 gives 7, charm 1 gives 0, and both -1 and 162 give 0 as well.
    static constexpr int RarityCheck(int SetItemID) {
        return SetItemID >= 0 && SetItemID < static_cast<int>(std::size(kCharmRarity))
                   ? kCharmRarity[SetItemID]
                   : 0;
    }
    // One range test replaces a search of the three groups, which works only while their ids stay
    // contiguous: 100 to 114, 115 to 121 and 122 to 128.
    static constexpr bool IsCursedOverClockOrUnstable(int SetItemID) {
        return SetItemID >= 100 && SetItemID <= 128;
    }

    // Held cursed charms and overclock cores of the heroine; 0 while there is no heroine.
    static int GetCursedCharmCount();
    // Adds up the CharmList values at the group's ids, so a value above 1 counts in full, and an
    // id past the end of that list adds nothing.
    static int GetOverClockCoreCount();
};

}  // namespace game

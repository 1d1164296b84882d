// What one entry of a charm or chip box is, by its type: how it shows in the list, in the item detail
// window and in the pop-up of a take, and what taking it grants. A failed draw left an amount of cursed
// scrap in place of an item, so for type 2 the id is that amount.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace game::drop_list {

inline constexpr int kCharmEntry = 0;
inline constexpr int kChipEntry = 1;
inline constexpr int kScrapEntry = 2;

struct EntryDetail {
    std::string icon;
    engine::Color frame;
    std::string title;
    std::string text;
    int rarity = 0;
};

bool IsKnownType(int itemType);
// Empty for a type the box does not know.
std::string EntryIcon(int itemType, int itemID);
std::string EntryName(int itemType, int itemID);
// Scrap has no rarity of its own: it shows the lowest.
int EntryRarity(int itemType, int itemID);
// None for a type the box does not know. Some item texts add tip lines as they expand, so the caller
// clears the detail window's tips first.
std::optional<EntryDetail> DetailOf(int itemType, int itemID);
// The pop-up's line for an entry that was taken.
std::string TakenLine(int itemType, int itemID);
// False, with nothing granted, for a type the box does not know.
bool Grant(int itemType, int itemID);

}  // namespace game::drop_list

// The soul-pod sheet as the window reads it: row r holds event r + 2, and a row's role is its flag.
#pragma once

#include <string_view>

#include "game/core/TextSheets.h"

namespace game::soul_pod_sheet {

inline constexpr int kFirstEventID = 2;
// The offer group of a choice that offers nothing.
inline constexpr int kNoOffer = 999;

inline constexpr std::string_view kChoice = "button";
inline constexpr std::string_view kLastChoice = "button_end";
inline constexpr std::string_view kEnd = "end";
inline constexpr std::string_view kEndReturn = "end_return";

// Null past either end of the sheet, or without a text service.
const SoulPodSheetParam* Row(int row);
const SoulPodSheetParam* EventRow(int eventId);

}  // namespace game::soul_pod_sheet

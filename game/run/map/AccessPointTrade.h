// What the room objects' windows pay and hand out. Payments are hold-to-confirm buttons, so every
// outcome, paid or refused, opens the hold lock again for the next press.
#pragma once

#include "game/core/AccessObject.h"

namespace game {

// Texts and icons that name the currencies in a refusal.
inline constexpr int kShortText = 82;
inline constexpr int kUnstableCoreText = 97;
inline constexpr int kUnstableCoreIcon = 8;
inline constexpr int kCursedScrapText = 54;
inline constexpr int kCursedScrapIcon = 5;

// Spends one of the object's rerolls: a free one while they last, else `price` unstable cores.
// False, with nothing spent, when no reroll is left or the cores fall short (the latter with a pop-up).
bool PayReroll(AccessObject& object, int price);

// The pop-up "<currency> <short>" with the currency's icon; the hold lock opens again.
void RefuseShortOf(int currencyText, int currencyIcon);

// The charm joins the run's charms and the heroine's flags follow, when she is there.
void GrantCharm(int charmID);
// The companion equips the chip; without her in the scene the run record keeps it for her.
void GrantChip(int chipID);

}  // namespace game

// What the room objects' windows pay and hand out. Payments are hold-to-confirm buttons, so every
// outcome, paid or refused, opens the hold lock again for the next press.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/AccessObject.h"

namespace game {

// Texts and icons that name the currencies in a refusal.
inline constexpr int kShortText = 82;
inline constexpr int kUnstableCoreText = 97;
inline constexpr int kUnstableCoreIcon = 8;
inline constexpr int kCursedScrapText = 54;
inline constexpr int kCursedScrapIcon = 5;

// Spends one reroll's price: a free reroll while the object has one, else `price` unstable cores.
// False, with nothing spent, when the cores fall short. Counting the object's rerolls is the window's.
bool SpendReroll(AccessObject& object, int price);

// How a window's reroll button shows: usable (alpha 1) with a free reroll, or when paid rerolls are
// allowed and the cores cover the price, else greyed (0.3) and taking no input; the advert button
// shows when the cores fall short with no free reroll and adverts are allowed; the cost line reads
// "-<price> (<cores>)" or, with free rerolls, text 253 and their count. The hold lock opens again.
struct RerollButtonParts {
    engine::Ref<engine::CanvasGroup> RerollButtonCanvasGroup;
    engine::Ref<engine::Text> RerollCostText;
    engine::Ref<engine::GameObject> AdButton;
};
void ShowRerollButton(const RerollButtonParts& parts, const AccessObject& object, int price, bool paidAllowed,
                      bool advertAllowed = true);

// The pop-up "<currency> <short>" with the currency's icon; the hold lock opens again.
void RefuseShortOf(int currencyText, int currencyIcon);

// The charm joins the run's charms; the heroine's flags and the HUD's charm icons follow, when there.
void GrantCharm(int charmID);
// The companion equips the chip; without her in the scene the run record keeps it for her.
void GrantChip(int chipID);

// The pause window's item icons follow the run's charms and chips, when the window exists.
void ReloadPauseItemIcons();

}  // namespace game

// The currencies a day's login bonus can be paid in, with the texts and icon that name each. Kinds
// outside the table are shown with the template's sprite and pay nothing.
#pragma once

#include <string>

#include "game/core/TokenStatus.h"

namespace game {

struct LoginBonusKind {
    int TokenStatus::*currency;
    int nameText;
    int descriptionText;
    int icon;  // entry of the item icon list
};

// Null for a kind that is no currency.
const LoginBonusKind* FindLoginBonusKind(int kind);

std::string LoginBonusKindIcon(const LoginBonusKind& kind);

}  // namespace game

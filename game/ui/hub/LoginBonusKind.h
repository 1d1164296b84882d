// The currencies a day's login bonus can be paid in, with the adder that pays each within its cap and
// the texts and icon that name it. Kinds outside the table are shown with the template's sprite and pay
// nothing.
#pragma once

#include <string>

namespace game {

struct LoginBonusKind {
    void (*add)(int count);
    int nameText;
    int descriptionText;
    int icon;  // entry of the item icon list
};

// Null for a kind that is no currency.
const LoginBonusKind* FindLoginBonusKind(int kind);

std::string LoginBonusKindIcon(const LoginBonusKind& kind);

}  // namespace game

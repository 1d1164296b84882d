// Numbers as composed texts show them, the same in every locale: integers in plain decimal, decimals
// in their shortest general form with at most seven significant digits and '.' as the separator.
#pragma once

#include <string>

namespace game {

std::string IntegerText(int value);
// 20 as "20", 1.5 as "1.5", 0.3f as "0.3".
std::string DecimalText(float value);

}  // namespace game

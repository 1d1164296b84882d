// The device's system language as a text column: 0 Japanese, 1 English, 2 Simplified Chinese,
// 3 Traditional Chinese, 4 Korean. Anything else, Chinese without a script or region included, is 1.
#pragma once

#include <string_view>

namespace game {

// A POSIX locale name such as "ko_KR.UTF-8", "zh_TW" or "zh_Hans_CN".
int LanguageIDFromLocale(std::string_view locale);
// From the LANG environment variable.
int SystemLanguageID();

}  // namespace game

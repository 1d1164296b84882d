// The device's system language as a text column: 0 Japanese, 1 English, 2 Simplified Chinese,
// 3 Traditional Chinese, 4 Korean. Anything else, Chinese without a script or region included, is 1.
#pragma once

#include "engine/platform/SystemLanguage.h"

namespace game {

int LanguageColumn(engine::SystemLanguage language);
// The column of the engine's system language.
int SystemLanguageID();

}  // namespace game

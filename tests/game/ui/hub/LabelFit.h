// Checks that a label shows its whole text inside its rectangle, and finds the widest texts of the
// content that a label may be given, measured in the interface font at the label's largest size.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFont.h"
#include "game/core/ConfigHolder.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GunModsStatus.h"

namespace game {

inline constexpr int kLanguageCount = 5;
// A gun as far upgraded as a long run takes it: two digits after its name.
inline constexpr int kLongUpgradeLevel = 99;

inline std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Every character of the label's text is on a shown line, and every line fits its rectangle.
inline ::testing::AssertionResult ShowsWholeInside(engine::Text& label) {
    const engine::TextLayout& layout = label.Layout();
    const engine::Vector2 box = label.rectTransform().size();
    std::string shown;
    for (const std::string& line : layout.lines) {
        shown += line;
    }
    if (layout.isTruncated || WithoutSpaces(shown) != WithoutSpaces(label.PlainText())) {
        return ::testing::AssertionFailure()
               << "\"" << label.text() << "\" is cut at size " << layout.fontSize;
    }
    if (!layout.FitsIn(box)) {
        return ::testing::AssertionFailure() << "\"" << label.text() << "\" runs out of its " << box.x
                                             << " x " << box.y << " rectangle at size " << layout.fontSize;
    }
    return ::testing::AssertionSuccess();
}

// The id of the gun of this colour (0 red, 1 blue) whose name, as the gun cards write it, is the widest
// in the current language.
inline int WidestGunName(int colour, const engine::Text& label) {
    const int size = label.resizeTextForBestFit ? label.resizeTextMaxSize : label.fontSize;
    int widestId = 0;
    int widest = -1;
    for (int id = 0; id < static_cast<int>(std::size(GunModsStatus::kRedGunRarity)); ++id) {
        const std::string name = ExcelSheetManager::Required().GetGunName(colour, id, 0, kLongUpgradeLevel);
        const int width = engine::UiFont::Shared().Width(name, size);
        if (width > widest) {
            widest = width;
            widestId = id;
        }
    }
    return widestId;
}

inline void SetLanguage(int language) {
    ConfigHolder::Required().SetLanguageID = language;
}

}  // namespace game

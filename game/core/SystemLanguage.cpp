// Locale names to text columns, by language and, for Chinese, by script or region.
#include "game/core/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <string>

namespace game {

namespace {

constexpr int kJapanese = 0;
constexpr int kEnglish = 1;
constexpr int kSimplifiedChinese = 2;
constexpr int kTraditionalChinese = 3;
constexpr int kKorean = 4;

// The parts after the language code, up to the encoding or modifier ("Hans", "CN").
bool HasSubtag(std::string_view locale, std::string_view subtag) {
    std::string_view rest = locale.substr(0, locale.find_first_of(".@"));
    size_t start = rest.find_first_of("_-");
    while (start != std::string_view::npos) {
        size_t end = rest.find_first_of("_-", start + 1);
        if (rest.substr(start + 1, end == std::string_view::npos ? end : end - start - 1) == subtag) {
            return true;
        }
        start = end;
    }
    return false;
}

int ChineseColumn(std::string_view locale) {
    for (std::string_view subtag : {"Hans", "CN", "SG"}) {
        if (HasSubtag(locale, subtag)) {
            return kSimplifiedChinese;
        }
    }
    for (std::string_view subtag : {"Hant", "TW", "HK", "MO"}) {
        if (HasSubtag(locale, subtag)) {
            return kTraditionalChinese;
        }
    }
    return kEnglish;
}

}  // namespace

int LanguageIDFromLocale(std::string_view locale) {
    std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == "ja") {
        return kJapanese;
    }
    if (language == "ko") {
        return kKorean;
    }
    if (language == "zh") {
        return ChineseColumn(locale);
    }
    return kEnglish;
}

int SystemLanguageID() {
    const char* locale = std::getenv("LANG");
    return LanguageIDFromLocale(locale != nullptr ? locale : "");
}

}  // namespace game

// Locale parsing for the system language: language, then an optional script or region tag.
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// Reduces a locale name to the few languages the enum knows: lower case first, then the part
// before the first separator as the language and the rest as its qualifier.
// LanguageFromEnvironment picks the variable and hands its value to LanguageFromLocale, which asks
// ChineseVariant only for "zh".
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Script tags win over regions; regions that write traditional characters are listed, any other
// region with a Chinese language writes simplified ones.
SystemLanguage ChineseVariant(const std::string& qualifier) {
    constexpr std::array<std::string_view, 3> kTraditionalTags = {"tw", "hk", "mo"};
    if (qualifier.empty()) {
        return SystemLanguage::Chinese;
    }
    if (qualifier.starts_with("hant")) {
        return SystemLanguage::ChineseTraditional;
    }
    if (qualifier.starts_with("hans")) {
        return SystemLanguage::ChineseSimplified;
    }
    bool traditional =
        std::find(kTraditionalTags.begin(), kTraditionalTags.end(), qualifier) != kTraditionalTags.end();
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Other:
            break;
    }
    return "Other";
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // "zh_TW.UTF-8" becomes "zh_tw"; with neither mark present, find_first_of gives npos and
    // substr keeps the whole name.
    std::string name = Lowered(locale.substr(0, locale.find_first_of(".@")));
    size_t separator = name.find_first_of("_-");
    std::string language = name.substr(0, separator);
    // Without the npos test, npos + 1 would wrap to 0 and plain "zh" would get "zh" as its
    // qualifier, turning Chinese into ChineseSimplified.
    std::string qualifier = separator == std::string::npos ? "" : name.substr(separator + 1);
    if (language == "ja") {
        return SystemLanguage::Japanese;
    }
    if (language == "en") {
        return SystemLanguage::English;
    }
    if (language == "ko") {
        return SystemLanguage::Korean;
    }
    if (language == "zh") {
        // Only the first tag counts: "zh-Hans-TW" passes "hans" and is simplified despite its
        // region.
        return ChineseVariant(qualifier.substr(0, qualifier.find_first_of("_-")));
    }
    return SystemLanguage::Other;
}

SystemLanguage LanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides even if it maps to Other: LC_ALL=C hides
        // LANG=ja_JP.
        if (value != nullptr && *value != '\0') {
            return LanguageFromLocale(value);
        }
    }
    return SystemLanguage::Other;
}

}  // namespace engine

// The device's system language, as far as the game's text columns care, and how a POSIX locale name
// maps to it. A Chinese locale without a region or script stays plain Chinese: it names no script.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Japanese,
    English,
    ChineseSimplified,
    ChineseTraditional,
    Chinese,  // Chinese with neither region nor script given
    Korean,
    Other,  // any other language, and the C and POSIX locales
};

std::string_view SystemLanguageName(SystemLanguage language);

// "ja_JP.UTF-8", "zh_TW", "zh-Hant", "ko", "C": codeset and modifier are ignored, case too.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The first non-empty of LC_ALL, LC_MESSAGES and LANG (the POSIX order), mapped; Other when none is set.
SystemLanguage LanguageFromEnvironment();

}  // namespace engine

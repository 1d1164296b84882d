// Locale names to system languages, and which environment variable decides.
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Application.h"
#include "tests/support/ScopedEnvironment.h"

namespace engine {
namespace {

TEST(SystemLanguage, LocaleNamesMapToTheGamesLanguages) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // A script tag outranks the region: zh-Hant-CN is Traditional although zh_CN is Simplified,
    // and zh-Hans-TW is the reverse. Either separator and either letter case is accepted, and an
    // encoding after the dot has no say. The language part must match whole, so jav_ID is not
    // taken for Japanese.
    const Case cases[] = {
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"ja", SystemLanguage::Japanese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en_GB", SystemLanguage::English},
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK.Big5-HKSCS", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh-Hans-TW", SystemLanguage::ChineseSimplified},
        {"ZH_tw", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"de_DE.UTF-8", SystemLanguage::Other},
        {"C", SystemLanguage::Other},
        {"C.UTF-8", SystemLanguage::Other},
        {"POSIX", SystemLanguage::Other},
        {"", SystemLanguage::Other},
        {"jav_ID", SystemLanguage::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageFromLocale(c.locale), c.expected) << c.locale;
    }
}

using testsupport::ScopedEnvironment;

// The application's language override goes back to none after each test.
class SystemLanguageEnvironment : public ::testing::Test {
protected:
    // The override is held by Application, not by the fixture, so without this reset the Korean
    // set in one test could answer for the environment in the next.
    ~SystemLanguageEnvironment() override { Application::Reset(); }
};

TEST_F(SystemLanguageEnvironment, FirstNonEmptyOfLcAllLcMessagesAndLangDecides) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        SystemLanguage expected;
    };
    // An empty string is passed over like an unset variable: in the second row LC_ALL is empty, so
    // LC_MESSAGES decides and gives Japanese. With all three null the result is Other.
    const Case cases[] = {
        {"ko_KR.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8", SystemLanguage::Korean},
        {"", "ja_JP.UTF-8", "zh_CN.UTF-8", SystemLanguage::Japanese},
        {nullptr, nullptr, "zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {nullptr, nullptr, nullptr, SystemLanguage::Other},
    };
    for (const Case& c : cases) {
        // All three variables are handled on each pass, null ones included, so that a value from
        // the machine running the tests cannot decide a row.
        ScopedEnvironment lcAll("LC_ALL", c.lcAll);
        ScopedEnvironment lcMessages("LC_MESSAGES", c.lcMessages);
        ScopedEnvironment lang("LANG", c.lang);
        EXPECT_EQ(LanguageFromEnvironment(), c.expected) << (c.lang != nullptr ? c.lang : "(unset)");
        // No override is set in this test, so the application has to give the same answer as the
        // environment.
        EXPECT_EQ(Application::systemLanguage(), c.expected);
    }
}

TEST_F(SystemLanguageEnvironment, OverrideWinsOverTheEnvironmentUntilCleared) {
    // LC_ALL comes first in the order, so whatever LANG the machine has does not matter here.
    ScopedEnvironment lcAll("LC_ALL", "ja_JP.UTF-8");
    Application::SetSystemLanguageOverride(SystemLanguage::Korean);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    // An empty optional removes the override instead of choosing a language, so the next read
    // falls back to LC_ALL and gives Japanese.
    Application::SetSystemLanguageOverride(std::nullopt);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
}

}  // namespace
}  // namespace engine

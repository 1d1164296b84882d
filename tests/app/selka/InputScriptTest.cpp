#include <gtest/gtest.h>

#include <sstream>

#include "app/selka/InputScript.h"

namespace selka {
namespace {

ScriptParseResult Parse(const std::string& text) {
    std::istringstream input(text);
    return ParseInputScript(input);
}

TEST(InputScript, ParsesEveryEventKindInFrameOrder) {
    ScriptParseResult result = Parse(
        "{\"frame\": 5, \"press\": \"MainUI_Root/TitleMenu/Start\"}\n"
        "\n"
        "{\"frame\": 2, \"pointer\": \"down\", \"x\": 10, \"y\": 20.5}\n"
        "{\"frame\": 2, \"pointer\": \"up\", \"x\": 10, \"y\": 20.5}\n"
        "{\"frame\": 3, \"key\": \"back\"}\n");
    ASSERT_TRUE(result.error.empty()) << result.error;
    ASSERT_EQ(result.events.size(), 4u);
    EXPECT_EQ(result.events[0].frame, 2);
    EXPECT_EQ(std::get<PointerEvent>(result.events[0].action).phase, PointerEvent::Phase::Down);
    EXPECT_EQ(std::get<PointerEvent>(result.events[1].action).phase, PointerEvent::Phase::Up);
    EXPECT_FLOAT_EQ(std::get<PointerEvent>(result.events[1].action).y, 20.5f);
    EXPECT_EQ(std::get<KeyEvent>(result.events[2].action).key, "escape") << "the back key is sent as Escape";
    EXPECT_EQ(std::get<ButtonPress>(result.events[3].action).path, "MainUI_Root/TitleMenu/Start");
}

TEST(InputScript, BadLinesAreNamedByNumber) {
    struct Case {
        const char* text;
        const char* errorStart;
    };
    const Case cases[] = {
        {"{\"frame\": 1, \"key\": \"back\"}\nnot json\n", "input script line 2: "},
        {"{\"key\": \"back\"}\n", "input script line 1: "},
        {"{\"frame\": 0, \"key\": \"back\"}\n", "input script line 1: frame must be 1 or more"},
        {"{\"frame\": 1, \"pointer\": \"hover\", \"x\": 1, \"y\": 1}\n",
         "input script line 1: pointer must be"},
        {"{\"frame\": 1, \"pointer\": \"down\", \"x\": 1}\n", "input script line 1: "},
        {"{\"frame\": 1, \"jump\": true}\n", "input script line 1: expected one of"},
        {"[1, 2]\n", "input script line 1: a line must be a JSON object"},
        {"{\"frame\": 1, \"key\": \"hyperspace\"}\n", "input script line 1: no key is named \"hyperspace\""},
    };
    for (const Case& badCase : cases) {
        ScriptParseResult result = Parse(badCase.text);
        EXPECT_EQ(result.error.rfind(badCase.errorStart, 0), 0u) << badCase.text << " gave: " << result.error;
        EXPECT_TRUE(result.events.empty());
    }
}

}  // namespace
}  // namespace selka

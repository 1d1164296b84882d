// Reading stored fields: values that do not fit the field are refused so that the record keeps its own.
#include "game/core/RecordJson.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Offers JSON values to ReadJsonValue as an int and as a float, and checks that a refusal leaves
// the target untouched.
TEST(RecordJson, NumbersThatDoNotFitTheFieldAreRefused) {
    struct Case {
        const char* stored;
        bool intAccepted;
        bool floatAccepted;
    };
    // 2147483648 is one past the int maximum but fits a float; 1e39 exceeds even the float maximum
    // of about 3.4e38. Strings and booleans are not converted.
    const Case cases[] = {
        {"7", true, true},       {"-2147483648", true, true}, {"2147483648", false, true},
        {"1.5", false, true},    {"1e39", false, false},      {"-1e39", false, false},
        {"\"3\"", false, false}, {"true", false, false},      {"18446744073709551615", false, true},
    };
    for (const Case& numberCase : cases) {
        nlohmann::json stored = nlohmann::json::parse(numberCase.stored);
        // No case stores 42 or 4.5, so a write despite refusal would show.
        int integer = 42;
        float real = 4.5f;
        EXPECT_EQ(ReadJsonValue(stored, integer), numberCase.intAccepted) << numberCase.stored;
        EXPECT_EQ(ReadJsonValue(stored, real), numberCase.floatAccepted) << numberCase.stored;
        if (!numberCase.intAccepted) {
            EXPECT_EQ(integer, 42) << numberCase.stored;
        }
        if (!numberCase.floatAccepted) {
            EXPECT_EQ(real, 4.5f) << numberCase.stored;
        }
    }
}

}  // namespace
}  // namespace game

// The save package's settings: the default file name and the password that seals saved files.
// The password comes from one place only: the setter, else $SELKA_SAVE_PASSWORD, else the default.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class SaveSettings {
public:
    static constexpr std::string_view kDefaultFileName = "OL_Data.es3";

    // Never log or show the value.
    static const std::string& Password();
    static void SetPassword(std::string password);
    // Back to the environment's or the default value.
    static void ResetPassword();
};

}  // namespace engine

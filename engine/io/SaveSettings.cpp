// The default password keeps files from casual reading and editing; an installation that wants
// more sets its own through the environment.
#include "engine/io/SaveSettings.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

constexpr const char* kDefaultPassword = "selka-save-default-password";
constexpr const char* kPasswordVariable = "SELKA_SAVE_PASSWORD";

std::optional<std::string>& ExplicitPassword() {
    static std::optional<std::string> password;
    return password;
}

std::string ConfiguredPassword() {
    const char* fromEnvironment = std::getenv(kPasswordVariable);
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : kDefaultPassword;
}

}  // namespace

const std::string& SaveSettings::Password() {
    if (!ExplicitPassword()) {
        ExplicitPassword() = ConfiguredPassword();
    }
    return *ExplicitPassword();
}

void SaveSettings::SetPassword(std::string password) {
    ExplicitPassword() = std::move(password);
}

void SaveSettings::ResetPassword() {
    ExplicitPassword().reset();
}

}  // namespace engine

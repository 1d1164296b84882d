// The default password keeps files from casual reading and editing; an installation that wants
// more sets its own through the environment.
#include "engine/io/SaveSettings.h"

#include <cstdlib>
#include <optional>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

constexpr const char* kDefaultPassword = "selka-save-default-password";
constexpr const char* kPasswordVariable = "SELKA_SAVE_PASSWORD";

std::optional<std::string>& ExplicitPassword() {
    static ProcessLocal<std::optional<std::string>> password(ProcessState::Lifetime::Setting);
    return password.Get();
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

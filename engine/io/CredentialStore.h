// Protected storage of named secrets (account e-mail and password). Secrets are never logged and
// never written in the clear; tests replace the platform's store with their own.
#pragma once

#include <optional>
#include <string>

#include "engine/io/IoStatus.h"

namespace engine {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // No value when the secret is not stored (or the store cannot be read, which is logged).
    virtual std::optional<std::string> Get(const std::string& name) = 0;
    virtual IoStatus Set(const std::string& name, const std::string& secret) = 0;
    // Erasing a missing secret succeeds.
    virtual IoStatus Erase(const std::string& name) = 0;

    // The running platform's store, or the one installed by SetPlatform.
    static CredentialStore& Platform();
    // Not owned; nullptr returns to the platform's own store.
    static void SetPlatform(CredentialStore* store);
};

}  // namespace engine

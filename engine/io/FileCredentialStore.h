// The desktop credential store: one sealed file in the data folder, readable by its owner only
// (mode 0600), sealed under the installation's credential key (CredentialKey), never under the save
// password that ships in the program, so that no secret is ever stored in the clear.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/io/CredentialStore.h"

namespace engine {

class FileCredentialStore final : public CredentialStore {
public:
    static constexpr std::string_view kDefaultFileName = "Credentials.sealed";
    // The store holds a few short secrets; a larger file never came from the game and is set aside as
    // damaged without being read.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    explicit FileCredentialStore(std::string fileName = std::string(kDefaultFileName));

    std::optional<std::string> Get(const std::string& name) override;
    IoStatus Set(const std::string& name, const std::string& secret) override;
    IoStatus Erase(const std::string& name) override;

private:
    // Applies change to the stored secrets and commits them; a file that cannot be read, or a key that
    // cannot be had, is never replaced.
    template <class Change>
    IoStatus Update(Change change);

    std::string fileName;
};

}  // namespace engine

// The installation's own key for sealing credentials: 32 random bytes made once and kept in an
// owner-only file outside the data folder, so that neither the program nor a copy of the data folder
// holds what opens the credential file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/IoStatus.h"

namespace engine {

class CredentialKey {
public:
    static constexpr std::string_view kFileName = "credential.key";
    static constexpr std::size_t kSize = 32;

    // What becomes of a key file that is there but holds no key (of another length, a link, no regular
    // file, another user's). Keep answers a failure and leaves it, for while something sealed under it
    // may exist; Replace sets it aside and makes a new key.
    enum class IfDamaged { Keep, Replace };

    // The key as the password text that seals under it (its bytes in hex digits); a missing key file
    // is made. Never log or show the value. A key file that cannot be read is never replaced.
    static IoResult<std::string> PasswordText(IfDamaged ifDamaged);

    // The key file's folder. Precedence: the setter, then $SELKA_KEY_DIR, then $XDG_CONFIG_HOME/selka,
    // then ~/.config/selka; empty when none can be determined (no home folder).
    static std::filesystem::path Folder();
    // Wins over the environment; an empty path returns to the environment's choice.
    static void SetFolder(std::filesystem::path folder);
};

}  // namespace engine

// Sealing of stored text: AES-256-GCM under a key derived from a password with PBKDF2-HMAC-SHA256.
// A sealed text is a header (magic, version, salt, nonce), the cipher text and the tag; the header is
// authenticated too, so any changed byte makes opening fail instead of yielding altered text.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/IoStatus.h"

namespace engine {

// Every call draws a fresh random nonce. The salt is drawn once per password and process (and taken
// over from the last file opened under that password), so the costly key derivation runs at most
// once per salt and saves stay cheap.
IoResult<std::string> SealText(std::string_view plainText, const std::string& password);
IoResult<std::string> OpenSealedText(std::string_view sealedText, const std::string& password);

}  // namespace engine

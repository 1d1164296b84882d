// Only the content decides whether a file is damaged: failing to read its bytes says nothing about them,
// so such a file is never set aside, lest the next write replace a good file the player still has.
#include "engine/io/JsonObjectFile.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/BoundedJson.h"
#include "engine/io/Crypto.h"
#include "engine/io/DataFileRead.h"
#include "engine/io/SaveSettings.h"

namespace engine {
namespace {

// On failure, the reason the current password gives: the former one is only a way out for old files.
IoResult<std::string> OpenUnderEither(const std::string& bytes, const SealingPasswords& passwords,
                                      bool& isUnderFormer) {
    // The current password is tried first, so a file it opens never counts as sealed under the
    // former one. When both fail, the first failure is returned, and isUnderFormer keeps the value
    // the caller gave it.
    IoResult<std::string> opened = OpenSealedText(bytes, passwords.current);
    if (opened || !passwords.former) {
        return opened;
    }
    IoResult<std::string> openedByFormer = OpenSealedText(bytes, *passwords.former);
    if (!openedByFormer) {
        return opened;
    }
    isUnderFormer = true;
    return openedByFormer;
}

// Plain text when passwords is null.
IoResult<JsonObjectText> Decode(std::string bytes, const SealingPasswords* passwords) {
    // A failure from here on, whether in opening or in parsing, is a verdict on the content; Read
    // answers it by setting the file aside.
    JsonObjectText decoded;
    decoded.doesExist = true;
    if (passwords != nullptr) {
        IoResult<std::string> opened = OpenUnderEither(bytes, *passwords, decoded.isSealedUnderFormer);
        if (!opened) {
            return opened.Status();
        }
        decoded.text = std::move(opened.Value());
    } else {
        decoded.text = std::move(bytes);
    }
    // Parsing only views the text, which stays in decoded beside the object: a caller can then
    // seal the same text anew without serializing the object again.
    IoResult<nlohmann::json> object = ParseJsonObject(decoded.text);
    if (!object) {
        return object.Status();
    }
    decoded.object = std::move(object.Value());
    return decoded;
}

// The file starts as absent once it is set aside.
IoResult<JsonObjectText> SetAside(const std::filesystem::path& file, const std::string& damage) {
    // If the damaged file cannot be moved out of the way, the caller gets a failure rather than an
    // empty object; otherwise its next write would replace the only copy.
    IoStatus setAside = SetAsideUnreadableFile(file, damage);
    if (!setAside) {
        return setAside;
    }
    return JsonObjectText();
}

// Both public readers end here. The order sorts the outcomes: unreadable bytes are a failure and
// leave the file alone, a missing file is an empty object with doesExist false, and only oversized
// or undecodable content is set aside.
IoResult<JsonObjectText> Read(const std::filesystem::path& file, const SealingPasswords* passwords,
                              std::size_t maxBytes) {
    IoResult<DataFileBytes> bytes = ReadDataFile(file, maxBytes, LinkHandling::Refuse);
    if (!bytes) {
        return bytes.Status();
    }
    if (bytes.Value().state == DataFileBytes::State::Missing) {
        return JsonObjectText();
    }
    if (bytes.Value().state == DataFileBytes::State::TooLarge) {
        return SetAside(file, TooLargeReason(maxBytes));
    }
    IoResult<JsonObjectText> decoded = Decode(std::move(bytes.Value().bytes), passwords);
    if (decoded) {
        return decoded;
    }
    // The decoding error becomes the recorded damage, so the reason names the step that failed,
    // opening or parsing.
    return SetAside(file, decoded.Error());
}

}  // namespace

IoResult<JsonObjectText> ReadJsonObjectFile(const std::filesystem::path& file, FileSealing sealing,
                                            std::size_t maxBytes) {
    if (sealing == FileSealing::Plain) {
        return Read(file, nullptr, maxBytes);
    }
    // With no former password there is only one attempt at opening, and isSealedUnderFormer stays
    // false for these files.
    SealingPasswords savePassword{SaveSettings::Password(), std::nullopt};
    return Read(file, &savePassword, maxBytes);
}

IoResult<JsonObjectText> ReadJsonObjectFile(const std::filesystem::path& file,
                                            const SealingPasswords& passwords, std::size_t maxBytes) {
    return Read(file, &passwords, maxBytes);
}

IoStatus WriteJsonObjectFile(const std::filesystem::path& file, std::string_view text, FileSealing sealing) {
    if (sealing == FileSealing::Plain) {
        return ReplaceFileAtomically(file, text);
    }
    return WriteJsonObjectFile(file, text, SaveSettings::Password());
}

IoStatus WriteJsonObjectFile(const std::filesystem::path& file, std::string_view text,
                             const std::string& password) {
    // Sealing is finished in memory before the file is touched, so a failure here leaves the
    // existing file as it was.
    IoResult<std::string> sealed = SealText(text, password);
    if (!sealed) {
        return sealed.Status();
    }
    return ReplaceFileAtomically(file, sealed.Value());
}

IoResult<std::string> SerializeJsonObject(const nlohmann::json& object) {
    // The library throws from dump when a string is not valid UTF-8; the catch turns that into a
    // failure result, so callers need no handler of their own.
    try {
        return object.dump();
    } catch (const nlohmann::json::exception& error) {
        return IoStatus::Failure(std::string("cannot write value: ") + error.what());
    }
}

IoResult<nlohmann::json> ParseJsonObject(std::string_view text) {
    IoResult<nlohmann::json> parsed = ParseBoundedJson(text);
    // A parse failure passes through with its own message; only text that parsed as something
    // else, such as [1, 2], gets this one.
    if (parsed && !parsed.Value().is_object()) {
        return IoStatus::Failure("not a JSON object");
    }
    return parsed;
}

}  // namespace engine

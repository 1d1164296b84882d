// The file is read on every access: secrets are rare and small, and nothing stays cached in memory. A
// file from before the credential key, sealed under the save password, is sealed anew under the key the
// first time it is read, so that no secret stays under a password anyone can find in the program.
#include "engine/io/FileCredentialStore.h"

#include "engine/core/Log.h"
#include "engine/io/CredentialKey.h"
#include "engine/io/DataPath.h"
#include "engine/io/JsonObjectFile.h"
#include "engine/io/SaveSettings.h"

namespace engine {
namespace {

struct Secrets {
    nlohmann::json values = nlohmann::json::object();
    std::filesystem::path file;
    std::string password;  // empty when nothing was opened and nothing is to be written
};

bool DoesExist(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
}

// Messages name the store, never a secret or the key.
void SealAnew(const std::string& fileName, const Secrets& secrets, const std::string& text) {
    IoStatus sealed = WriteJsonObjectFile(secrets.file, text, secrets.password);
    if (!sealed) {
        Log::Error("cannot seal credential store " + fileName +
                   " under the credential key, it stays as it was: " + sealed.Error());
    }
}

// No key is made for reading a store that has no file yet. A damaged key is replaced only while there
// is no file that it might open.
IoResult<Secrets> OpenSecrets(const std::string& fileName, bool isForWriting) {
    IoResult<std::filesystem::path> file = DataPath::FileIn(fileName);
    if (!file) {
        return file.Status();
    }
    Secrets secrets{nlohmann::json::object(), file.Value(), {}};
    bool doesExist = DoesExist(secrets.file);
    if (!doesExist && !isForWriting) {
        return secrets;
    }
    IoResult<std::string> key = CredentialKey::PasswordText(doesExist ? CredentialKey::IfDamaged::Keep
                                                                      : CredentialKey::IfDamaged::Replace);
    if (!key) {
        return key.Status();
    }
    secrets.password = std::move(key.Value());
    IoResult<JsonObjectText> read =
        ReadJsonObjectFile(secrets.file, SealingPasswords{secrets.password, SaveSettings::Password()},
                           FileCredentialStore::kMaxFileBytes);
    if (!read) {
        return read.Status();
    }
    if (read.Value().isSealedUnderFormer) {
        SealAnew(fileName, secrets, read.Value().text);
    }
    secrets.values = std::move(read.Value().object);
    return secrets;
}

IoResult<Secrets> ReadSecrets(const std::string& fileName, bool isForWriting) {
    IoResult<Secrets> secrets = OpenSecrets(fileName, isForWriting);
    if (!secrets) {
        Log::Error("cannot read credential store " + fileName + ": " + secrets.Error());
    }
    return secrets;
}

}  // namespace

FileCredentialStore::FileCredentialStore(std::string fileName) : fileName(std::move(fileName)) {}

std::optional<std::string> FileCredentialStore::Get(const std::string& name) {
    IoResult<Secrets> secrets = ReadSecrets(fileName, false);
    if (!secrets) {
        return std::nullopt;
    }
    auto stored = secrets.Value().values.find(name);
    if (stored == secrets.Value().values.end() || !stored->is_string()) {
        return std::nullopt;
    }
    return stored->get<std::string>();
}

IoStatus FileCredentialStore::Set(const std::string& name, const std::string& secret) {
    return Update([&](nlohmann::json& secrets) { secrets[name] = secret; });
}

IoStatus FileCredentialStore::Erase(const std::string& name) {
    return Update([&](nlohmann::json& secrets) { secrets.erase(name); });
}

template <class Change>
IoStatus FileCredentialStore::Update(Change change) {
    IoResult<Secrets> secrets = ReadSecrets(fileName, true);
    if (!secrets) {
        return secrets.Status();
    }
    change(secrets.Value().values);
    IoResult<std::string> text = SerializeJsonObject(secrets.Value().values);
    IoStatus written = text
                           ? WriteJsonObjectFile(secrets.Value().file, text.Value(), secrets.Value().password)
                           : text.Status();
    if (!written) {
        Log::Error("cannot write credential store " + fileName + ": " + written.Error());
    }
    return written;
}

}  // namespace engine

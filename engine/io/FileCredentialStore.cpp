// The file is read on every access: secrets are rare and small, and nothing stays cached in memory.
#include "engine/io/FileCredentialStore.h"

#include "engine/core/Log.h"
#include "engine/io/DataPath.h"
#include "engine/io/JsonObjectFile.h"

namespace engine {
namespace {

// Messages name the store and the secret, never its value.
IoResult<nlohmann::json> ReadSecrets(const std::string& fileName,
                                     const IoResult<std::filesystem::path>& file) {
    IoResult<JsonObjectText> read =
        file ? ReadJsonObjectFile(file.Value(), FileSealing::Sealed) : file.Status();
    if (!read) {
        Log::Error("cannot read credential store " + fileName + ": " + read.Error());
        return read.Status();
    }
    return std::move(read.Value().object);
}

}  // namespace

FileCredentialStore::FileCredentialStore(std::string fileName) : fileName(std::move(fileName)) {}

std::optional<std::string> FileCredentialStore::Get(const std::string& name) {
    IoResult<nlohmann::json> secrets = ReadSecrets(fileName, DataPath::FileIn(fileName));
    if (!secrets) {
        return std::nullopt;
    }
    auto stored = secrets.Value().find(name);
    if (stored == secrets.Value().end() || !stored->is_string()) {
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
    IoResult<std::filesystem::path> file = DataPath::FileIn(fileName);
    IoResult<nlohmann::json> secrets = ReadSecrets(fileName, file);
    if (!secrets) {
        return secrets.Status();
    }
    change(secrets.Value());
    IoResult<std::string> text = SerializeJsonObject(secrets.Value());
    IoStatus written =
        text ? WriteJsonObjectFile(file.Value(), text.Value(), FileSealing::Sealed) : text.Status();
    if (!written) {
        Log::Error("cannot write credential store " + fileName + ": " + written.Error());
    }
    return written;
}

}  // namespace engine

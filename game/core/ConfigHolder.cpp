// The options record's start (stored record, else the system language), its credential accessors
// on the protected storage and the migration of credentials out of old stored records.
#include "game/core/ConfigHolder.h"

#include "engine/core/Log.h"
#include "engine/io/CredentialStore.h"
#include "game/core/MainManager.h"
#include "game/core/RecordStorage.h"
#include "game/core/SystemLanguage.h"

namespace game {

using namespace engine;

void ConfigHolder::Awake() {
    RegisterInstance(*this);
}

void ConfigHolder::Start() {
    std::optional<nlohmann::json> stored = LoadRecord(kSaveKey, *this);
    if (!stored) {
        SetLanguageID = SystemLanguageID();
        return;
    }
    SetLanguageID = CheckedStoredId(kSaveKey, "SetLanguageID", SetLanguageID, kLanguageCount, 0);
    TitleBgmID = CheckedStoredId(kSaveKey, "TitleBgmID", TitleBgmID, kTitleBgmCount, 0);
    if (MigrateStoredCredentials(*stored)) {
        ConfigData_Save();
    }
}

bool ConfigHolder::MigrateStoredCredentials(const nlohmann::json& stored) {
    bool found = false;
    for (const char* name : {kCloudSaveEMailName, kCloudSavePassName}) {
        auto field = stored.find(name);
        if (field == stored.end()) {
            continue;
        }
        found = true;
        if (!field->is_string()) {
            Log::Warning(std::string("ConfigData: stored ") + name + " is not text and is dropped");
            continue;
        }
        IoStatus status = CredentialStore::Platform().Set(name, field->get<std::string>());
        if (!status) {
            Log::Error(std::string("ConfigData: ") + name +
                       " could not be moved to the credential storage: " + status.Error());
            unmigratedCredentials[name] = field->get<std::string>();
        }
    }
    return found;
}

bool ConfigHolder::ConfigData_Save() {
    nlohmann::json record = RecordToJson(*this);
    for (const auto& [name, value] : unmigratedCredentials) {
        record[name] = value;
    }
    return detail::CommitRecord(kSaveKey, record, DataSaveRoot::SaveMode::Config);
}

void ConfigHolder::ConfigLoad() {
    if (!MainManager::Instance) {
        return;
    }
    Log::Info("ConfigLoad");
}

std::string ConfigHolder::Credential(const char* name) const {
    if (auto pending = unmigratedCredentials.find(name); pending != unmigratedCredentials.end()) {
        return pending->second;
    }
    return CredentialStore::Platform().Get(name).value_or("");
}

IoStatus ConfigHolder::SetCredential(const char* name, const std::string& value) {
    IoStatus status = CredentialStore::Platform().Set(name, value);
    if (status) {
        unmigratedCredentials.erase(name);
    }
    return status;
}

std::string ConfigHolder::CloudSaveEMail() const {
    return Credential(kCloudSaveEMailName);
}
std::string ConfigHolder::CloudSavePass() const {
    return Credential(kCloudSavePassName);
}
IoStatus ConfigHolder::SetCloudSaveEMail(const std::string& value) {
    return SetCredential(kCloudSaveEMailName, value);
}
IoStatus ConfigHolder::SetCloudSavePass(const std::string& value) {
    return SetCredential(kCloudSavePassName, value);
}

}  // namespace game

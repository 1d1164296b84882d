// The options record's start (stored record, else the system language), its credential accessors
// on the protected storage and the migration of credentials out of old stored records.
#include "game/core/ConfigHolder.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/io/CredentialStore.h"
#include "engine/render/Camera.h"
#include "game/core/MainManager.h"
#include "game/core/RecordStorage.h"
#include "game/core/SystemLanguage.h"
#include "game/flow/MainScene_Camera.h"

namespace game {

using namespace engine;

namespace {

constexpr float kDecibelsPerVolumeStep = 0.5f;
constexpr float kDecibelsAtVolumeZero = -30.0f;

// The long-lived camera keeps the bloom switch of the first scene camera that it is given.
void ApplyBloom(bool enabled) {
    if (!MainScene_Camera::Instance) {
        return;
    }
    Ref<Camera>& bloom = MainScene_Camera::Instance->bloom;
    if (!bloom) {
        bloom = Camera::main();
    }
    if (bloom) {
        bloom->bloomEnabled = enabled;
    }
}

}  // namespace

float ConfigHolder::VolumeDecibels(float volume) {
    return volume == 0.0f ? kSilentDecibels : volume * kDecibelsPerVolumeStep + kDecibelsAtVolumeZero;
}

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
    bool saved = detail::CommitRecord(kSaveKey, record, DataSaveRoot::SaveMode::Config);
    // Every change of the options ends in this save; what changed applies whether or not it was written.
    ConfigLoad();
    return saved;
}

void ConfigHolder::ConfigLoad() {
    if (!MainManager::Instance) {
        return;
    }
    Log::Info("ConfigLoad");
    if (AudioMixer* mixer = MainManager::mixer()) {
        mixer->SetFloat(AudioMixer::kMusicVolume, VolumeDecibels(BGM_volume));
        mixer->SetFloat(AudioMixer::kEffectsVolume, VolumeDecibels(SE_volume));
    }
    ApplyBloom(BloomEnabled);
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

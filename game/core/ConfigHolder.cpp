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
    BGM_volume = ClampedStoredValue(kSaveKey, "BGM_volume", BGM_volume, kVolumeMin, kVolumeMax);
    SE_volume = ClampedStoredValue(kSaveKey, "SE_volume", SE_volume, kVolumeMin, kVolumeMax);
    if (MigrateStoredCredentials(*stored)) {
        ConfigData_Save();
    }
}

bool ConfigHolder::MigrateStoredCredentials(const nlohmann::json& stored) {
    bool found = false;
    for (const char* name : kCredentialNames) {
        auto field = stored.find(name);
        if (field == stored.end()) {
            continue;
        }
        found = true;
        if (!field->is_string()) {
            Log::Warning(std::string("ConfigData: stored ") + name + " is not text and is dropped");
            continue;
        }
        // A refusal keeps the credential for this run, and the save that follows drops it either way.
        (void)SetCredential(name, field->get<std::string>());
    }
    return found;
}

bool ConfigHolder::ConfigData_Save() {
    bool saved = SaveRecord(kSaveKey, *this, DataSaveRoot::SaveMode::Config);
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
    if (auto kept = runOnlyCredentials.find(name); kept != runOnlyCredentials.end()) {
        return kept->second;
    }
    return CredentialStore::Platform().Get(name).value_or("");
}

IoStatus ConfigHolder::SetCredential(const char* name, const std::string& value) {
    IoStatus status = CredentialStore::Platform().Set(name, value);
    if (status) {
        runOnlyCredentials.erase(name);
    } else {
        KeepForThisRun(name, value, status);
    }
    return status;
}

// The message names the field and the storage's failure, never the value.
void ConfigHolder::KeepForThisRun(const char* name, const std::string& value, const IoStatus& refusal) {
    runOnlyCredentials[name] = value;
    if (isStorageRefusalReported) {
        return;
    }
    isStorageRefusalReported = true;
    Log::Error(std::string("ConfigData: the credential storage cannot store ") + name + " (" +
               refusal.Error() + "); the cloud account is kept for this run only and is not saved");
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

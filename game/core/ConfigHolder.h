// The options record, saved whole under "ConfigData". The cloud account's e-mail address and
// password are options too, but live only in the protected credential storage: they are never
// written to "ConfigData" (a stored record that still holds them is migrated and saved at once).
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Singleton.h"
#include "engine/io/IoStatus.h"
#include "game/core/RecordOrder.h"

namespace game {

class ConfigHolder : public engine::Behaviour, public engine::Singleton<ConfigHolder> {
public:
    static constexpr int kExecutionOrder = record_order::kRecords;
    static constexpr std::string_view kSaveKey = "ConfigData";
    static constexpr const char* kCloudSaveEMailName = "CloudSaveEMail";
    static constexpr const char* kCloudSavePassName = "CloudSavePass";
    static constexpr std::array<const char*, 2> kCredentialNames = {kCloudSaveEMailName, kCloudSavePassName};
    static constexpr int kLanguageCount = 5;
    static constexpr int kTitleBgmCount = 40;
    // The volume sliders run from silence to full.
    static constexpr float kVolumeMin = 0.0f;
    static constexpr float kVolumeMax = 100.0f;

    int SetLanguageID = 0;
    float BGM_volume = 80.0f;
    float SE_volume = 80.0f;
    float FillButtonSubmitTime = 0.3f;
    float DeadMagin = 100.0f;
    bool InputInvart = false;
    bool GachaEffectSkip = false;
    bool isCharmListView = false;
    bool BloomEnabled = true;
    bool isLightMode = false;
    bool isBossEventSkip = true;
    bool isTimeAxisAutoSet = true;
    bool ElementGagePosFlip = false;
    int TitleBgmID = 0;
    bool PlayFab_isFirstLogin = false;
    bool isCloudSaveON = false;

    // Empty when none is stored. Writing replaces the stored value. A value the storage cannot take
    // is kept for this run only (said once) and the storage's failure returned: it is never saved.
    std::string CloudSaveEMail() const;
    std::string CloudSavePass() const;
    engine::IoStatus SetCloudSaveEMail(const std::string& value);
    engine::IoStatus SetCloudSavePass(const std::string& value);

    // False when the file could not be written (logged). Applies the options either way.
    bool ConfigData_Save();
    // Applies the options that live outside the record (the mixer volumes, the camera's bloom);
    // nothing before the game manager exists.
    void ConfigLoad();
    // The mixer level of a volume of 0 to 100: silence at 0, else half a decibel per step from -30 dB.
    static float VolumeDecibels(float volume);

    SELKA_FIELDS(SetLanguageID, BGM_volume, SE_volume, FillButtonSubmitTime, DeadMagin, InputInvart,
                 GachaEffectSkip, isCharmListView, BloomEnabled, isLightMode, isBossEventSkip,
                 isTimeAxisAutoSet, ElementGagePosFlip, TitleBgmID, PlayFab_isFirstLogin, isCloudSaveON);

protected:
    void Awake() override;
    void Start() override;

private:
    std::string Credential(const char* name) const;
    engine::IoStatus SetCredential(const char* name, const std::string& value);
    // True when the stored record held a credential field.
    bool MigrateStoredCredentials(const nlohmann::json& stored);
    void KeepForThisRun(const char* name, const std::string& value, const engine::IoStatus& refusal);

    // Credentials the storage refused: the save file is sealed under a password that ships in the
    // program, so they live in memory until the run ends and are entered again on a later one.
    std::map<std::string, std::string> runOnlyCredentials;
    bool isStorageRefusalReported = false;
};

}  // namespace game

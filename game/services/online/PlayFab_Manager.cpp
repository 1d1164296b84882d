// Offline, an upload fails as soon as it is sent; its failure handler is the one the backend client
// will call, so what it leaves in the progress record is what a failed post leaves.
#include "game/services/online/PlayFab_Manager.h"

#include <charconv>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameSetting.h"
#include "game/core/TextNumbers.h"

namespace game {
namespace {

constexpr std::string_view kRankingVersionKey = "RankingVersion";

std::optional<int> ReadInteger(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void PlayFab_Manager::Awake() {
    if (!RegisterInstance(*this)) {
        return;
    }
    engine::DontDestroyOnLoad(&gameObject());
}

void PlayFab_Manager::GetDataStart() {
    if (isUserDataGetting) {
        return;
    }
    StartCoroutine(GetUserDataRoutine());
}

// Waits for a login however long it takes; offline that is for good, and later title starts add no
// second wait.
engine::Routine PlayFab_Manager::GetUserDataRoutine() {
    isUserDataGetting = true;
    engine::Log::Info("PlayFab -> GetData waits for a login; there is no backend to log in to");
    co_await engine::WaitUntil([this] { return isPlayFabLogin; });
    isUserDataGetting = false;
}

void PlayFab_Manager::RankingActiveCheck() {
    if (!TitleData) {
        isRankingActive = false;
        return;
    }
    auto version = TitleData->find(std::string(kRankingVersionKey));
    if (version == TitleData->end()) {
        return;
    }
    std::optional<int> number = ReadInteger(version->second);
    if (!number) {
        engine::Log::Warning("RankingVersion: not a number: " + version->second);
        return;
    }
    engine::Log::Info("RankingVersion:" + IntegerText(*number));
    if (*number == RankingVersion) {
        isRankingActive = true;
    }
}

// The day count to compare with comes from the title data, which needs a login first.
void PlayFab_Manager::LoginBonusCheck([[maybe_unused]] bool SetGetSkip) {
    if (!isPlayFabLogin) {
        engine::Log::Info("LoginBonus: not logged in, no bonus checked");
    }
}

void PlayFab_Manager::BossRushRanking_Update([[maybe_unused]] int SetScore) {
    UploadFailed("ScoreUpload -> Failure", &GameSetting::isBossRushScoreUpdateWaiting);
}

void PlayFab_Manager::SendBossRushItemData() {
    UploadFailed("BossRushItemData_Upload_Failure", &GameSetting::isBossRushRecordUpdateWaiting);
}

// A failure while the ranking is off leaves the flag as it is: nothing is owed to a ranking that is off.
void PlayFab_Manager::UploadFailed(std::string_view logLine, bool GameSetting::*waitingFlag) {
    engine::Log::Info(logLine);
    if (isRankingActive) {
        GameSetting& progress = GameSetting::Required();
        progress.*waitingFlag = true;
        progress.DataSave();
    }
}

}  // namespace game

// The online client: login, title and player data, the boss-rush ranking and the cloud copy. There is
// no backend to reach yet: no login or fetch ever completes, so the ranking goes off at its first
// check, the login bonus never comes due and every upload fails, leaving its waiting flag for a retry
// while the ranking is on. The one client is kept across scene loads.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace game {

class GameSetting;

class PlayFab_Manager : public engine::Behaviour, public engine::Singleton<PlayFab_Manager> {
public:
    // The title data's "RankingVersion" must name this version for the ranking to go on.
    int RankingVersion = 1;
    // The online ranking is on: scores and boss-rush records may be posted.
    bool isRankingActive = false;
    // The data fetch has started and waits for a login; a second fetch is not started meanwhile.
    bool isUserDataGetting = false;
    bool isPlayFabLogin = false;
    SELKA_FIELDS(RankingVersion, isRankingActive, isUserDataGetting, isPlayFabLogin)

    // The values the operators keep for all players, as last fetched; absent until a fetch succeeds.
    std::optional<std::map<std::string, std::string>> TitleData;

    void GetDataStart();
    // Off without title data; on when it names this client's ranking version; else as it was.
    void RankingActiveCheck();
    // Acts only while logged in; SetGetSkip advances the day without showing the bonus window.
    void LoginBonusCheck(bool SetGetSkip);
    void BossRushRanking_Update(int SetScore);
    void SendBossRushItemData();

protected:
    void Awake() override;

private:
    engine::Routine GetUserDataRoutine();
    // What a post's failure handler does: the line, and the post kept waiting while the ranking is on.
    void UploadFailed(std::string_view logLine, bool GameSetting::*waitingFlag);
};

}  // namespace game

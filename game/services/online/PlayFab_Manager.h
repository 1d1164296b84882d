// The online client: login, title and player data, the boss-rush ranking and the cloud copy. There is
// no backend to talk to yet, so the ranking stays off until title data says otherwise.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Singleton.h"

namespace game {

class PlayFab_Manager : public engine::Behaviour, public engine::Singleton<PlayFab_Manager> {
public:
    // The online ranking is on: scores and boss-rush records may be posted.
    bool isRankingActive = false;
    SELKA_FIELDS(isRankingActive)

protected:
    void Awake() override;
};

}  // namespace game

// The account currencies, which outlive runs. Saved whole under "TokenStatusData"; the game
// manager's adders change the amounts and apply the caps.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"
#include "game/core/RecordOrder.h"

namespace game {

class TokenStatus : public engine::Behaviour, public engine::Singleton<TokenStatus> {
public:
    static constexpr int kExecutionOrder = record_order::kRecords;
    static constexpr std::string_view kSaveKey = "TokenStatusData";

    int Scrap_Pure = 0;
    int Core_Pure = 0;
    int Core_Unstable = 30;
    int Fragment_Unstable = 0;
    int BossRush_Token = 0;

    // False when the file could not be written (logged).
    bool DataSave();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("Scrap_Pure", self.Scrap_Pure);
        visit("Core_Pure", self.Core_Pure);
        visit("Core_Unstable", self.Core_Unstable);
        visit("Fragment_Unstable", self.Fragment_Unstable);
        visit("BossRush_Token", self.BossRush_Token);
    }

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game

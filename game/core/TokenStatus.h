// The account currencies, which outlive runs. Saved whole under "TokenStatusData"; the game
// manager's adders change the amounts and apply the caps.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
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

    SELKA_FIELDS(Scrap_Pure, Core_Pure, Core_Unstable, Fragment_Unstable, BossRush_Token);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game

// The currencies load over their constructed defaults when they start; a fresh record is not saved.
// A stored balance outside what the adders could have left (below 0, above its cap) is clamped.
#include "game/core/TokenStatus.h"

#include <array>
#include <limits>

#include "game/core/MainManager.h"
#include "game/core/RecordStorage.h"

namespace game {
namespace {

struct Balance {
    const char* name;
    int TokenStatus::*field;
    int cap;
};

// Nothing in play changes the fragment counter, so it has no cap of its own.
constexpr std::array<Balance, 5> kBalances = {{
    {"Scrap_Pure", &TokenStatus::Scrap_Pure, MainManager::TokenMax},
    {"Core_Pure", &TokenStatus::Core_Pure, MainManager::TokenMax},
    {"Core_Unstable", &TokenStatus::Core_Unstable, MainManager::kCoreUnstableMax},
    {"Fragment_Unstable", &TokenStatus::Fragment_Unstable, std::numeric_limits<int>::max()},
    {"BossRush_Token", &TokenStatus::BossRush_Token, MainManager::kBossRushTokenMax},
}};

}  // namespace

void TokenStatus::Awake() {
    RegisterInstance(*this);
}

void TokenStatus::Start() {
    if (!LoadRecord(kSaveKey, *this)) {
        return;
    }
    for (const Balance& balance : kBalances) {
        this->*balance.field =
            ClampedStoredValue(kSaveKey, balance.name, this->*balance.field, 0, balance.cap);
    }
}

bool TokenStatus::DataSave() {
    return SaveRecord(kSaveKey, *this, DataSaveRoot::SaveMode::Token);
}

}  // namespace game

// The game manager's registration and currency adders.
#include "game/core/MainManager.h"

#include <algorithm>

#include "game/core/TokenStatus.h"

namespace game {

void MainManager::Awake() {
    RegisterInstance(*this);
}

void MainManager::Core_Unstable_Add(int n) {
    if (n <= 0 || !TokenStatus::Instance) {
        return;
    }
    TokenStatus& tokens = *TokenStatus::Instance;
    int64_t total = static_cast<int64_t>(tokens.Core_Unstable) + n;
    tokens.Core_Unstable = static_cast<int>(std::min<int64_t>(total, kCoreUnstableMax));
    tokens.DataSave();
}

}  // namespace game

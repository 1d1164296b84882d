#include "game/services/online/PlayFab_Manager.h"

namespace game {

void PlayFab_Manager::Awake() {
    RegisterInstance(*this);
}

}  // namespace game

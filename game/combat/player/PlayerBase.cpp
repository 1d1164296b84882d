// The heroine registers herself as the run scene's one heroine.
#include "game/combat/player/PlayerBase.h"

namespace game {

void PlayerBase::Awake() {
    RegisterInstance(*this);
}

}  // namespace game

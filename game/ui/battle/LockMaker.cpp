// Pending: the lock-on marker.
#include "game/ui/battle/LockMaker.h"

namespace game {

void LockMaker::OnEnable() {}
void LockMaker::Update() {}
void LockMaker::OnDisable() {}

}  // namespace game

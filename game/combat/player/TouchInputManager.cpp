#include "game/combat/player/TouchInputManager.h"

namespace game {

int TouchInputManager::AimInvertGet() { return 1; }

bool TouchInputManager::DeadMarginCheck() const { return false; }

void TouchInputManager::LineRenPosSet(engine::Vector3, engine::Vector3) {}

void TouchInputManager::LineColorSet(int) {}

}  // namespace game

// The heroine's aim: red or blue from the drag, the wall and enemy in the aim, her pose and facing.
#include "game/combat/player/PlayerBase.h"

namespace game {

void PlayerBase::InputDown() {}

void PlayerBase::InputDrag(float) {}

void PlayerBase::GetNearEnemy() {}

void PlayerBase::SpriteForceFlip(bool) {}

void PlayerBase::AimLineEnabled(bool) {}

void PlayerBase::TargetAim() {}

void PlayerBase::AimingFlip() {}

void PlayerBase::SpriteFlip() {}

void PlayerBase::Gun_ShotPosSet() {}

}  // namespace game

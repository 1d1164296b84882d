// The heroine's shot requests, the colour lock and the signed element gauge.
#include "game/combat/player/PlayerBase.h"

namespace game {

void PlayerBase::Attack_RedShot_Receive() {}

void PlayerBase::Attack_BlueShot_Receive() {}

void PlayerBase::Attack_GreenShot_Receive() {}

void PlayerBase::RedShotAnim() {}

void PlayerBase::ElementMax_Reload() {}

void PlayerBase::GetAddElementGageItem(int) {}

void PlayerBase::Attack_BlueShot() {}

void PlayerBase::Attack_RedShot() {}

void PlayerBase::Attack_GreenShot() {}

void PlayerBase::AttackElementChange(int) {}

void PlayerBase::ChargeMode_Update() {}

}  // namespace game

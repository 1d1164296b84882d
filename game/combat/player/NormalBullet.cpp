#include "game/combat/player/NormalBullet.h"

namespace game {

void NormalBullet::Awake() {}

void NormalBullet::OnEnable() {}

void NormalBullet::Update() {}

}  // namespace game

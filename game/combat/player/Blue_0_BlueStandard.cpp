#include "game/combat/player/Blue_0_BlueStandard.h"

namespace game {

void Blue_0_BlueStandard::Awake() {}

void Blue_0_BlueStandard::Start() {}

void Blue_0_BlueStandard::Update() {}

}  // namespace game

#include "game/combat/player/GunsStatus.h"

namespace game {

void GunsStatus::Awake() {}

void GunsStatus::Start() {}

void GunsStatus::Update() {}

void GunsStatus::Shot() {}

}  // namespace game

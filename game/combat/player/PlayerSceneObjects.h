// The heroine and the companion of the run scene, built and wired.
#pragma once

namespace game {

void CreateHeroineAndCompanion();

}  // namespace game

// Registers the game's scenes with the engine; the driver and the tests boot the game through it.
#pragma once

#include <string>

#include "engine/core/SceneManager.h"

namespace game {

inline const std::string kBootScene = "Boot";

void RegisterGameScenes(engine::SceneManager& scenes);

}  // namespace game

// The boot scene creates the long-lived objects; later scenes are registered by their subsystems.
#include "game/GameScenes.h"

namespace game {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(kBootScene, [] {});
}

}  // namespace game

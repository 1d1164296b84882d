// Keeping is a mark on the object's root, so a kept child keeps its whole tree.
#include "game/ui/hub/DontDestroyObj.h"

#include "engine/core/GameObject.h"

namespace game {

void DontDestroyObj::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
}

}  // namespace game

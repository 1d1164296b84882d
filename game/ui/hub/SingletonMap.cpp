// Unlike the scene singletons, a later holder replaces the earlier one instead of destroying itself.
#include "game/ui/hub/SingletonMap.h"

#include "engine/core/ProcessState.h"

namespace game {

void SingletonMap::Awake() {
    engine::ClearWithEachRuntime<Instance>();
    Instance = this;
}

void SingletonMap::OnDestroy() {
    if (Instance.get() == this) {
        Instance = nullptr;
    }
}

}  // namespace game

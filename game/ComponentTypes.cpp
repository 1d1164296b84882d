// Each type is registered under its class name, the name a template file's "type" gives.
#include "game/ComponentTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"

namespace game {

void RegisterComponentTypes() {
    engine::ComponentRegistry::Register<GunsStatus>("GunsStatus");
    engine::ComponentRegistry::Register<GreenGun>("GreenGun");
}

}  // namespace game

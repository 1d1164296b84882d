// The late loader asks the options record to apply itself again.
#include "game/core/ConfigHolder_LateLoader.h"

#include "game/core/ConfigHolder.h"

namespace game {

void ConfigHolder_LateLoader::Start() {
    ConfigHolder::Required().ConfigLoad();
}

}  // namespace game

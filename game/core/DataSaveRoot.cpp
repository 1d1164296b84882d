// The save root registers itself, stays across scene loads and restarts the save icon per save.
#include "game/core/DataSaveRoot.h"

namespace game {

using namespace engine;

void DataSaveRoot::Awake() {
    if (!RegisterInstance(*this)) {
        return;
    }
    DontDestroyOnLoad(&gameObject());
}

void DataSaveRoot::SaveIconPop(SaveMode SetSaveMode) {
    if (SetSaveMode == SaveMode::None || !SaveIcon) {
        return;
    }
    SaveIcon->SetActive(false);
    SaveIcon->SetActive(true);
    // The icon's label names the kind through the text service; until that service exists the
    // icon shows with the text it already has.
}

}  // namespace game

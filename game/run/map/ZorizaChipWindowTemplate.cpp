#include "engine/core/GameObject.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/ZorizaChipWindow.h"

namespace game {

void BuildZorizaChipWindow(engine::GameObject& root) {
    access_window_parts::AddWindow<ZorizaChipWindow>(root);
}

}  // namespace game

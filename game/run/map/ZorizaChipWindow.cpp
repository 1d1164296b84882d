#include "game/run/map/ZorizaChipWindow.h"

namespace game {

void ZorizaChipWindow::WindowClose() {}

}  // namespace game

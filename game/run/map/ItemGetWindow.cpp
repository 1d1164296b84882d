#include "game/run/map/ItemGetWindow.h"

namespace game {

void ItemGetWindow::ListReload(std::vector<int>, std::vector<int>, AccessObject*) {}

void ItemGetWindow::GetButtonPush() {}

}  // namespace game

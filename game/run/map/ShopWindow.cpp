#include "game/run/map/ShopWindow.h"

namespace game {

void ShopWindow::WindowOpen(AccessObject*) {}

}  // namespace game

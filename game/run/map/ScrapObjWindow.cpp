#include "game/run/map/ScrapObjWindow.h"

namespace game {

void ScrapObjWindow::WindowOpen(AccessObject*) {}

}  // namespace game

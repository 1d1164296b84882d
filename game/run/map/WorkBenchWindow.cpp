#include "game/run/map/WorkBenchWindow.h"

namespace game {

void WorkBenchWindow::WindowOpen(AccessObject*) {}

}  // namespace game

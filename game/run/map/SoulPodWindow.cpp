#include "game/run/map/SoulPodWindow.h"

namespace game {

void SoulPodWindow::WindowOpen(AccessObject*) {}

void SoulPodWindow::EventList_Load(int) {}

}  // namespace game

#include "game/run/map/SoulPodWindow.h"

namespace game {

void SoulPodWindow::EventLoad_ItemSet(int) {}
void SoulPodWindow::EventLoad_ItemGet(int) {}

}  // namespace game

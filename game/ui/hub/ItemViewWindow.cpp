#include "game/ui/hub/ItemViewWindow.h"

namespace game {

void ItemViewWindow::ItemIcon_Reload() {}

void ItemViewWindow::WindowClose() {}

}  // namespace game

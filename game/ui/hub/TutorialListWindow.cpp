#include "game/ui/hub/TutorialListWindow.h"

namespace game {

void TutorialListWindow::ListButton_Push(int) {}

void TutorialListWindow::WindowClose() {}

}  // namespace game

#include "game/run/map/ZorizaChipWindow.h"

#include "game/core/MainManager.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {

void ZorizaChipWindow::OnEnable() {
    OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()});
}

void ZorizaChipWindow::WindowClose() {
    if (CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()})) {
        MainManager::Required().isPlayerControllEnabled = true;
    }
}

engine::MessageResult ZorizaChipWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<ZorizaChipWindow> table{
        {"WindowClose", &ZorizaChipWindow::WindowClose}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

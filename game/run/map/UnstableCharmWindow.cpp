#include "game/run/map/UnstableCharmWindow.h"

namespace game {

void UnstableCharmWindow::ItemSetUp() {}
void UnstableCharmWindow::AdButtonActiveCheck() {}
void UnstableCharmWindow::ItemButtonPush() {}
void UnstableCharmWindow::GetButtonPush() {}
void UnstableCharmWindow::GetButtonReload() {}
void UnstableCharmWindow::WindowClose() {}
void UnstableCharmWindow::OnEnable() {}
void UnstableCharmWindow::Update() {}

engine::MessageResult UnstableCharmWindow::ReceiveMessage(std::string_view method,
                                                          engine::MessageArg argument) {
    static const engine::MessageTable<UnstableCharmWindow> table{
        {"WindowClose", &UnstableCharmWindow::WindowClose},
        {"GetButtonPush", &UnstableCharmWindow::GetButtonPush}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

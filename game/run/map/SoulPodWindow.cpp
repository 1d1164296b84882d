#include "game/run/map/SoulPodWindow.h"

#include "game/ui/battle/BattleUI.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {

void SoulPodWindow::WindowOpen(AccessObject* SetAccessObject) {
    TargetAccessObject = SetAccessObject;
    OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()});
    StopPlay();
}

void SoulPodWindow::EventList_Load(int SetEventID) {
    NowEventID = SetEventID;
}

void SoulPodWindow::NextEvent(game::SoulPodButton*) {}
void SoulPodWindow::EventLoad_ButtonSetUp(game::SoulPodButton*) {}
void SoulPodWindow::ButtonDisable(game::SoulPodButton*) {}
void SoulPodWindow::ButtonDestroy() {}
void SoulPodWindow::GunObjDestroy() {}
void SoulPodWindow::StorageReset() {}
void SoulPodWindow::TokenReload() {}
void SoulPodWindow::IconSizeUpdate() {}

void SoulPodWindow::WindowClose() {
    if (CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()})) {
        ResumePlay();
    }
}

void SoulPodWindow::StatusButtonPush() {
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->StatusOpen();
    }
}

void SoulPodWindow::Update() {}
void SoulPodWindow::OnDisable() {}

engine::MessageResult SoulPodWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<SoulPodWindow> table{
        {"WindowClose", &SoulPodWindow::WindowClose}, {"StatusButtonPush", &SoulPodWindow::StatusButtonPush}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

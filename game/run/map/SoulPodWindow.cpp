#include "game/run/map/SoulPodWindow.h"

#include <utility>

#include "game/core/AccessObject.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {
namespace {

void SetBattleHudShown(bool shown) {
    if (BattleUI::Instance) {
        BattleUI::Instance->isViewUI = shown;
    }
}

}  // namespace

void SoulPodWindow::WindowOpen(AccessObject* SetAccessObject) {
    if (OpenFor(SetAccessObject)) {
        SetBattleHudShown(false);
    }
}

void SoulPodWindow::EventList_Load(int SetEventID) {
    EventID = SetEventID;
}

void SoulPodWindow::EventEnd(std::string SetEndFlag) {
    if (TargetAccessObj) {
        TargetAccessObj->isAccessEnabled = SetEndFlag == kEndReturnFlag;
    }
    WindowClose();
}

void SoulPodWindow::EndButtonPush() {
    EventEnd(std::string(kEndFlag));
}

void SoulPodWindow::StatusButtonPush() {
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->StatusOpen();
    }
}

void SoulPodWindow::OnWindowClosed() {
    SetBattleHudShown(true);
}

engine::MessageResult SoulPodWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<SoulPodWindow> table{
        {"EndButtonPush", &SoulPodWindow::EndButtonPush},
        {"StatusButtonPush", &SoulPodWindow::StatusButtonPush}};
    return DispatchOwn(table, method, argument);
}

}  // namespace game

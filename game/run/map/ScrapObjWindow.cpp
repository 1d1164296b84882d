#include "game/run/map/ScrapObjWindow.h"

#include "game/core/AccessObject.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/PauseWindow_Root.h"

namespace game {

void ScrapObjWindow::WindowOpen(AccessObject* SetAccessObject) {
    OpenFor(SetAccessObject);
}

void ScrapObjWindow::GetButtonPush() {
    AccessObject* box = TargetAccessObj.get();
    if (!box || box->UseCount <= 0) {
        return;
    }
    if (!box->AddObject.empty()) {
        SetShown(box->AddObject[0], false);
    }
    box->isAccessEnabled = false;
    box->UseCount = 0;
    MainUI_Root* hub = MainUI_Root::Instance.get();
    if (hub && hub->pausewindow) {
        hub->pausewindow->ItemIcon_Reload();
    }
}

void ScrapObjWindow::RerollButtonReload() {}

void ScrapObjWindow::OnWindowClosed() {
    if (TargetAccessObj) {
        TargetAccessObj->isAccessEnabled = false;
    }
}

engine::MessageResult ScrapObjWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<ScrapObjWindow> table{
        {"GetButtonPush", &ScrapObjWindow::GetButtonPush}};
    return DispatchOwn(table, method, argument);
}

}  // namespace game

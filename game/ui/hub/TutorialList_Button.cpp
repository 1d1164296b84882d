/*
 * Ties one list entry to a page number and to the window that owns it: ButtonParamSet stores both
 * and looks up the title, and ButtonPush hands the number back to that window.
 */
#include "game/ui/hub/TutorialList_Button.h"

#include "game/core/ExcelSheetManager.h"
#include "game/ui/hub/TutorialListWindow.h"

namespace game {
namespace {

constexpr int kTitleColumn = 0;

}  // namespace

void TutorialList_Button::ButtonParamSet(int SetID, TutorialListWindow* Settutoriallistwindow) {
    ButtonID = SetID;
    tutoriallistwindow = Settutoriallistwindow;
    if (TitleText) {
        TitleText->SetText(ExcelSheetManager::Required().GetTutorialText(SetID, kTitleColumn));
    }
}

void TutorialList_Button::ButtonPush() {
    // Before ButtonParamSet has run there is no owner, and a press does nothing.
    if (tutoriallistwindow) {
        tutoriallistwindow->ListButton_Push(ButtonID);
    }
}

engine::MessageResult TutorialList_Button::ReceiveMessage(std::string_view method,
                                                          engine::MessageArg argument) {
    static const engine::MessageTable<TutorialList_Button> table{
        {"ButtonPush", &TutorialList_Button::ButtonPush}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

/*
 * Turns the seen flags of the unlock record into a column of buttons and passes a press on to the
 * hub. Awake clears the flags of the unlisted pages and then adds a button for each page still
 * marked seen. A button calls ListButton_Push with its page number, which asks MainUI_Root to open
 * that page. Opening and closing rely on the shared window steps.
 */
#include "game/ui/hub/TutorialListWindow.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/TutorialList_Button.h"
#include "game/ui/hub/TutorialWindow.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr int kSeen = 1;

}  // namespace

void TutorialListWindow::Awake() {
    // Must come before BuildList, which goes by the flags alone and would otherwise list the
    // prologue's pages too.
    ForgetUnlistedTutorials();
    BuildList();
}

// Not saved here: the record's next save carries it.
void TutorialListWindow::ForgetUnlistedTutorials() {
    std::vector<int>& seen = UnlockManager::Required().TutorialFragList;
    // Both ends are inclusive. With 7 flags the last id is min(9, 6) = 6; with none it is -1 and
    // the loop does not run.
    const int last = std::min(kLastUnlistedTutorial, static_cast<int>(seen.size()) - 1);
    for (int id = kFirstUnlistedTutorial; id <= last; ++id) {
        seen[static_cast<size_t>(id)] = 0;
    }
}

void TutorialListWindow::BuildList() {
    const std::vector<int>& seen = UnlockManager::Required().TutorialFragList;
    for (size_t id = 0; id < seen.size(); ++id) {
        if (seen[id] == kSeen) {
            AddButton(static_cast<int>(id));
        }
    }
}

void TutorialListWindow::AddButton(int tutorialID) {
    if (!TutorialListButton_Obj) {
        return;
    }
    engine::GameObject* object = engine::Instantiate(*TutorialListButton_Obj, ScrollContent.get());
    // Named by page, so that a script can press the entry it means.
    object->SetName(TutorialListButton_Obj->name + "_" + std::to_string(tutorialID));
    auto* button = object->GetComponent<TutorialList_Button>();
    if (!button) {
        engine::Log::Error("TutorialListWindow: the list button lacks its TutorialList_Button");
        return;
    }
    button->ButtonParamSet(tutorialID, this);
}

void TutorialListWindow::OnEnable() {
    OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()});
}

void TutorialListWindow::ListButton_Push(int SetID) {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kPushSoundPreset);
    }
    if (MainUI_Root::Instance) {
        // FromList has no case in TutorialWindow::CloseEvent, so closing a page opened from here
        // triggers no scenario step.
        MainUI_Root::Instance->TutorialWindowPop(SetID, TutorialWindow::FromList, true);
    }
}

void TutorialListWindow::WindowClose() {
    // Resources are unloaded only when the close steps report true.
    if (CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()})) {
        MainManager::Resources_Unload();
    }
}

engine::MessageResult TutorialListWindow::ReceiveMessage(std::string_view method,
                                                         engine::MessageArg argument) {
    static const engine::MessageTable<TutorialListWindow> table{
        {"ListButton_Push", &TutorialListWindow::ListButton_Push},
        {"WindowClose", &TutorialListWindow::WindowClose}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

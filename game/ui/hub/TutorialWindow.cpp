/*
 * Shows one tutorial page and holds player control while it is open. OnEnable saves the control
 * flag in isControllEnabled and switches control off, while ParamSet fills in the page and
 * remembers the event to run on closing. WindowClose runs that event, records the page as seen and
 * finally writes the saved flag back. An event can therefore change what is restored by changing
 * isControllEnabled.
 */
#include "game/ui/hub/TutorialWindow.h"

#include <cstddef>
#include <vector>

#include "engine/core/Log.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/EncountWindow.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr int kTitleColumn = 0;
constexpr int kBodyColumn = 1;

void SetText(engine::Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void ShowHud() {
    if (BattleUI::Instance) {
        BattleUI::Instance->isViewUI = true;
    }
}

void StopHeroine() {
    if (PlayerBase::Instance) {
        PlayerBase::Instance->isMoving = false;
    }
}

}  // namespace

// Page 3 with picture 1 gives "Sprite/TutorialImage/TutorialImage_3_1"; pictures count from 0.
std::string TutorialWindow::PicturePath(int tutorialID, int picture) {
    return "Sprite/TutorialImage/TutorialImage_" + std::to_string(tutorialID) + "_" + std::to_string(picture);
}

void TutorialWindow::OnEnable() {
    // OpenWindowSteps stands first in the condition so that it runs whatever the other tests give.
    // The hold hint is hidden once PrologueFrag is 10 or more.
    if (OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()}) && LongPushTextObj &&
        GameSetting::Required().PrologueFrag > kLastPrologueStep) {
        LongPushTextObj->SetActive(false);
    }
    bool& control = MainManager::Required().isPlayerControllEnabled;
    // The flag must be read before it is cleared, or closing would restore false.
    isControllEnabled = control;
    control = false;
}

void TutorialWindow::ParamSet(int TutorialID, int SetEventID, bool SetQuickMode) {
    isQuickMode = SetQuickMode;
    NowTutorialID = TutorialID;
    EventID = SetEventID;
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    SetText(TitleText.get(), texts.GetTutorialText(TutorialID, kTitleColumn));
    SetText(MainText.get(), texts.GetTutorialText(TutorialID, kBodyColumn));
    for (int picture = 0; picture < kPictureCount; ++picture) {
        if (engine::Image* image = MainImage[static_cast<size_t>(picture)].get()) {
            image->sprite = PicturePath(TutorialID, picture);
        }
    }
    // Re-reading is quicker, and the player's own hold time applies; a first reading holds for the
    // button's fixed time so the page cannot be skipped by a habitual tap.
    if (Anim) {
        Anim->speed = isQuickMode ? kQuickAnimSpeed : 1.0f;
    }
    if (CloseFillButton) {
        CloseFillButton->SubmitTimeFixed = !isQuickMode;
    }
}

void TutorialWindow::WindowClose() {
    // A repeated close must not run the event or write the control flag a second time.
    if (!isOpen) {
        return;
    }
    // Comes before the control flag is written back below, because the event may change the saved
    // value.
    CloseEvent();
    MarkSeen();
    FillButton::PushEnabled = true;
    if (Anim) {
        Anim->Play(kWindowCloseState, 0.0f);
    }
    isOpen = false;
    SetWindowInteractive(canvasgroup.get(), false);
    MainManager::Required().isPlayerControllEnabled = isControllEnabled;
}

void TutorialWindow::CloseEvent() {
    switch (EventID) {
        // Gives control back at once, and also sets the saved value so that the end of WindowClose
        // does not take it away again.
        case ResumeControl:
            StopHeroine();
            ShowHud();
            isControllEnabled = true;
            MainManager::Required().isPlayerControllEnabled = true;
            break;
        case StartEncounter:
            OpenRoomEncounter();
            break;
        case RevealHud:
            ShowHud();
            break;
        // Changes the saved value alone; control returns in the last step of WindowClose, after
        // the page is marked seen.
        case ResumeControlLater:
            isControllEnabled = true;
            StopHeroine();
            ShowHud();
            break;
        default:
            break;
    }
}

void TutorialWindow::MarkSeen() {
    UnlockManager& unlock = UnlockManager::Required();
    std::vector<int>& seen = unlock.TutorialFragList;
    // With 20 flags, ids 0 to 19 are accepted. Another id is logged and left unmarked, and the
    // window still closes.
    if (NowTutorialID < 0 || static_cast<size_t>(NowTutorialID) >= seen.size()) {
        engine::Log::Error("TutorialWindow: no seen flag for tutorial " + std::to_string(NowTutorialID));
        return;
    }
    // Saves only when the flag changes from 0, so reading a page again causes no save.
    if (seen[static_cast<size_t>(NowTutorialID)] == 0) {
        seen[static_cast<size_t>(NowTutorialID)] = 1;
        unlock.DataSave();
    }
}

engine::MessageResult TutorialWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<TutorialWindow> table{{"WindowClose", &TutorialWindow::WindowClose}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

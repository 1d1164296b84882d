/*
 * Shows one message at a time in a pop-up with a fixed set of lines. Both opening calls pass
 * through BeginOpen, which refuses while a message is open and otherwise prepares an empty window
 * for ShowLine to fill. PopUpClose starts the closing and may resume play; ObjectDisable then
 * hides the object.
 */
#include "game/ui/hub/MiniPopUp.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {

size_t MiniPopUp::lineCount() const {
    // The shortest list decides, so a line index is valid in all three: 3 frames, 3 icons and 2
    // texts give 2 lines.
    return std::min({PopFrame.size(), IconImage.size(), PopText.size()});
}

void MiniPopUp::PopUpOpen(std::string SetText, std::string SetSprite, bool SetIsPause,
                          bool SetIsCloseResume) {
    if (!BeginOpen(SetIsPause, SetIsCloseResume) || lineCount() == 0) {
        return;
    }
    ShowLine(0, SetText, SetSprite);
}

void MiniPopUp::PopUpOpen_List(std::vector<std::string> SetText, std::vector<std::string> SetSprite,
                               bool SetIsPause, bool SetIsCloseResume) {
    if (!BeginOpen(SetIsPause, SetIsCloseResume)) {
        return;
    }
    const size_t lines = std::min(SetText.size(), lineCount());
    if (lines < SetText.size()) {
        engine::Log::Warning("MiniPopUp: " + std::to_string(SetText.size()) + " texts for " +
                             std::to_string(lineCount()) + " lines; the rest are left out");
    }
    if (SetSprite.size() < lines) {
        engine::Log::Warning("MiniPopUp: " + std::to_string(SetSprite.size()) + " sprites for " +
                             std::to_string(lines) + " lines; the rest have no icon");
    }
    static const std::string noSprite;
    for (size_t line = 0; line < lines; ++line) {
        ShowLine(line, SetText[line], line < SetSprite.size() ? SetSprite[line] : noSprite);
    }
}

bool MiniPopUp::BeginOpen(bool SetIsPause, bool SetIsCloseResume) {
    if (isOpen) {
        return false;
    }
    isPause = SetIsPause;
    isCloseResume = SetIsCloseResume;
    if (SetIsPause) {
        StopPlay();
    }
    gameObject().SetActive(true);
    // ShowLine only turns parts on, so leftovers of a longer message must be hidden before
    // filling.
    HideLines();
    OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()});
    return true;
}

void MiniPopUp::ShowLine(size_t line, const std::string& text, const std::string& sprite) {
    if (!sprite.empty() && IconImage[line]) {
        IconImage[line]->sprite = sprite;
        IconImage[line]->gameObject().SetActive(true);
    }
    if (PopText[line]) {
        PopText[line]->SetText(text);
    }
    if (!text.empty() && PopFrame[line]) {
        PopFrame[line]->SetActive(true);
    }
}

void MiniPopUp::HideLines() {
    for (size_t line = 0; line < PopFrame.size(); ++line) {
        if (PopFrame[line]) {
            PopFrame[line]->SetActive(false);
        }
        // The icon list may be shorter than the frame list, hence its own bounds test.
        if (line < IconImage.size() && IconImage[line]) {
            IconImage[line]->gameObject().SetActive(false);
        }
    }
}

void MiniPopUp::PopUpClose() {
    if (!isOpen || TimeElapsed <= kEarlyTapSeconds) {
        return;
    }
    // Play resumes only if this message stopped it and was asked to give it back.
    if (isPause && isCloseResume) {
        ResumePlay();
    }
    CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()});
}

void MiniPopUp::ObjectDisable() {
    // A message opened during the close animation has set isOpen again, so the late call leaves it
    // showing.
    if (!isOpen) {
        gameObject().SetActive(false);
    }
}

engine::MessageResult MiniPopUp::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<MiniPopUp> table{{"PopUpClose", &MiniPopUp::PopUpClose},
                                                       {"ObjectDisable", &MiniPopUp::ObjectDisable}};
    return table.Dispatch(*this, method, argument);
}

void MiniPopUp::Update() {
    // Unscaled, so the count still advances while the pop-up itself has stopped time.
    TimeElapsed += engine::Time::unscaledDeltaTime();
}

void MiniPopUp::OnDisable() {
    for (const engine::Ref<engine::GameObject>& frame : PopFrame) {
        if (frame) {
            frame->SetActive(false);
        }
    }
}

}  // namespace game

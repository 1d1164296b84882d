// The tutorial page: a title, a body and two pictures, dismissed with a hold-to-confirm button.
// It destroys itself when the page closes, so the hub treats a live one as a page on screen and keeps
// its queued pages waiting meanwhile. Closing marks the page seen and then does what its opener asked
// through the event id, so a scenario can resume the battle at the right moment.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hub/FillButton.h"

namespace game {

class TutorialWindow : public engine::Behaviour {
public:
    // What closing the page does beside marking it seen.
    enum Event : int {
        FromList = 0,
        ResumeControl = 1,
        StartEncounter = 2,
        FromQueue = 3,
        RevealHud = 4,
        ResumeControlLater = 5,
    };
    static constexpr int kPictureCount = 2;
    static constexpr float kQuickAnimSpeed = 2.0f;
    static constexpr int kLastPrologueStep = 9;

    static std::string PicturePath(int tutorialID, int picture);

    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> MainText;
    std::array<engine::Ref<engine::Image>, kPictureCount> MainImage;
    engine::Ref<engine::GameObject> LongPushTextObj;
    engine::Ref<FillButton> CloseFillButton;
    int NowTutorialID = 0;
    int EventID = 0;
    bool isQuickMode = false;
    bool isOpen = false;
    bool isControllEnabled = false;
    SELKA_FIELDS(NowTutorialID, EventID, isQuickMode, isOpen, isControllEnabled)

    void ParamSet(int TutorialID, int SetEventID, bool SetQuickMode);
    void WindowClose();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;

private:
    void CloseEvent();
    void MarkSeen();
};

}  // namespace game

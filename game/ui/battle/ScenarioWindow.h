// The story scene player. It destroys itself when its scene closes, so the hub treats a live one as a
// scene on screen and keeps its queued scenes waiting meanwhile.
// Until the scenes' rows are played here, a scene shows its id and closes on a tap or the back key,
// and closing runs the scene's last command (ScenarioClosing.h).
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class ScenarioWindow : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::Text> ScenarioIDText;

    bool isOpen = false;
    int ScenarioID = 0;
    bool isBossEvent = false;
    bool isForseEvent = false;
    SELKA_FIELDS(isOpen, ScenarioID, isBossEvent, isForseEvent)

    // Starts scene SetEventID and marks it read. A scene read before runs to its end at once, unless it
    // is forced, or a boss scene while the options keep boss scenes.
    void ParamSet(int SetEventID, bool SetisBossEvent, bool SetisForseEvent);
    // Whether a scene with these marks runs to its end at once.
    static bool IsFastForward(bool wasRead, bool SetisBossEvent, bool SetisForseEvent, bool isBossEventSkip);
    // The tap on the scene and the back key.
    void WindowClose();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

private:
    bool MarkRead(int SetEventID);
    void SceneEnd();
};

}  // namespace game

// The first panel of the title scene: the title, the start button, the button that abandons a saved
// run, and the final boss's life bar as the record keeps it. The start button sends the player to a
// pending result, back into the saved run or on to the title menu; once the panel has been left, every
// further press is ignored until the next title scene load.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

class TitleUI_First : public engine::Behaviour {
public:
    // The final boss's main life bar at full life, and the extra-gauge marks shown without a record.
    static constexpr float kFullBarWidth = 350.0f;
    static constexpr float kBarHeight = 8.0f;
    static constexpr int kUnrecordedMarks = 7;

    engine::Ref<engine::GameObject> TitleUI_Obj;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::GameObject> ResumeDeleteButton;
    engine::Ref<engine::RectTransform> TitleBarRect;
    std::vector<engine::Ref<engine::GameObject>> TitleSubBar_Obj;
    bool isTitleButtonPush = false;
    SELKA_FIELDS(isTitleButtonPush)

    void StartButtonPush();
    void ResumeDelete();
    void TitleButtonElase();
    // Resumes the saved run in its first step, at once, and never waits.
    engine::Routine ResumeDataLoad();
    void NobelEventAddCheck();
    void BarSetUp();

protected:
    void Start() override;

private:
    void PlayTitleMusic();
    void ContinueSavedRun();
    void OpenMenu();
    void RetryBossRushUploads();
    void PresetNextTimeAxis();
    // The first `count` marks shown, every other one hidden.
    void ShowMarks(int count);
};

}  // namespace game

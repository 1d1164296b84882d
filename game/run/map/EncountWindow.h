// The short pause at the start of a battle or core room: it opens itself when the hub shows it,
// freezing time and player control, marks every enemy after a moment of real time, and wakes the
// enemies on Fight. Closing without a fight (a game over) leaves time and control to whoever closes it.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hub/UI_Pool.h"

namespace game {

class EncountWindow : public engine::Behaviour {
public:
    static constexpr float kFrameTurnSpeed = 50.0f;  // degrees per second, alternating in sign

    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Animator> MainAnim;
    // Its first pre-pooled template is the lock-on marker.
    engine::Ref<UI_Pool> uiPool;
    std::vector<engine::Ref<engine::RectTransform>> BG_Frame_Rect;
    engine::Ref<engine::Image> MapElementImage;

    bool isOpen = false;
    bool isMakerPop = false;
    float DelayTime = 1.5f;
    float DelayTimeCount = 0.0f;
    SELKA_FIELDS(isOpen, isMakerPop, DelayTime, DelayTimeCount)

    void MakerOn();
    void FightButtonPush();
    void PauseButtonPush();
    void AreaElementIconPush();
    void WindowClose();

protected:
    void OnEnable() override;
    void Update() override;
};

// How a story scene or a tutorial hands a room's fight to the player: time stops, the room's
// cleared check is armed, the HUD shows and the encounter window opens; its Fight wakes the enemies.
void OpenRoomEncounter();

}  // namespace game

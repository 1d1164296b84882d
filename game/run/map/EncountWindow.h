// The short pause at the start of a battle or core room: it opens itself when the hub shows it,
// stopping time and player control until the fight starts. Closing without a fight (a game over)
// leaves time and control to whoever closes it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/hub/UI_Pool.h"

namespace game {

class EncountWindow : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Animator> MainAnim;
    // Holds the enemies' lock-on markers.
    engine::Ref<UI_Pool> uiPool;

    bool isOpen = false;
    SELKA_FIELDS(isOpen)

    void WindowClose();

protected:
    void OnEnable() override;

private:
    void ReturnMarkers();
};

}  // namespace game

// One choice of a soul-pod event: its label, with the cost line when the choice costs something, the
// previews of what it gives, and the event it leads to.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class SoulPodButton : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;  // may carry inline sprites
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::GameObject> PreviewRoot;  // where the reward previews line up
    int ItemEventID = 999;
    int NextEventID = 0;
    int GetItemGroup = 0;
    SELKA_FIELDS(ItemEventID, NextEventID, GetItemGroup)

    void ButtonPush();
};

}  // namespace game

// The list view of the run's charms or chips.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ItemViewWindow : public engine::Behaviour {
public:
    void ItemIcon_Reload();
    void WindowClose();
};

}  // namespace game

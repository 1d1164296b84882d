// The pause window: the run's guns, charms and chips, and the way out of the run.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PauseWindow_Root : public engine::Behaviour {
public:
    void PauseWindow_GunReload(int SetID);
    void ItemIcon_Reload();
    void PauseWindowClose();
};

}  // namespace game

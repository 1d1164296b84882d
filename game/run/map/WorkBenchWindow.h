// The workbench window: the run's counters and the upgrades the bench has left.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/ui/hub/TokenReloader.h"

namespace game {

class WorkBenchWindow : public AccessPointWindow {
public:
    engine::Ref<engine::Text> UseCountText;
    engine::Ref<TokenReloader> TokenCounter;

    void WindowOpen(AccessObject* SetAccessObject);
};

}  // namespace game

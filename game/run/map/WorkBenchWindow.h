// The workbench window: gun upgrades paid with cursed scrap.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class AccessObject;

class WorkBenchWindow : public engine::Behaviour {
public:
    void WindowOpen(AccessObject* SetAccessObject);
};

}  // namespace game

// The soul pod's story event with its choices.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class AccessObject;

class SoulPodWindow : public engine::Behaviour {
public:
    void WindowOpen(AccessObject* SetAccessObject);
    void EventList_Load(int SetEventID);
};

}  // namespace game

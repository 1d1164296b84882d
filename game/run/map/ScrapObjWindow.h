// The trash box's scrap window.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class AccessObject;

class ScrapObjWindow : public engine::Behaviour {
public:
    void WindowOpen(AccessObject* SetAccessObject);
};

}  // namespace game

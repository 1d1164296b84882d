// Placed in scenes whose objects the options act on: re-applies the options when the scene starts.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ConfigHolder_LateLoader : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace game

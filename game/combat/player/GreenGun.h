// The chip component beside a chip template's GunsStatus.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace game {

class GreenGun : public engine::Behaviour {
public:
    int MaxShotCount = 1;  // shots per firing

    SELKA_FIELDS(MaxShotCount)
};

}  // namespace game

// A self-running destruction sequence of sounds, a shrinking particle cloud and a flash, ending in a follow-up effect.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PoliCrusterEffect : public engine::Behaviour {};

}  // namespace game

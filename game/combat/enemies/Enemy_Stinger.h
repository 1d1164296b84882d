// The kind component of an ordinary enemy that flies straight through the room, turns back at walls and stings the heroine on contact.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Enemy_Stinger : public engine::Behaviour {};

}  // namespace game

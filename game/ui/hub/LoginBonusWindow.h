// The daily login-bonus window. It destroys itself when it closes; while it lives, no queued story
// scene or tutorial page may cover it.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class LoginBonusWindow : public engine::Behaviour {};

}  // namespace game

// The story scene player. It destroys itself when its scene closes, so the hub treats a live one as a
// scene on screen and keeps its queued scenes waiting meanwhile.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ScenarioWindow : public engine::Behaviour {};

}  // namespace game

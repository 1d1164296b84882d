// The tutorial page. It destroys itself when the page closes, so the hub treats a live one as a page
// on screen and keeps its queued pages waiting meanwhile.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class TutorialWindow : public engine::Behaviour {};

}  // namespace game

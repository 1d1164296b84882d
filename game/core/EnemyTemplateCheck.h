// The load-time check of an enemy or boss template: the parts and lists its core indexes once it fights
// (the aim pivot, one debuff icon per debuff slot, a spin speed per spinning part, a life gauge for
// every phase a boss can reach) must be there, so that a broken template is caught where it is read
// rather than at the hit or gauge break that would reach past a list's end.
#pragma once

#include <string>

#include "engine/core/Template.h"

namespace game {

// The template's first fault, worded for a log line; empty when it is sound. The template is built
// under an inactive holder, so its core never wakes, and the copy is gone at the frame's end.
std::string FindEnemyTemplateFault(const engine::Template& enemy);

}  // namespace game

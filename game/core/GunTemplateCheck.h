// The load-time check of a gun or chip template: what its behaviour reaches for once it fires (its
// sounds, its bullets and their hit sounds, its pool, the passive flag it raises) must be there, so
// that a broken template is caught where the catalogue reads it rather than at its first shot.
#pragma once

#include <string>

#include "engine/core/Template.h"

namespace game {

// The template's first fault, worded for a log line; empty when it is sound. The template is built
// under an inactive holder, so none of its behaviours runs, and the copy is gone at the frame's end.
std::string FindGunTemplateFault(const engine::Template& gun);

}  // namespace game

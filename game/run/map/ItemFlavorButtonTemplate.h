// The reward preview as windows place it: a small button whose push opens the detail of its pair.
#pragma once

#include <memory>

#include "engine/core/Template.h"

namespace game {

// One shared template; every instance carries a wired ItemFlavorButton.
std::shared_ptr<const engine::Template> ItemFlavorButtonTemplate();

}  // namespace game

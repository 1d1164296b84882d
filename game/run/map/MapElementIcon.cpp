// Pending: the element description.
#include "game/run/map/MapElementIcon.h"

namespace game {

void MapElementIcon::ButtonPush() {}

}  // namespace game

// An icon of the map's strip describes its element with the window's own sprite of that element.
#include "game/run/map/MapElementIcon.h"

#include <string>
#include <utility>

#include "game/core/ItemResourceStorage.h"
#include "game/run/map/AreaElementDetail.h"
#include "game/run/map/MapWindow.h"

namespace game {

void MapElementIcon::ButtonPush() {
    std::string sprite = mapwindow ? ItemResourceStorage::SpriteAt(mapwindow->MapElementIcon, ButtonID) : "";
    OpenAreaElementDetail(std::move(sprite), ButtonID);
}

}  // namespace game

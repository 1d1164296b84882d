// One icon of the area map's element strip; pressing it opens the element's description.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class MapWindow;

class MapElementIcon : public engine::Behaviour {
public:
    int ButtonID = 0;  // the element id it shows
    SELKA_FIELDS(ButtonID)

    engine::Ref<MapWindow> mapwindow;
    engine::Ref<engine::Image> IconImage;

    void ButtonPush();
};

}  // namespace game

// The description of an area element in the item detail window, as the map's strip and the encounter
// window both show it.
#pragma once

#include <string>

namespace game {

// Tap sound, then the tips emptied before the texts are read (the text service adds the element's tips
// as it expands them), then the detail window opened with the icon; nothing opens without the hub.
void OpenAreaElementDetail(std::string IconSprite, int SetAreaElement);

}  // namespace game

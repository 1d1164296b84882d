#include "game/run/map/EventItemType.h"
#include "game/run/map/SoulPodWindow.h"

namespace game {

void SoulPodWindow::GetEventItem(int, int, int) {}
void SoulPodWindow::WeaponModRandomiser(int) {}

int SoulPodWindow::ItemTypeCheck(int SetTypeID, int SetItemID) {
    return SetItemID == kNoItemLeft ? static_cast<int>(EventItemType::Scrap_Cursed) : SetTypeID;
}

}  // namespace game

// A booted game with its hub, the heroine holding a red and a blue gun and the companion beside her:
// what event item pairs act on, what their previews open and what the workbench works on.
#pragma once

#include <string>
#include <vector>

#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/PlayerSceneObjects.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"
#include "tests/game/run/map/AccessPointWindowsFixture.h"

namespace game {

class EventItemTypeFixture : public AccessPointWindowsFixture {
protected:
    static constexpr int kRedGunID = 1;
    static constexpr int kBlueGunID = 0;

    EventItemTypeFixture() {
        RemoveBootLoader();
        CreateHeroineAndCompanion();
        record().GunID_Red = kRedGunID;
        record().GunID_Blue = kBlueGunID;
        record().DataLoad();
        Frames(1);
    }

    static PlayerBase& heroine() { return PlayerBase::Required(); }
    static GunsStatus& Gun(int slot) { return *heroine().GunsStatus[static_cast<size_t>(slot)]; }
    static ExcelSheetManager& sheets() { return ExcelSheetManager::Required(); }
    static const ItemResourceStorage& catalogue() { return ItemResourceStorage::Required(); }
    static std::string Sprite(const std::vector<std::string>& list, int index) {
        return ItemResourceStorage::SpriteAt(list, index);
    }
    static std::string ItemIcon(int index) { return Sprite(catalogue().ItemIcons, index); }
    static std::string ExpandedText(int id) { return sheets().LanguageTextSearch(id, true); }
};

}  // namespace game

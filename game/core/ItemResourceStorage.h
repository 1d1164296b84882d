// The catalogue of item sprites and of the gun, chip, enemy and room-object templates, read from the
// content folder ("Catalogue/ItemResourceStorage.json"). An item id is an index into its kind's list,
// so the list sizes fix how many ids of each kind exist; ids past a list are never handed out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "game/core/RecordOrder.h"

namespace game {

class ItemResourceStorage : public engine::Behaviour, public engine::Singleton<ItemResourceStorage> {
public:
    static constexpr int kExecutionOrder = record_order::kCatalogue;
    static constexpr const char* kContentPath = "Catalogue/ItemResourceStorage";

    // Sprites are named by their resource path.
    std::vector<std::string> GunSprite_Red_Image;
    std::vector<std::string> GunSprite_Blue_Image;
    // The gun in the heroine's hands by gun id, at pose elevation 0, 45 and 90.
    std::vector<std::string> GunSprite_Red_00;
    std::vector<std::string> GunSprite_Red_45;
    std::vector<std::string> GunSprite_Red_90;
    std::vector<std::string> GunSprite_Blue_00;
    std::vector<std::string> GunSprite_Blue_45;
    std::vector<std::string> GunSprite_Blue_90;
    std::vector<std::string> SelkaCharm;
    std::vector<std::string> ZorizaTip;
    std::vector<std::string> AchieveIcon;
    // By rarity tier 0 to 8.
    std::vector<std::string> RarityFrame;
    // Icons of rewards, costs and marks, by the callers' own codes (8 the unstable core).
    std::vector<std::string> ItemIcons;
    // Currency icons: 0 cursed scrap, 5 the unstable core.
    std::vector<std::string> TokenSprite;
    // By companion status id.
    std::vector<std::string> ZorizaStatusIcon;
    std::vector<std::string> EventItemIcon;  // the key items of the story
    // Room icons of the area map by room kind; 11 and 12 the gun-box room by the next gun's element.
    std::vector<std::string> MapIcon;
    // By area-element id.
    std::vector<std::string> AreaElementIcon;

    // Each entry builds the template that its catalogue path names; gun and chip templates always carry
    // a GunsStatus (chips also a GreenGun) with their catalogue stats. Template files name component
    // types, so those are registered (game::RegisterComponentTypes) before the catalogue loads.
    std::vector<engine::Template> ObjList_RedGun;
    std::vector<engine::Template> ObjList_BlueGun;
    std::vector<engine::Template> ObjList_ZorizaTip;
    std::vector<engine::Template> ObjList_MapObj;
    std::vector<engine::Template> ObjList_Enemy_S;
    std::vector<engine::Template> ObjList_Enemy_L;
    // Filled by the map window with the current area's rooms.
    std::vector<engine::Template> ObjList_ActiveAreaRoom_Battle;
    std::vector<engine::Template> ObjList_ActiveAreaRoom_Item;
    std::vector<engine::Template> ObjList_ActiveAreaRoom_Boss;

    int CharmCount() const { return static_cast<int>(SelkaCharm.size()); }
    int ChipCount() const { return static_cast<int>(ZorizaTip.size()); }
    int RedGunCount() const { return static_cast<int>(ObjList_RedGun.size()); }
    int BlueGunCount() const { return static_cast<int>(ObjList_BlueGun.size()); }
    int AchieveCount() const { return static_cast<int>(AchieveIcon.size()); }

    // Entry `index` of a sprite list; the empty sprite, logged, past its end.
    static std::string SpriteAt(const std::vector<std::string>& sprites, int index);

    // Replaces the lists with the catalogue file's; a missing or malformed file leaves them empty
    // (logged), a malformed entry, or a gun, chip or enemy template that fails its load-time check
    // (GunTemplateCheck.h, EnemyTemplateCheck.h), is skipped with a log line. False when the file was
    // unusable.
    bool LoadCatalogue();

protected:
    // Loads in Awake so that every record finds the catalogue when it starts.
    void Awake() override;
};

}  // namespace game

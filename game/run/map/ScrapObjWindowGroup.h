// One offer group of the trash box: a red gun, a blue gun, a charm and a chip, rolled together, of which
// the common skill tree shows the first few in the group's own random order. Taking the group grants
// every offer it shows at once and uses the trash box up.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/run/map/ScrapObjWindowButton.h"
#include "game/ui/hub/ItemIcon.h"

namespace game {

class ScrapObjWindow;

class ScrapObjWindowGroup : public engine::Behaviour {
public:
    // Offer slots: 0 red gun, 1 blue gun, 2 charm, 3 chip.
    static constexpr size_t kSlotCount = 4;
    static constexpr size_t kGunSlots = 2;
    static constexpr int kFallbackCharm = 96;
    // Common skill node of how many offers a group shows, less one; from kWeaponSwitchLevel on it
    // shows them all and the player may decline the guns.
    static constexpr size_t kOfferCountSkill = 4;
    static constexpr int kWeaponSwitchLevel = 3;

    // By offer slot.
    std::vector<engine::Ref<engine::GameObject>> ButtonObj;
    std::vector<engine::Ref<engine::Image>> Image_ItemIcon;
    std::vector<engine::Ref<engine::Image>> Image_RarityFrame;
    // The gun pictures of slots 0 and 1, and the charm and chip icons of slots 2 and 3.
    std::vector<engine::Ref<ScrapObjWindowButton>> ItemButton;
    std::vector<engine::Ref<::game::ItemIcon>> ItemIcon;
    // Slot numbers in a random order; the first ones are shown.
    std::vector<int> ActivateOrderList;
    // The window the group belongs to, wired by its template.
    engine::Ref<ScrapObjWindow> Window;

    void ItemGroupSet();
    void ItemActiveCheck();
    void WeaponGetToggle(bool isEnabled);
    void GetButtonPush();

protected:
    void OnEnable() override;

private:
    // What a take hands the pop-up: one line and one icon (empty for a gun) per granted offer.
    struct TakenList {
        std::vector<std::string> lines;
        std::vector<std::string> icons;
    };

    void ShuffleOrder();
    void RollSlot(size_t slot);
    void ShowRarity(size_t slot, int rarity) const;
    int OfferedID(size_t slot) const;
    bool IsSlotShown(size_t slot) const;
    void TakeSlot(size_t slot, const ScrapObjWindow& window, TakenList& taken) const;
};

}  // namespace game

/*
 * Takes the price of a reroll, shows whether one can be had, and hands out charms and chips for
 * the windows of room objects. SpendReroll and ShowRerollButton share one rule, free rerolls first
 * and then cores against the price, so a change to one must be made in the other or the button
 * will promise what the payment refuses. The grants write to the run's record or to the live
 * companion, and the objects on screen are refreshed only if they exist.
 */
#include "game/run/map/AccessPointTrade.h"

#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/TextNumbers.h"
#include "game/core/TokenStatus.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/PauseWindow_Root.h"
#include "game/ui/hub/OptionalParts.h"

namespace game {
namespace {

constexpr float kUsableAlpha = 1.0f;
constexpr float kGreyedRerollAlpha = 0.3f;
constexpr int kFreeRerollText = 253;

}  // namespace

bool SpendReroll(AccessObject& object, int price) {
    if (object.RerollCount_Free > 0) {
        --object.RerollCount_Free;
        return true;
    }
    // Exactly enough is enough: 5 cores pay a price of 5, and 4 return false before anything is
    // deducted.
    if (TokenStatus::Required().Core_Unstable < price) {
        return false;
    }
    MainManager::Core_Unstable_Add(-price);
    return true;
}

void ShowRerollButton(const RerollButtonParts& parts, const AccessObject& object, int price, bool paidAllowed,
                      bool advertAllowed) {
    FillButton::PushEnabled = true;
    const int cores = TokenStatus::Required().Core_Unstable;
    const bool free = object.RerollCount_Free > 0;
    // A free reroll makes the button usable even where paid ones are not allowed. With no free
    // reroll, a price of 3 and 2 cores, the button is greyed, the advert may show and the cost
    // line reads "-3 (2)".
    const bool usable = free || (paidAllowed && cores >= price);
    if (engine::CanvasGroup* group = parts.RerollButtonCanvasGroup.get()) {
        group->SetAlpha(usable ? kUsableAlpha : kGreyedRerollAlpha);
        group->interactable = usable;
        group->blocksRaycasts = usable;
    }
    SetShown(parts.AdButton, advertAllowed && cores < price && !free);
    SetText(parts.RerollCostText, free ? access_window::InterfaceText(kFreeRerollText) + "(" +
                                             IntegerText(object.RerollCount_Free) + ")"
                                       : "-" + IntegerText(price) + " (" + IntegerText(cores) + ")");
}

void RefuseShortOf(int currencyText, int currencyIcon) {
    // The lock opens before the hub is looked up, so the next press works even when there is no
    // hub to show the pop-up.
    FillButton::PushEnabled = true;
    if (MainUI_Root* hub = MainUI_Root::Instance.get()) {
        hub->MiniPopOpen(
            access_window::InterfaceText(currencyText) + " " + access_window::InterfaceText(kShortText),
            ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ItemIcons, currencyIcon), false,
            false);
    }
}

void GrantCharm(int charmID) {
    // The record is written first, so that the reloads below come after the charm has joined the
    // list.
    InGameDataManager::Required().ItemMods.push_back(charmID);
    if (PlayerBase::Instance) {
        PlayerBase::Instance->CharmListReload();
    }
    if (BattleUI::Instance) {
        BattleUI::Instance->CharmIcon_isActiveReload();
    }
}

void GrantChip(int chipID) {
    // Just one branch takes the chip: with the companion present it is handed to her alone, and
    // this method does not add it to the record as well.
    if (ZorizaBase::Instance) {
        ZorizaBase::Instance->AddChip(chipID);
    } else {
        InGameDataManager::Required().ZorizaChipList.push_back(chipID);
    }
}

void ReloadPauseItemIcons() {
    MainUI_Root* hub = MainUI_Root::Instance.get();
    if (hub && hub->pausewindow) {
        hub->pausewindow->ItemIcon_Reload();
    }
}

}  // namespace game

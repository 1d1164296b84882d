/*
 * Fills one chip entry from an item id and keeps its deletion mark. ParamSet stores the id before
 * anything else, because the name, the icon and the rarity frame are all looked up from it.
 * DeleteModeToggle clears the mark and DeleteTogglePush flips it, and both set the check icon to
 * agree with isDelete.
 */
#include "game/run/map/ZorizaChipWindowButton.h"

#include <cstddef>

#include "game/core/ExcelSheetManager.h"
#include "game/core/ZorizaItemStatus.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/ui/hub/OptionalParts.h"

namespace game {
namespace {

constexpr int kChipTitleColumn = 0;
constexpr int kButtonSoundPreset = 0;

void PlayButtonSound() {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kButtonSoundPreset);
    }
}

}  // namespace

void ZorizaChipWindowButton::ParamSet(int SetItemID) {
    ItemID = SetItemID;
    SetText(text, ExcelSheetManager::Required().GetChipText(ItemID, kChipTitleColumn));
    if (ChipIcon) {
        ChipIcon->ParamSet(ItemID);
    }
    ShowRarity();
}

void ZorizaChipWindowButton::ShowRarity() {
    if (!RarityFrame) {
        return;
    }
    access_window::ShowRarityFrame(*RarityFrame, ZorizaItemStatus::RarityCheck(ItemID));
}

void ZorizaChipWindowButton::ButtonPush() {
    if (ChipIcon) {
        ChipIcon->onTap();
    }
}

void ZorizaChipWindowButton::DeleteModeToggle(bool isDeleteMode) {
    isDelete = false;
    SetShown(DeleteButton, isDeleteMode);
    SetShown(DeleteCheckIcon, false);
    if (IconButton) {
        // The icon stays tappable in both modes, so a chip's details can still be opened while
        // entries are being marked.
        IconButton->interactable = true;
    }
}

void ZorizaChipWindowButton::DeleteTogglePush() {
    PlayButtonSound();
    isDelete = !isDelete;
    SetShown(DeleteCheckIcon, isDelete);
}

}  // namespace game

/*
 * Carries out the purchase of the selected item's unlock. SelectUnlock_Submit first checks the
 * core balance, then the selection, and changes nothing until both pass. It then marks the item,
 * saves, plays the effects, shows a pop-up and closes the detail window the item belongs to. The
 * two selection fields drive the whole path, choosing the unlock list, the name lookup and the
 * window to close, so they must stay unchanged while it runs.
 */
#include "game/ui/progression/CollectionWindow.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WeaponWindow.h"

namespace game {
namespace {

constexpr int kUnlocked = 1;

// The pointer leads into UnlockManager's own list, so a write through it changes the real unlock
// state. Types outside 0 to 3 give null, including the kNoSelection default.
std::vector<int>* UnlockList(int type) {
    UnlockManager& unlocks = UnlockManager::Required();
    switch (type) {
        case 0:
            return &unlocks.UnlockStatus_RedGun;
        case 1:
            return &unlocks.UnlockStatus_BlueGun;
        case 2:
            return &unlocks.UnlockStatus_SelkaCharm;
        case 3:
            return &unlocks.UnlockStatus_ZorizaChip;
        default:
            return nullptr;
    }
}

std::string Text(int id) {
    return ExcelSheetManager::Required().LanguageTextSearch(id, false);
}

}  // namespace

CollectionWindow* CollectionWindow::Current() {
    return MainUI_Root::Instance ? MainUI_Root::Instance->collectionwindow.get() : nullptr;
}

void CollectionWindow::SelectUnlock_Submit() {
    MainUI_Root* hub = MainUI_Root::Instance.get();
    // A balance equal to the cost is enough. This test comes before the selection check, so a
    // player short of cores gets the pop-up even when nothing valid is selected.
    if (TokenStatus::Required().Core_Unstable < MainManager::SelectUnlockCost) {
        if (hub) {
            hub->MiniPopOpen(
                Text(kShortOfCoresText) + " " + Text(kShortOfCoresSecondText),
                ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ItemIcons, kUnstableCoreIcon),
                false, false);
        }
        // Both refusals leave this shared flag true before returning, so a refused purchase does
        // not itself block the next push.
        FillButton::PushEnabled = true;
        return;
    }
    std::vector<int>* list = UnlockList(UnlockSelectTypeID);
    // The null test must come before the size is read. A list of 10 accepts ids 0 to 9; 10 or a
    // negative id is logged and refused before any cores are touched.
    if (!list || UnlockSelectItemID < 0 || static_cast<size_t>(UnlockSelectItemID) >= list->size()) {
        engine::Log::Error("CollectionWindow: no item " + std::to_string(UnlockSelectTypeID) + ":" +
                           std::to_string(UnlockSelectItemID) + " to unlock");
        FillButton::PushEnabled = true;
        return;
    }
    engine::Log::Info("UnlockStatusChange:" + std::to_string(UnlockSelectTypeID) + ":" +
                      std::to_string(UnlockSelectItemID) + " -> " + std::to_string(kUnlocked));
    (*list)[static_cast<size_t>(UnlockSelectItemID)] = kUnlocked;
    const std::string name = SelectedItemName();
    MainManager::Core_Unstable_Add(-MainManager::SelectUnlockCost);
    // Saving waits until the unlock is marked and the core call is made; an earlier save would
    // miss them. The sound, camera and hub steps below are optional, and their absence does not
    // undo the purchase.
    TokenStatus::Required().DataSave();
    UnlockManager::Required().DataSave();
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kUnlockSound, 0.0f, kUnlockSoundPitch);
    }
    if (MainScene_Camera::Instance) {
        MainScene_Camera::Instance->TimeExchangeEffect();
    }
    ScreenEffectManager::BasicFlash();
    WindowReload();
    if (hub) {
        hub->MiniPopOpen(name + " " + Text(kUnlockedText), "", false, false);
    }
    CloseDetailWindow();
}

std::string CollectionWindow::SelectedItemName() const {
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    switch (UnlockSelectTypeID) {
        case 0:
        // Both gun colours share one lookup, which tells them apart by the type passed as its
        // first argument.
        case 1:
            return texts.GetGunName(UnlockSelectTypeID, UnlockSelectItemID, 0, 0);
        case 2:
            return texts.GetCharmText(UnlockSelectItemID, true);
        case 3:
            return texts.GetChipText(UnlockSelectItemID, 0);
        default:
            return {};
    }
}

void CollectionWindow::CloseDetailWindow() const {
    MainUI_Root* hub = MainUI_Root::Instance.get();
    if (!hub) {
        return;
    }
    // Guns are shown in the weapon window and other types in the flavour window, so the selection
    // decides which one closes.
    if (UnlockSelectTypeID == 0 || UnlockSelectTypeID == 1) {
        if (hub->weaponwindow) {
            hub->weaponwindow->Window_CloseStart();
        }
    } else if (hub->flavorwindow) {
        hub->flavorwindow->FlavorWindow_Close();
    }
}

// The item buttons are rebuilt here once the window has its list.
void CollectionWindow::WindowReload() {}

}  // namespace game

/*
 * Fills one row of the box list from an entry's type and id, and on a tap shows that entry in the
 * shared detail window with a working take button. ParamSet stores the three numbers; ButtonPush
 * copies them to the box window, whose GetButtonPush the take button then runs. What each type
 * looks like is left to the drop_list functions.
 */
#include "game/run/map/DropListButton.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/TextNumbers.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/run/map/DropListEntry.h"
#include "game/run/map/ItemGetWindow.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"

namespace game {
namespace {

constexpr int kTapSoundPreset = 0;

// The detail window is shared, so its take button is pointed at the box window each time it opens as
// a get window.
void TakeWithGetButton(const FlavorWindow& detail, ItemGetWindow& window) {
    engine::Button* take = detail.GetButton ? detail.GetButton->GetComponent<engine::Button>() : nullptr;
    if (!take) {
        engine::Log::Warning("DropListButton: the detail window has no take button");
        return;
    }
    // Without this, a second opened entry would make one press run GetButtonPush twice, and
    // listeners left by other users of the shared button would fire too.
    take->onClick.RemoveAllListeners();
    take->onClick.AddListener(&window, &ItemGetWindow::GetButtonPush);
}

}  // namespace

void DropListButton::ParamSet(int SetItemTypeID, int SetItemID, int SetButtonID) {
    ItemTypeID = SetItemTypeID;
    ItemID = SetItemID;
    ButtonID = SetButtonID;
    // A row of unknown type keeps the icon and name it had, yet its numbers are stored and its
    // frame is set for rarity 0.
    if (drop_list::IsKnownType(ItemTypeID)) {
        if (ItemIconImage) {
            ItemIconImage->sprite = drop_list::EntryIcon(ItemTypeID, ItemID);
        }
        SetText(ItemNameText, drop_list::EntryName(ItemTypeID, ItemID));
    }
    ShowRarity();
}

void DropListButton::ShowRarity() {
    const int rarity = drop_list::EntryRarity(ItemTypeID, ItemID);
    if (!RarityFrame) {
        return;
    }
    access_window::ShowRarityFrame(*RarityFrame, rarity);
}

void DropListButton::ButtonPush() {
    MainUI_Root* hub = MainUI_Root::Instance.get();
    ItemGetWindow* window = hub ? hub->itemgetwindow.get() : nullptr;
    if (!window) {
        engine::Log::Warning("DropListButton: no box window to take the entry");
        return;
    }
    FlavorWindow::TipsList.clear();
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kTapSoundPreset);
    }
    // Looked up before the selection is written, so an entry without a detail leaves the last
    // selection as it was.
    std::optional<drop_list::EntryDetail> detail = drop_list::DetailOf(ItemTypeID, ItemID);
    if (!detail) {
        engine::Log::Warning("DropListButton: no detail for entry type " + IntegerText(ItemTypeID));
        return;
    }
    // The take button is bound without an entry, so these fields are how the box window learns
    // which one was tapped.
    window->LastSelectedTypeID = ItemTypeID;
    window->LastSelectedItemID = ItemID;
    window->LastSelectedButtonID = ButtonID;
    hub->FlavorWindow_Open(std::move(detail->icon), detail->frame, std::move(detail->title),
                           std::move(detail->text), detail->rarity, true, kDetailIconSize,
                           FlavorWindow::WindowMode::Basic);
    if (hub->flavorwindow) {
        TakeWithGetButton(*hub->flavorwindow, *window);
    }
}

}  // namespace game

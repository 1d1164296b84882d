/*
 * Shows one item at a time: FlavorWindow_Open fills the pictures and texts, then shows the lines
 * waiting in the static TipsList, so a writer must set that list before opening. Nothing here
 * empties it, so old lines appear again unless they are replaced. The mode picks the action
 * buttons, and these pass the work to the boss-rush loadout or the collection window, which must
 * be present for the action to happen. The window itself changes no loadout and spends no cores.
 */
#include "game/ui/hub/FlavorWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/TextNumbers.h"
#include "game/core/TokenStatus.h"
#include "game/ui/battle/BossRushModeWindow.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/WindowConventions.h"
#include "game/ui/progression/CollectionWindow.h"

namespace game {
namespace {

constexpr float kUnusableAlpha = 0.5f;

// Looks at the object's own switch, not its parents', and counts an unwired button as hidden.
bool IsShown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

}  // namespace

// The shorter list decides, so that a slot index is valid in both: five objects with four texts
// give four usable slots.
size_t FlavorWindow::tipSlotCount() const {
    return std::min(TipsObj.size(), TipsText.size());
}

void FlavorWindow::FlavorWindow_Open(std::string IconSprite, engine::Color FrameColor,
                                     std::string TitleString, std::string FlavorString, int SetRarity,
                                     bool isGetWindow, float SetIconSize, WindowMode SetWindowMode) {
    windowmode = SetWindowMode;
    isOpen = true;
    // Comes before ShowModeButtons, which can turn the close button on but never off. A Basic
    // window that is not a get window therefore shows neither button and is left by a background
    // tap or the back key.
    SetShown(GetButton, isGetWindow);
    SetShown(CloseButton, isGetWindow);
    ShowRarity(SetRarity);
    // Hides every slot, since the window is reused: an item with two tips opened after one with
    // five would otherwise keep three old lines on screen.
    for (const engine::Ref<engine::GameObject>& slot : TipsObj) {
        SetShown(slot, false);
    }
    if (WindowAnim) {
        WindowAnim->Play(kWindowOpenState, 0.0f);
    }
    if (IconImage) {
        IconImage->sprite = std::move(IconSprite);
        IconImage->rectTransform().SetSizeDelta({SetIconSize, SetIconSize});
    }
    if (FrameImage) {
        FrameImage->color = FrameColor;
    }
    SetText(TitleText, TitleString);
    SetText(FlavorText, FlavorString);
    ShowTips();
    ShowModeButtons();
    SetWindowInteractive(canvasgroup.get(), true);
}

void FlavorWindow::ShowRarity(int SetRarity) {
    // Valid rarities are 0 to 8, one per palette entry. Any other value is logged and the rarity
    // frame keeps the look of the previous item, while the rest of the opening goes on.
    if (SetRarity < 0 || SetRarity >= static_cast<int>(ColorStorage::RarityColor.size())) {
        engine::Log::Warning("FlavorWindow: no rarity " + IntegerText(SetRarity));
        return;
    }
    if (RarityFrameImage) {
        RarityFrameImage->color = ColorStorage::RarityColor[static_cast<size_t>(SetRarity)];
        RarityFrameImage->sprite =
            ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().RarityFrame, SetRarity);
    }
}

void FlavorWindow::ShowTips() {
    const size_t slots = tipSlotCount();
    if (TipsList.size() > slots) {
        engine::Log::Warning("FlavorWindow: " + IntegerText(static_cast<int>(TipsList.size())) +
                             " tips for " + IntegerText(static_cast<int>(slots)) +
                             " slots; the rest are left out");
    }
    for (size_t line = 0; line < std::min(TipsList.size(), slots); ++line) {
        SetText(TipsText[line], TipsList[line]);
        SetShown(TipsObj[line], true);
    }
}

// Everything a mode can show is cleared first, because the previous opening may have used another
// mode: going from BossRush_List to BossRush_Equip must not leave the set button beside the remove
// button.
void FlavorWindow::ShowModeButtons() {
    SetShown(SetButton, false);
    SetShown(RemoveButton, false);
    SetShown(BuyButton, false);
    SetText(CostText, "");
    switch (windowmode) {
        case WindowMode::UnlockSelect:
            SetShown(BuyButton, true);
            SetShown(CloseButton, true);
            SetText(UnlockCostText, "-" + IntegerText(MainManager::SelectUnlockCost));
            // Runs on each opening in this mode, so the button follows the cores held at that
            // moment. A later change in cores needs another call.
            SelectUnlockButton_ActiveCheck();
            break;
        case WindowMode::BossRush_List:
            SetShown(SetButton, true);
            SetShown(CloseButton, true);
            CostReload();
            break;
        case WindowMode::BossRush_Equip:
            SetShown(RemoveButton, true);
            SetShown(CloseButton, true);
            CostReload();
            break;
        case WindowMode::Basic:
            break;
    }
}

void FlavorWindow::SelectUnlockButton_ActiveCheck() {
    if (!SelectUnlockButton_CanvasGroup) {
        return;
    }
    // Holding exactly the cost is enough. Below it the button takes no input and is drawn at half
    // opacity.
    const bool affordable = TokenStatus::Required().Core_Unstable >= MainManager::SelectUnlockCost;
    SetWindowInteractive(SelectUnlockButton_CanvasGroup.get(), affordable);
    SelectUnlockButton_CanvasGroup->SetAlpha(affordable ? 1.0f : kUnusableAlpha);
}

void FlavorWindow::FlavorWindow_Close() {
    CloseWindowSteps({isOpen, canvasgroup.get(), WindowAnim.get()});
}

void FlavorWindow::BG_Push() {
    // The close button is not tested, so a boss-rush or unlock window, which shows it beside an
    // action button, ignores background taps and has to be left by a button or the back key.
    if (!IsShown(GetButton) && !IsShown(SetButton) && !IsShown(RemoveButton) && !IsShown(BuyButton)) {
        FlavorWindow_Close();
    }
}

void FlavorWindow::BossRush_ButtonPushCommon() {
    FlavorWindow_Close();
}

// The loadout acts first, while the window is still open. Without a loadout window nothing is
// added, but the pop-up closes all the same.
void FlavorWindow::BossRush_SetButtonPush() {
    if (BossRushModeWindow* loadout = BossRushModeWindow::Current()) {
        loadout->SetButtonPush();
    }
    FlavorWindow_Close();
}

void FlavorWindow::BossRush_RemoveButtonPush() {
    if (BossRushModeWindow* loadout = BossRushModeWindow::Current()) {
        loadout->RemoveButtonPush();
    }
    FlavorWindow_Close();
}

// Does not close the window itself, so a purchase that fails leaves the item on screen. A missing
// collection window is logged and changes nothing.
void FlavorWindow::BuyButtonPush() {
    CollectionWindow* collection = CollectionWindow::Current();
    if (!collection) {
        engine::Log::Warning("FlavorWindow: no collection window for the purchase");
        return;
    }
    collection->SelectUnlock_Submit();
}

// When an opening calls this, ShowModeButtons has already blanked the cost, so a missing loadout
// window leaves it empty. Called by name later, it keeps the last text instead.
void FlavorWindow::CostReload() {
    BossRushModeWindow* loadout = BossRushModeWindow::Current();
    if (!loadout) {
        engine::Log::Warning("FlavorWindow: no boss-rush loadout window for the cost");
        return;
    }
    SetText(CostText, loadout->SelectedCostText());
}

engine::MessageResult FlavorWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    // Methods reachable by name, as the back key's target is. Renaming a key breaks its callers
    // without a compile error, because they hold plain strings.
    static const engine::MessageTable<FlavorWindow> table{
        {"FlavorWindow_Close", &FlavorWindow::FlavorWindow_Close},
        {"BG_Push", &FlavorWindow::BG_Push},
        {"BossRush_ButtonPushCommon", &FlavorWindow::BossRush_ButtonPushCommon},
        {"BossRush_SetButtonPush", &FlavorWindow::BossRush_SetButtonPush},
        {"BossRush_RemoveButtonPush", &FlavorWindow::BossRush_RemoveButtonPush},
        {"BuyButtonPush", &FlavorWindow::BuyButtonPush},
        {"CostReload", &FlavorWindow::CostReload}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

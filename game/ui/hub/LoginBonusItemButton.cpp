/*
 * Explains a login bonus currency in the item detail window when its icon is tapped. ItemID is
 * looked up in the currency table, and the entry found supplies the icon, name and description.
 */
#include "game/ui/hub/LoginBonusItemButton.h"

#include "game/core/ExcelSheetManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/LoginBonusKind.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {

void LoginBonusItemButton::ButtonPush() {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kTapSoundPreset);
    }
    // Tips left by the last detail window opened would otherwise show under this currency.
    FlavorWindow::TipsList.clear();
    const LoginBonusKind* kind = FindLoginBonusKind(ItemID);
    MainUI_Root* hub = MainUI_Root::Instance.get();
    // An id outside the table opens nothing, though by now the tips are cleared and the tap sound
    // has been asked for.
    if (!kind || !hub) {
        return;
    }
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    // The 0 stands where ItemIcon passes an item's rarity; the currency table holds none.
    hub->FlavorWindow_Open(LoginBonusKindIcon(*kind), ColorStorage::ElaseColor,
                           texts.LanguageTextSearch(kind->nameText, false),
                           texts.LanguageTextSearch(kind->descriptionText, false), 0, false, kDetailIconSize,
                           FlavorWindow::WindowMode::Basic);
}

engine::MessageResult LoginBonusItemButton::ReceiveMessage(std::string_view method,
                                                           engine::MessageArg argument) {
    static const engine::MessageTable<LoginBonusItemButton> table{
        {"ButtonPush", &LoginBonusItemButton::ButtonPush}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

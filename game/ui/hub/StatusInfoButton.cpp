/*
 * A tap reaches ButtonPush by two routes: the click listener added in Awake when the object has a
 * Button, and a message named ButtonPush dispatched by ReceiveMessage. Either way the sound plays
 * first, and then the icon, title and description found for ItemID are handed to the main UI root,
 * which opens the window.
 */
#include "game/ui/hub/StatusInfoButton.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {

void InspectorButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener(this, &InspectorButton::ButtonPush);
    }
}

void InspectorButton::ButtonPush() {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kButtonSoundPreset);
    }
    if (sheettype != SheetType::ZorizaStatus || !MainUI_Root::Instance) {
        return;
    }
    // The tips list is static, so entries left by an earlier opening would otherwise still be in
    // it.
    FlavorWindow::TipsList.clear();
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    std::string title = texts.GetZorizaStatusText(ItemID, true);
    std::string description = texts.GetZorizaStatusText(ItemID, false);
    MainUI_Root::Instance->FlavorWindow_Open(
        ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ZorizaStatusIcon, ItemID),
        ColorStorage::ItemImageColor[kFrameColor], std::move(title), std::move(description), 0, false,
        kIconSize, FlavorWindow::WindowMode::Basic);
}

engine::MessageResult InspectorButton::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<InspectorButton> table{{"ButtonPush", &InspectorButton::ButtonPush}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game

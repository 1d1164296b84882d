/*
 * Opens and closes the windows of room objects and turns item types and ids into texts, sprites
 * and frames. OpenFor and WindowClose are a pair: one stops play, the other resumes it, and each
 * acts only if the window really changes state, so stops and resumes stay balanced. The functions
 * of access_window keep no state and read the shared text and resource catalogues on each call.
 */
#include "game/run/map/AccessPointWindow.h"

#include <utility>

#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/TextNumbers.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {

bool AccessPointWindow::OpenFor(AccessObject* SetAccessObject) {
    // The test precedes the assignment, so a second open cannot swap the target under a window
    // that is already showing.
    if (isOpen) {
        return false;
    }
    TargetAccessObj = SetAccessObject;
    OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()});
    StopPlay();
    return true;
}

void AccessPointWindow::WindowClose() {
    // A close that changes nothing returns here, so play is not resumed twice and OnWindowClosed
    // runs once per real close.
    if (!CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()})) {
        return;
    }
    ResumePlay();
    OnWindowClosed();
}

engine::MessageResult AccessPointWindow::ReceiveMessage(std::string_view method,
                                                        engine::MessageArg argument) {
    static const engine::MessageTable<AccessPointWindow> table{
        {"WindowClose", &AccessPointWindow::WindowClose}};
    return table.Dispatch(*this, method, argument);
}

namespace access_window {

std::string InterfaceText(int id) {
    return ExcelSheetManager::Required().LanguageTextSearch(id, false);
}

std::string ItemSprite(int itemType, int id) {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    switch (itemType) {
        case 0:
            return ItemResourceStorage::SpriteAt(catalogue.SelkaCharm, id);
        case 1:
            return ItemResourceStorage::SpriteAt(catalogue.ZorizaTip, id);
        // Any type other than 0 and 1 ends here as scrap, whose icon is fixed, so the id is not
        // used.
        default:
            return ItemResourceStorage::SpriteAt(catalogue.ItemIcons, kCursedScrapIcon);
    }
}

std::string ItemName(int itemType, int id) {
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    switch (itemType) {
        case 0:
            return texts.GetCharmText(id, true);
        case 1:
            return texts.GetChipText(id, 0);
        default:
            // For scrap the id is the amount: an id of 30 gives the currency's name followed by "
            // x 30".
            return InterfaceText(kCursedScrapText) + " x " + IntegerText(id);
    }
}

void ShowRarityFrame(engine::Image& frame, int rarity) {
    frame.sprite = ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().RarityFrame, rarity);
    // The lower bound is tested before the cast, which would turn -1 into a huge index. Entry 0 is
    // the fallback, so the colour list must hold at least one entry.
    const bool known = rarity >= 0 && static_cast<size_t>(rarity) < ColorStorage::RarityColor.size();
    frame.color = ColorStorage::RarityColor[known ? static_cast<size_t>(rarity) : 0];
}

}  // namespace access_window

}  // namespace game

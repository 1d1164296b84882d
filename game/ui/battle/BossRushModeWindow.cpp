/*
 * Edits the boss-rush loadout lists held in GameSetting. SelectType and SelectItemID must be set
 * before a push: SelectedList turns the type into a list, the push changes that list in place, and
 * ListReload follows the change. An unknown type ends the push with nothing changed.
 */
#include "game/ui/battle/BossRushModeWindow.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/MainManager.h"
#include "game/core/TextNumbers.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {
namespace {

constexpr int kRedGuns = 0;
constexpr int kBlueGuns = 1;

}  // namespace

BossRushModeWindow* BossRushModeWindow::Current() {
    return MainUI_Root::Instance ? MainUI_Root::Instance->bossrushmodewindow.get() : nullptr;
}

std::string BossRushModeWindow::SelectedCostText() const {
    return ExcelSheetManager::Required().LanguageTextSearch(kCostText, false) + ":" +
           IntegerText(MainManager::GetCost(SelectType, SelectItemID));
}

void BossRushModeWindow::OnEnable() {
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->bossrushmodewindow = this;
    }
}

// The pointer leads into the GameSetting record itself, so a change made through it is a change to
// the record and needs no copying back.
std::vector<int>* BossRushModeWindow::SelectedList() {
    GameSetting& setting = GameSetting::Required();
    switch (SelectType) {
        case 0:
            return &setting.BR_GunID_Red;
        case 1:
            return &setting.BR_GunID_Blue;
        case 2:
            return &setting.BR_Charm;
        case 3:
            return &setting.BR_Chip;
        default:
            engine::Log::Warning("BossRushModeWindow: no loadout list " + std::to_string(SelectType));
            return nullptr;
    }
}

void BossRushModeWindow::SetButtonPush() {
    std::vector<int>* list = SelectedList();
    if (!list) {
        return;
    }
    // SelectedList has already refused every type outside 0 to 3, so the cast cannot turn a
    // negative type into a huge index. With a cap of 2, a list of two items refuses the third.
    const size_t limit =
        static_cast<size_t>(MainManager::BossRush_ItemMaxCount[static_cast<size_t>(SelectType)]);
    if (list->size() >= limit) {
        if (MainUI_Root::Instance) {
            MainUI_Root::Instance->MiniPopOpen(
                ExcelSheetManager::Required().LanguageTextSearch(kListFullText, false), "", false, true);
        }
        return;
    }
    list->push_back(SelectItemID);
    ListReload();
}

void BossRushModeWindow::RemoveButtonPush() {
    std::vector<int>* list = SelectedList();
    if (!list) {
        return;
    }
    // One call erases the first match only, so an item held twice stays once. An item that is not
    // in the list leaves it as it was.
    auto found = std::find(list->begin(), list->end(), SelectItemID);
    if (found != list->end()) {
        list->erase(found);
    }
    // Taking the only gun 5 out of {5} gives {} and then {0}; charms and chips may stay empty.
    if (list->empty() && (SelectType == kRedGuns || SelectType == kBlueGuns)) {
        list->push_back(0);
    }
    ListReload();
}

// The equipped and candidate lists are rebuilt here once the window has its buttons.
void BossRushModeWindow::ListReload() {}

}  // namespace game

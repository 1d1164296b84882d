// Ids from offers and sheets are checked against the catalogue and the record before they index a
// list; a pair that names nothing there is refused with a log line and leaves no line.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Log.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/TextNumbers.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/run/map/EventItemEffects.h"
#include "game/run/map/EventItemType.h"

namespace game::event_item {
namespace {

constexpr int kChipTitleColumn = 0;
constexpr int kStatusUpText = 121;
constexpr int kUpgradeText = 117;
constexpr int kNoCursedCharmText = 517;
constexpr int kCursedCharmRemovedText = 518;
constexpr int kAllCursedCharmsRemovedText = 522;
constexpr int kNoticeIcon = 12;
constexpr int kAllCursedCharmsIcon = 15;
constexpr int kGunNameColumn = 0;
// The line of each key item, 500 to 504.
constexpr std::array<int, 5> kKeyItemTexts = {194, 190, 191, 192, 195};

// Gives back an empty optional, so a caller can return the refusal in one statement. The number
// logged as the value is whatever failed the check; KeyItem passes the story phase here, not the
// value of its pair.
std::optional<Line> Refuse(int code, int value, const std::string& why) {
    engine::Log::Warning("EventItem: item code " + IntegerText(code) + " value " + IntegerText(value) + " " +
                         why + "; nothing applied");
    return std::nullopt;
}

// Half-open range: with a count of 3 the indexes 0, 1 and 2 pass, while -1 and 3 fail. The
// negative test has to stay, because callers cast the index to size_t afterwards.
bool IsIn(int index, int count) {
    return index >= 0 && index < count;
}

// The range check comes before the grant, so a refused id leaves the run record as it was and
// never reaches the text or sprite lookups.
std::optional<Line> Charm(int id) {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    if (!IsIn(id, catalogue.CharmCount())) {
        return Refuse(EventItemCode(EventItemType::SelkaCharm), id, "names no charm");
    }
    GrantCharm(id);
    return Line{GainedPrefix() + ExcelSheetManager::Required().GetCharmText(id, true),
                ItemResourceStorage::SpriteAt(catalogue.SelkaCharm, id), kNoPulse};
}

std::optional<Line> Chip(int id) {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    if (!IsIn(id, catalogue.ChipCount())) {
        return Refuse(EventItemCode(EventItemType::ZorizaChip), id, "names no chip");
    }
    GrantChip(id);
    return Line{GainedPrefix() + ExcelSheetManager::Required().GetChipText(id, kChipTitleColumn),
                ItemResourceStorage::SpriteAt(catalogue.ZorizaTip, id), kNoPulse};
}

// The value of the pair picks the status and is not an amount: a value of 2 raises the third entry
// by one level, and 3 is refused. The random code takes the same path, so its value must already
// be the drawn status.
std::optional<Line> StatusUp(int code, int status) {
    std::array<int, 3>& levels = InGameDataManager::Required().StatusLv;
    if (!IsIn(status, static_cast<int>(levels.size()))) {
        return Refuse(code, status, "names no companion status");
    }
    ++levels[static_cast<size_t>(status)];
    return Line{Text(kStatusUpText) + ":" + ExcelSheetManager::Required().GetZorizaStatusText(status, true),
                ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ZorizaStatusIcon, status),
                kNoPulse};
}

// The slot follows from the code: 30 - 30 = 0 for the red gun and 31 - 30 = 1 for the blue one.
// The slot index is not checked, so no other codes may be routed here. A missing heroine and an
// empty slot end in the same refusal.
std::optional<Line> GunUpgrade(int code, int levels) {
    const int element = code - EventItemCode(EventItemType::RedGunUpgrade);
    PlayerBase* heroine = PlayerBase::Instance.get();
    GunsStatus* gun = heroine ? heroine->GunsStatus[static_cast<size_t>(element)].get() : nullptr;
    if (!gun) {
        return Refuse(code, levels, "finds no gun in that slot");
    }
    // Raised before the line is built, because the name is looked up with the new level: a gun at
    // 1 that gains 2 is named as level 3.
    gun->UpgradeLv += levels;
    return Line{
        Text(kUpgradeText) + ":" +
            ExcelSheetManager::Required().GetGunName(element, gun->GunID, kGunNameColumn, gun->UpgradeLv),
        ItemIcon(FixedIconOf(code)), kNoPulse};
}

// Returns a copy in held order, so the caller can erase from the held list while walking the
// result. Duplicates are kept: if 4 is a cursed id, held charms 4, 9, 4 give 4, 4.
std::vector<int> HeldCursedCharms(const std::vector<int>& held) {
    std::vector<int> cursed;
    for (int charm : held) {
        if (std::find(SelkaItemStatus::CursedCharmID.begin(), SelkaItemStatus::CursedCharmID.end(), charm) !=
            SelkaItemStatus::CursedCharmID.end()) {
            cursed.push_back(charm);
        }
    }
    return cursed;
}

// Erases the first match and leaves further copies of the same charm in place; a charm that is not
// held changes nothing.
void RemoveOnce(std::vector<int>& held, int charm) {
    const auto found = std::find(held.begin(), held.end(), charm);
    if (found != held.end()) {
        held.erase(found);
    }
}

// Call it after the held list has changed, so that the reloads work from the new list. Without a
// heroine the pause icons are still reloaded.
void AfterCharmsRemoved() {
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        heroine->CharmListReload();
    }
    ReloadPauseItemIcons();
}

std::optional<Line> CursedCharmRemoval(int code) {
    std::vector<int>& held = InGameDataManager::Required().ItemMods;
    const std::vector<int> cursed = HeldCursedCharms(held);
    // Having nothing to remove is not a refusal: the player gets a line saying so, and nothing is
    // reloaded.
    if (cursed.empty()) {
        return Line{Text(kNoCursedCharmText), ItemIcon(kNoticeIcon), kNoPulse};
    }
    if (code == EventItemCode(EventItemType::CursedCharmRemoveAll)) {
        // One erase per entry of the copied list, so a cursed charm held twice is removed twice.
        for (int charm : cursed) {
            RemoveOnce(held, charm);
        }
        AfterCharmsRemoved();
        return Line{Text(kAllCursedCharmsRemovedText), ItemIcon(kAllCursedCharmsIcon), kNoPulse};
    }
    // The draw indexes the list unchecked and must fall between 0 and size - 1. The early return
    // above guarantees at least one entry to draw from.
    const int pick = ItemManager::Required().GetItemRand(0, static_cast<int>(cursed.size()));
    const int charm = cursed[static_cast<size_t>(pick)];
    RemoveOnce(held, charm);
    AfterCharmsRemoved();
    return Line{
        ExcelSheetManager::Required().GetCharmText(charm, true) + " => " + Text(kCursedCharmRemovedText),
        ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().SelkaCharm, charm), kNoPulse};
}

// Every key item marks the story phase of the run as reached, whichever item it is.
std::optional<Line> KeyItem(int code) {
    // The flag to set comes from the run's current phase, not from the code. Setting it to 1 again
    // for a second key item in the same phase changes nothing.
    std::vector<int>& flags = UnlockManager::Required().StoryFragList;
    const int phase = InGameDataManager::Required().StoryFragID;
    if (!IsIn(phase, static_cast<int>(flags.size()))) {
        return Refuse(code, phase, "comes in a story phase without a flag");
    }
    flags[static_cast<size_t>(phase)] = 1;
    // The offset from 500 picks the text, while the icon has its own table: code 504 has offset 4,
    // which gives text 195 and icon 5.
    const int item = code - EventItemCode(EventItemType::KeyItem_0);
    return Line{
        Text(kKeyItemTexts[static_cast<size_t>(item)]),
        ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().EventItemIcon, KeyItemIconOf(code)),
        kNoPulse};
}

}  // namespace

// Sends each code to its handler. The value is dropped for the cursed-charm removals and the key
// items, which need the code alone. An empty result can mean a code handled elsewhere or a refused
// pair; the log line is what tells them apart.
std::optional<Line> ApplyItem(int code, int value) {
    switch (code) {
        case EventItemCode(EventItemType::SelkaCharm):
            return Charm(value);
        case EventItemCode(EventItemType::ZorizaChip):
            return Chip(value);
        case EventItemCode(EventItemType::ZorizaStatusUp):
        case EventItemCode(EventItemType::ZorizaStatusUp_Random):
            return StatusUp(code, value);
        case EventItemCode(EventItemType::CursedCharmRemove):
        case EventItemCode(EventItemType::CursedCharmRemoveAll):
            return CursedCharmRemoval(code);
        case EventItemCode(EventItemType::RedGunUpgrade):
        case EventItemCode(EventItemType::BlueGunUpgrade):
            return GunUpgrade(code, value);
        default:
            break;
    }
    if (IsEventItemIn(code, EventItemType::KeyItem_0, EventItemType::KeyItem_4)) {
        return KeyItem(code);
    }
    return std::nullopt;
}

}  // namespace game::event_item

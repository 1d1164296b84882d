// The rewards of a cleared room: amounts by room kind, drawn from the seeded item stream so that a
// seeded run pays the same, and the rows the result lists for them.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/core/RuleTables.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/MapWindow.h"

namespace game {

namespace {

// Turns the kind of the last selected room into amounts, grants them and returns the matching
// result rows. PayRoomRewards first fills a RoomRewards, drawing crystals, scrap and the log
// chance in that order, and then grants each nonzero entry and adds its text and icon.
// GetCrystalCount and GetScrapCursedCount apply the held charms' percentages to a drawn base,
// while GetGenesisLogID searches the page tables for the first locked page. Each call draws and
// pays anew, so a cleared room needs exactly one.
enum RoomKind { kBattleRoom = 0, kEliteRoom = 1, kCoreRoom = 2, kBossRoom = 3 };

constexpr float kEliteFactor = 1.3f;
constexpr float kCoreFactor = 1.5f;
// The bound is inclusive: a roll of 50 grants the log, 51 does not.
constexpr int kGenesisLogChanceMax = 50;

constexpr int kCrystalBoostCharm0 = 16;
constexpr int kCrystalBoostCharm1 = 17;
constexpr int kScrapBoostCharm = 42;
constexpr int kScrapGambleCharm = 102;
constexpr int kScrapGambleGuardCharm = 96;
constexpr int kScrapLossChanceMod = 122;
constexpr int kScrapBoostMod = 55;
constexpr int kScrapAreaElements[] = {2, 7};

constexpr int kSuffixText = 29;
constexpr int kCrystalText[] = {57, 58};
constexpr int kScrapText = 54;
constexpr int kCoreRoomText = 127;
constexpr int kStatusText = 121;
constexpr int kGenesisLogText = 538;
constexpr int kCrystalIcon[] = {2, 3};
constexpr int kScrapIcon = 5;
constexpr int kCoreRoomIcon = 0;
constexpr int kFlavorLogNew = 1;

// Both ends belong to the block, so {26, 251, 251} holds a single page.
struct LogBlock {
    int group;
    int first;
    int last;
};

constexpr LogBlock kStage0Blocks[] = {{0, 0, 14}};
constexpr LogBlock kStage1Blocks[] = {{1, 15, 31}};
constexpr LogBlock kStage2Blocks[] = {{2, 32, 36}, {3, 37, 49}};
constexpr LogBlock kStage3Blocks[] = {{4, 50, 54}, {5, 55, 58}};
constexpr LogBlock kStage4Blocks[] = {{6, 59, 73}, {7, 74, 88}};
constexpr LogBlock kStage5Blocks[] = {{8, 89, 96}, {9, 97, 115}};
// Indexed directly by StageID, so the position of an entry is its stage and the order must not
// change.
constexpr std::span<const LogBlock> kStageBlocks[] = {kStage0Blocks, kStage1Blocks, kStage2Blocks,
                                                      kStage3Blocks, kStage4Blocks, kStage5Blocks};

constexpr LogBlock kCausality2Blocks[] = {{10, 116, 126}, {11, 127, 140}, {12, 141, 162},
                                          {13, 163, 167}, {14, 168, 171}, {15, 172, 183},
                                          {16, 184, 194}, {17, 195, 197}, {18, 198, 201}};
constexpr LogBlock kCausality4Blocks[] = {
    {19, 202, 207}, {20, 208, 219}, {21, 220, 226}, {22, 227, 233}, {23, 234, 238}};
constexpr LogBlock kCausality5Blocks[] = {{24, 293, 302}};
constexpr LogBlock kCausality6Blocks[] = {{25, 239, 250}, {26, 251, 251}};
constexpr LogBlock kCausality8Blocks[] = {{27, 252, 266}, {28, 267, 282}, {29, 283, 289}, {30, 290, 292}};

// The blocks open at minimumLevel and stay open at higher levels: level 5 searches the lists of 2,
// 4 and 5.
struct CausalityBlocks {
    int minimumLevel;
    std::span<const LogBlock> blocks;
};

// Searched from the top, so table order, not page number, decides which page comes first: pages
// 293 to 302 of level 5 are handed out before page 239 of level 6.
constexpr CausalityBlocks kCausalityBlocks[] = {
    {2, kCausality2Blocks}, {4, kCausality4Blocks}, {5, kCausality5Blocks},
    {6, kCausality6Blocks}, {8, kCausality8Blocks},
};

// The bonus is a percentage and the result rounds down: base 10 with 25 gives 12.5 and pays 12. A
// negative bonus lowers the amount.
int Scaled(int base, float bonusPercent) {
    return static_cast<int>(std::floor((1.0f + bonusPercent / 100.0f) * static_cast<float>(base)));
}

int Floored(int amount, float factor) {
    return static_cast<int>(std::floor(static_cast<float>(amount) * factor));
}

// The first page of the blocks still locked, with its block's episode group.
bool FindLockedPage(std::span<const LogBlock> blocks, const std::vector<int>& status, int& page, int& group) {
    for (const LogBlock& block : blocks) {
        for (int candidate = block.first; candidate <= block.last; ++candidate) {
            // A page beyond the end of the status list is passed over rather than read, so a found
            // page is always a valid index into that list. With pages 32 to 36 unlocked and 37
            // still 0, stage 2 yields page 37 and group 3. When nothing is found, page and group
            // stay untouched.
            if (candidate < static_cast<int>(status.size()) && status[static_cast<size_t>(candidate)] == 0) {
                page = candidate;
                group = block.group;
                return true;
            }
        }
    }
    return false;
}

std::string Text(int id) {
    return ExcelSheetManager::Required().LanguageTextSearch(id, false);
}

std::string CountRow(int textId, int count) {
    return Text(textId) + " x " + std::to_string(count) + " " + Text(kSuffixText);
}

std::string Icon(const std::vector<std::string>& icons, int index) {
    return ItemResourceStorage::SpriteAt(icons, index);
}

// Zero means no grant and no row. The last three act as flags of 0 or 1.
struct RoomRewards {
    int crystals[2] = {0, 0};
    int scrap = 0;
    int coreRow = 0;
    int status = 0;
    int genesisLog = 0;
};

}  // namespace

int MapManager::GetCrystalCount(int SetElement) {
    // Drawn before the charms are looked at, so holding one changes the amount but not the number
    // of draws from the item stream.
    const int base = ItemManager::Required().GetItemRand(8, 12);
    float bonus = 0.0f;
    if (SetElement == 0 || SetElement == 1) {
        // The two charms mirror each other: the one that boosts an element damps the other
        // element. With both held the percentages net out, so 50 and 25 leave 25, and a base of 10
        // pays 12.
        const int boost = SetElement == 0 ? kCrystalBoostCharm0 : kCrystalBoostCharm1;
        const int damp = SetElement == 0 ? kCrystalBoostCharm1 : kCrystalBoostCharm0;
        if (PlayerBase::HeldByHeroine(boost)) {
            bonus = SelkaItemStatus::SelkaMods[SetElement == 0 ? 20 : 22];
        }
        if (PlayerBase::HeldByHeroine(damp)) {
            bonus -= SelkaItemStatus::SelkaMods[SetElement == 0 ? 21 : 23];
        }
    }
    return Scaled(base, bonus);
}

int MapManager::GetScrapCursedCount() {
    const int base = ItemManager::Required().GetItemRand(30, 40);
    // Only the first area element counts, and the list must be tested for emptiness before front()
    // is read.
    const std::vector<int>& areas = InGameDataManager::Required().AreaElement_List;
    float bonus = 0.0f;
    if (!areas.empty() &&
        std::ranges::find(kScrapAreaElements, areas.front()) != std::end(kScrapAreaElements)) {
        bonus = RuleTables::AreaElement_AddScrapPer;
    }
    // Percentages add up before the single scaling instead of compounding: 20 from the area and 30
    // from the charm make 50, so a base of 35 pays 52.
    if (PlayerBase::HeldByHeroine(kScrapBoostCharm)) {
        bonus += SelkaItemStatus::SelkaMods[kScrapBoostMod];
    }
    const int amount = Scaled(base, bonus);
    // The roll is drawn only when the gamble charm is held without the guard charm. It lies in 0
    // to 99, so a loss chance of 30 loses on 0 to 29, and the whole amount goes, bonuses included.
    if (!PlayerBase::HeldByHeroine(kScrapGambleGuardCharm) && PlayerBase::HeldByHeroine(kScrapGambleCharm)) {
        const int roll = engine::Random::Global().Range(0, 100);
        if (SelkaItemStatus::SelkaMods[kScrapLossChanceMod] > static_cast<float>(roll)) {
            return 0;
        }
    }
    return amount;
}

// Stage pages go first, then the causality lists the current level has reached. A hit also stores
// the block's group in GenesisLogSpriteID; a miss leaves the former value there. The page is not
// marked here, so repeated calls return the same one until the caller changes its status.
int MapManager::GetGenesisLogID() {
    const std::vector<int>& status = UnlockManager::Required().FlavorLogStatus;
    const int stage = InGameDataManager::Required().StageID;
    int page = 0;
    int group = 0;
    // The range test guards the table index; a stage outside the table goes straight on to the
    // causality lists.
    if (stage >= 0 && stage < static_cast<int>(std::size(kStageBlocks)) &&
        FindLockedPage(kStageBlocks[static_cast<size_t>(stage)], status, page, group)) {
        GenesisLogSpriteID = group;
        return page;
    }
    const int causality = GameSetting::Required().CausalityLv;
    for (const CausalityBlocks& level : kCausalityBlocks) {
        if (causality >= level.minimumLevel && FindLockedPage(level.blocks, status, page, group)) {
            GenesisLogSpriteID = group;
            return page;
        }
    }
    return kNoGenesisLog;
}

MapManager::ResultRows MapManager::PayRoomRewards() {
    // Any kind not handled below leaves every entry at zero, so nothing is paid and the returned
    // rows are empty.
    RoomRewards rewards;
    const int kind = MapWindow::LastSelectedRoomStatus[RoomStatus::kRoomType];
    if (kind == kBattleRoom || kind == kEliteRoom || kind == kCoreRoom) {
        const float factor = kind == kEliteRoom ? kEliteFactor : kCoreFactor;
        // The order of these three draws matters: swapping them would hand different values of the
        // same seeded stream to each reward.
        rewards.crystals[0] = GetCrystalCount(0);
        rewards.crystals[1] = GetCrystalCount(1);
        rewards.scrap = GetScrapCursedCount();
        // A battle room pays the unscaled amounts; the factor chosen above for it is not used.
        if (kind != kBattleRoom) {
            rewards.crystals[0] = Floored(rewards.crystals[0], factor);
            rewards.crystals[1] = Floored(rewards.crystals[1], factor);
            rewards.scrap = Floored(rewards.scrap, factor);
        }
        rewards.coreRow = kind == kCoreRoom ? 1 : 0;
        rewards.status = kind == kEliteRoom ? 1 : 0;
        // The kind is tested first so that only elite rooms spend this extra draw.
        if (kind == kEliteRoom && ItemManager::Required().GetItemRand(0, 100) <= kGenesisLogChanceMax) {
            rewards.genesisLog = 1;
        }
    } else if (kind == kBossRoom) {
        // Boss rooms pay scrap alone and draw no crystals; a scrap count of 35 becomes 52.
        rewards.scrap = Floored(GetScrapCursedCount(), kCoreFactor);
    }

    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    ResultRows rows;
    // Text and icon are pushed together, so both lists keep equal length and share one index per
    // row.
    auto add = [&rows](std::string text, std::string icon) {
        rows.texts.push_back(std::move(text));
        rows.icons.push_back(std::move(icon));
    };
    for (int element = 0; element < 2; ++element) {
        if (const int count = rewards.crystals[element]; count != 0) {
            MainManager::ElementCrystalAdd(element, count);
            add(CountRow(kCrystalText[element], count), Icon(catalogue.ItemIcons, kCrystalIcon[element]));
        }
    }
    if (rewards.scrap != 0) {
        MainManager::Scrap_Cursed_Add(rewards.scrap);
        add(CountRow(kScrapText, rewards.scrap), Icon(catalogue.ItemIcons, kScrapIcon));
    }
    if (rewards.coreRow != 0) {
        add(CountRow(kCoreRoomText, rewards.coreRow), Icon(catalogue.ItemIcons, kCoreRoomIcon));
    }
    if (rewards.status != 0) {
        std::array<int, 3>& levels = InGameDataManager::Required().StatusLv;
        // The upper end is excluded, so the list size is the right bound and the draw is 0, 1 or
        // 2.
        const int status = engine::Random::Global().Range(0, static_cast<int>(levels.size()));
        levels[static_cast<size_t>(status)] += 1;
        add(Text(kStatusText) + ":" + ExcelSheetManager::Required().GetZorizaStatusText(status, true),
            Icon(catalogue.ZorizaStatusIcon, status));
    }
    if (rewards.genesisLog != 0) {
        // Searched only now that the roll has succeeded, because the search overwrites
        // GenesisLogSpriteID.
        const int page = GetGenesisLogID();
        engine::Log::Info("GenesisLogID:" + std::to_string(page));
        if (page != kNoGenesisLog) {
            // The index needs no further check, since the search only returns pages inside this
            // list. The nonzero mark makes the next search move on to a later page.
            UnlockManager::Required().FlavorLogStatus[static_cast<size_t>(page)] = kFlavorLogNew;
            // The catalogue has no per-group story-log icons yet, so the row shows none.
            add(Text(kGenesisLogText) + " " + Text(kSuffixText), std::string());
        }
    }
    return rows;
}

}  // namespace game

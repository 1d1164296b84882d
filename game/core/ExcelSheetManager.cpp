// Text lookups by id and language, and the expansion of at-sign commands into live values.
#include "game/core/ExcelSheetManager.h"

#include <array>
#include <charconv>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ConfigHolder.h"
#include "game/core/GameSetting.h"
#include "game/core/GunModsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemParamCommands.h"
#include "game/core/MainManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TextNumbers.h"
#include "game/ui/hub/FlavorWindow.h"

namespace game {

namespace {

using Tree = SkillTreeStatus;

// Text-id offsets of the item texts.
constexpr int kRedGunNameOffset = 3;
// The equipment-name table is shared in blocks: red guns start at 3, blue guns at 103, chips at
// 203, tutorials at 400. The getters add these offsets without checking the item id, so a block
// must stay shorter than the gap to the next: red item 100 would read row 103, which is blue item
// 0.
constexpr int kBlueGunNameOffset = 103;
constexpr int kChipTextOffset = 203;
constexpr int kTutorialTextOffset = 400;
// These offsets index the item and skill table, so this 103 does not clash with the blue guns.
// Blocks must not overlap here either: area element 52 would land on 253, the first Zoriza status
// row.
constexpr int kGunModTextOffset = 103;
constexpr int kAreaElementTextOffset = 201;
constexpr int kZorizaStatusTextOffset = 253;
constexpr int kCharmTextOffset = 303;

// Interface texts quoted by names and commands.
constexpr int kRedGunLabelText = 40;
constexpr int kBlueGunLabelText = 41;
constexpr int kFreeRerollText = 253;
constexpr int kRerollCountSuffixText = 254;
constexpr int kRerollCountText = 255;
constexpr int kFirstTipText = 300;

// Commands other than the skill-tree and item-parameter ones.
constexpr int kModsCountCommand = 68;
constexpr int kRerollCommand = 69;
constexpr int kOverClockDefenceCommand = 4444;
constexpr int kElementValueLevelCommand = 777000;
constexpr int kMaxLifeLevelCommand = 777001;
constexpr int kStageResultCoreCommand = 777002;
constexpr int kFirstEventSeedCommand = 888000;
constexpr int kLastEventSeedCommand = 888005;
constexpr int kFirstTipCommand = 999001;
constexpr int kLastTipCommand = 999005;

enum class SkillTreeID { Selka, Zoriza, Common };

// A skill-tree command shows perLevel x (AddCount + node level) + offset, as an integer or a decimal.
struct SkillCommand {
    int command;
    SkillTreeID tree;
    // Index into the chosen tree's level list, used without a range check, so it must name an
    // entry that exists.
    int node;
    float perLevel;
    int offset;
    bool isDecimal;
};

// The array size must match the rows: missing rows would be zero-filled and make command 0 look
// like a skill command. Command 69 also reads a skill level but is left to RerollCountText.
constexpr std::array<SkillCommand, 18> kSkillCommands = {{
    {3, SkillTreeID::Selka, 1, Tree::SeSkill_LifeAdd, 0, false},
    {4, SkillTreeID::Selka, 2, Tree::SeSkill_ElementDamageAdd, 0, true},
    {5, SkillTreeID::Selka, 3, Tree::SeSkill_ElementValueAdd, 0, false},
    {7, SkillTreeID::Selka, 5, Tree::SeSkill_CrystalStockAdd, 0, false},
    {8, SkillTreeID::Selka, 6, Tree::SeSkill_DamageCut, 0, true},
    {9, SkillTreeID::Selka, 7, Tree::SeSkill_DamageInvisible, 0, true},
    {33, SkillTreeID::Zoriza, 1, Tree::NeSkill_AttackAdd, 0, true},
    {34, SkillTreeID::Zoriza, 2, Tree::NeSkill_ComboAttackAdd, 0, true},
    {35, SkillTreeID::Zoriza, 3, Tree::NeSkill_ElementExplosion_Damage, 0, true},
    {36, SkillTreeID::Zoriza, 4, Tree::NeSkill_ElementExplosion_Size, 0, true},
    {37, SkillTreeID::Zoriza, 6, Tree::NeSkill_ShotRecastReduce, 0, true},
    {38, SkillTreeID::Zoriza, 7, Tree::NeSkill_RechargeReduce, 0, true},
    {39, SkillTreeID::Zoriza, 8, Tree::NeSkill_TeleportReduce, 0, true},
    {64, SkillTreeID::Common, 1, Tree::CoSkill_WeaponModPer, 0, true},
    {65, SkillTreeID::Common, 2, Tree::CoSkill_ShopDiscount, 0, true},
    {66, SkillTreeID::Common, 3, 1, 1, false},
    {67, SkillTreeID::Common, 4, 1, 1, false},
    {70, SkillTreeID::Common, 7, 1, 1, false},
}};

// Null is a normal answer, not an error: CommandToString then tries the other command families.
const SkillCommand* FindSkillCommand(int command) {
    for (const SkillCommand& skill : kSkillCommands) {
        if (skill.command == command) {
            return &skill;
        }
    }
    return nullptr;
}

// Returns a view of the live levels, so a text shows the levels held at the moment it is expanded.
std::span<const int> TreeLevels(const SkillTreeStatus& trees, SkillTreeID tree) {
    switch (tree) {
        case SkillTreeID::Selka:
            return trees.SelkaSkillTree;
        case SkillTreeID::Zoriza:
            return trees.ZorizaSkillTree;
        case SkillTreeID::Common:
            return trees.CommonSkillTree;
    }
    return {};
}

// The number between two at-signs; nothing (logged) when it is empty, not all digits or beyond an int.
std::optional<int> ParseCommand(std::string_view digits) {
    int value = 0;
    const char* end = digits.data() + digits.size();
    // An overflow shows in error and an early end in stop, but a leading minus is accepted. The
    // digit check below refuses it, so -5 fails while 0069 gives 69.
    auto [stop, error] = std::from_chars(digits.data(), end, value);
    bool allDigits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (!allDigits || error != std::errc() || stop != end) {
        engine::Log::Error("Text command \"" + std::string(digits) +
                           "\" is not a command number; the text is left empty");
        return std::nullopt;
    }
    return value;
}

// Columns is the row type or the base that holds the columns.
template <class Row, class Columns>
const std::string& Column(const Row& row, const LanguageColumns<Columns>& columns, int language) {
    // The index is not checked here: it must come from Language(). The result refers into the row
    // and is valid only as long as that row.
    return row.*columns[static_cast<size_t>(language)];
}

// The row of a text id, or null with a log line naming the table.
template <class Sheet>
const typename Sheet::Param* FindRow(const Sheet& sheet, int TextID, const char* tableName) {
    const auto* row = sheet.RowOf(TextID);
    if (!row) {
        engine::Log::Error(std::string(tableName) + ": no text " + IntegerText(TextID));
    }
    return row;
}

}  // namespace

// Fills the tables, so lookups need this to have run first. An instance that fails to register
// leaves before loading anything.
void ExcelSheetManager::Awake() {
    if (!RegisterInstance(*this)) {
        return;
    }
    engine::DontDestroyOnLoad(&gameObject());
    languagesheet = LoadTextSheet<LanguageSheet>(kLanguageSheetPath);
    equipnamesheet = LoadTextSheet<EquipNameSheet>(kEquipNameSheetPath);
    item_skillsheet = LoadTextSheet<Item_SkillSheet>(kItem_SkillSheetPath);
    soulpodsheet = LoadTextSheet<SoulPodSheet>(kSoulPodSheetPath);
    achievesheet = LoadTextSheet<AchieveSheet>(kAchieveSheetPath);
}

// Reads the option at each lookup, so a changed language shows in the next text asked for, without
// reloading a table.
std::optional<int> ExcelSheetManager::Language() {
    int language = ConfigHolder::Required().SetLanguageID;
    if (language < 0 || language >= kTextLanguageCount) {
        engine::Log::Error("Text language " + IntegerText(language) + " is not a language column");
        return std::nullopt;
    }
    return language;
}

std::string ExcelSheetManager::Store(std::string text) {
    SetString = std::move(text);
    return SetString;
}

// CommandCheck receives the member SetString by reference and walks it while commands are
// expanded. No command may therefore call Store or a lookup that stores: that would change the
// string under the loop. The expanded text replaces the raw one only after the loop ends.
std::string ExcelSheetManager::StoreExpanded(std::string text, int AddCount) {
    Store(std::move(text));
    return Store(CommandCheck(SetString, AddCount));
}

// Language and row are both fetched before the test, so each failure gets its own log line. A
// failed lookup returns the empty text before Store runs, so SetString keeps the text of an
// earlier call.
std::string ExcelSheetManager::LanguageTextSearch(int TextID, bool isCommand) {
    auto language = Language();
    const auto* row = FindRow(languagesheet, TextID, "LanguageSheet");
    if (!language || !row) {
        return {};
    }
    const std::string& text = Column(*row, LanguageSheetParam::kText, *language);
    return isCommand ? StoreExpanded(text, 0) : Store(text);
}

// Neither stores nor expands, so commands can quote interface texts while StoreExpanded is still
// reading SetString.
std::string ExcelSheetManager::InterfaceText(int TextID) const {
    auto language = Language();
    const auto* row = FindRow(languagesheet, TextID, "LanguageSheet");
    return language && row ? Column(*row, LanguageSheetParam::kText, *language) : std::string();
}

std::string ExcelSheetManager::EquipNameTextSearch(int TextID, int ColummID) {
    if (ColummID != 0 && ColummID != 1) {
        return SetString;
    }
    auto language = Language();
    const auto* row = FindRow(equipnamesheet, TextID, "EquipNameSheet");
    if (!language || !row) {
        return {};
    }
    if (ColummID == 0) {
        return Store(Column(*row, EquipNameSheetParam::kText, *language));
    }
    return StoreExpanded(Column(*row, EquipNameSheetParam::kAdd, *language), 0);
}

// AddCount reaches only the commands of the description. With 1, a skill command shows the value
// one level above the current one.
std::string ExcelSheetManager::Item_SkillTextSearch(int TextID, bool isTitle, int AddCount) {
    auto language = Language();
    const auto* row = FindRow(item_skillsheet, TextID, "Item_SkillSheet");
    if (!language || !row) {
        return {};
    }
    if (isTitle) {
        return Store(Column(*row, Item_SkillSheetParam::kTitle, *language));
    }
    return StoreExpanded(Column(*row, Item_SkillSheetParam::kText, *language), AddCount);
}

std::string ExcelSheetManager::SoulPodTextSearch(int TextID, bool isTitle) {
    auto language = Language();
    const auto* row = FindRow(soulpodsheet, TextID, "SoulPodSheet");
    if (!language || !row) {
        return {};
    }
    if (isTitle) {
        return Store(Column(*row, SoulPodSheetParam::kTitle, *language));
    }
    return StoreExpanded(Column(*row, SoulPodSheetParam::kText, *language), 0);
}

std::string ExcelSheetManager::AchieveTextSearch(int TextID, int SetColum, bool isCommand) {
    // Any other column skips the table and works on the text stored last, so the result then
    // depends on the order of calls.
    if (SetColum == 0 || SetColum == 1) {
        auto language = Language();
        const auto* row = FindRow(achievesheet, TextID, "AchieveSheet");
        if (!language || !row) {
            return {};
        }
        const auto& columns = SetColum == 0 ? AchieveSheetParam::kTitle : AchieveSheetParam::kMain;
        Store(Column(*row, columns, *language));
    }
    return isCommand ? StoreExpanded(SetString, 0) : SetString;
}

// Commands are not expanded here: at-signs stay in the text as they are stored.
std::string ExcelSheetManager::WorldFlavorTextSearch(const WorldFlavorSheet& worldflavorsheet, int TextID,
                                                     bool isTitle) {
    auto language = Language();
    const auto* row = FindRow(worldflavorsheet, TextID, "WorldFlavorSheet");
    if (!language || !row) {
        return {};
    }
    const auto& columns = isTitle ? WorldFlavorSheetParam::kTitle : WorldFlavorSheetParam::kText;
    return Store(Column(*row, columns, *language));
}

std::string ExcelSheetManager::GetTutorialText(int SetTutorialID, int SetColumm) {
    return EquipNameTextSearch(SetTutorialID + kTutorialTextOffset, SetColumm);
}

std::string ExcelSheetManager::GetChipText(int SetItemID, int SetTypeID) {
    return EquipNameTextSearch(SetItemID + kChipTextOffset, SetTypeID);
}

std::string ExcelSheetManager::GetCharmText(int SetItemID, bool isTitle) {
    return Item_SkillTextSearch(SetItemID + kCharmTextOffset, isTitle, 0);
}

std::string ExcelSheetManager::GetGunModText(int SetModID, bool isTitle) {
    return Item_SkillTextSearch(SetModID + kGunModTextOffset, isTitle, 0);
}

std::string ExcelSheetManager::GetAreaElementText(int SetAreaElement, bool isTitle) {
    return Item_SkillTextSearch(SetAreaElement + kAreaElementTextOffset, isTitle, 0);
}

std::string ExcelSheetManager::GetZorizaStatusText(int SetStatusID, bool isTitle) {
    return Item_SkillTextSearch(SetStatusID + kZorizaStatusTextOffset, isTitle, 0);
}

// Red item 2 at upgrade 3 joins interface text 40, a colon, the name in row 5 and +3. Column 1
// gets neither label nor level, and level 0 adds no suffix. The joined text is stored last,
// replacing the parts the inner lookups left in SetString.
std::string ExcelSheetManager::GetGunName(int SetElement, int SetItemID, int SetColummID, int SetUpGradeLv) {
    if (SetElement != 0 && SetElement != 1) {
        return {};
    }
    bool isRed = SetElement == 0;
    std::string prefix;
    if (SetColummID == 0) {
        // The label is kept in its own string because the name lookup overwrites SetString.
        prefix = LanguageTextSearch(isRed ? kRedGunLabelText : kBlueGunLabelText, false) + ":";
    }
    std::string text =
        prefix +
        EquipNameTextSearch(SetItemID + (isRed ? kRedGunNameOffset : kBlueGunNameOffset), SetColummID);
    if (SetColummID == 0 && SetUpGradeLv != 0) {
        text += " +" + IntegerText(SetUpGradeLv);
    }
    return Store(std::move(text));
}

// Each at-sign switches between copying text and collecting a number; the second of a pair expands
// it. In A@3@B, A goes to output, 3 to number, then the value of command 3 and B follow. Two
// at-signs in a row give an empty number, which empties the whole text.
std::string ExcelSheetManager::CommandCheck(const std::string& SetString, int AddCount) {
    std::string output;
    std::string number;
    bool inside = false;
    for (char character : SetString) {
        if (character == '@') {
            if (inside) {
                std::optional<int> command = ParseCommand(number);
                if (!command) {
                    return {};  // a content error: no half-expanded text reaches the player
                }
                output += CommandToString(*command, AddCount);
                // The buffer is reused: without this, @3@ followed by @4@ would be read as command
                // 34.
                number.clear();
            }
            inside = !inside;
        } else {
            (inside ? number : output) += character;
        }
    }
    return output;
}

// Tries the command families in a fixed order, the skill table first. A number claimed by an
// earlier family never reaches a later one, so a new command needs a number that is still free.
std::string ExcelSheetManager::CommandToString(int CommandID, int AddCount) {
    if (const SkillCommand* skill = FindSkillCommand(CommandID)) {
        // Command 66 at node level 2 gives 1 x 2 + 1 = 3 with AddCount 0, and 4 with AddCount 1.
        int level =
            AddCount + TreeLevels(SkillTreeStatus::Required(), skill->tree)[static_cast<size_t>(skill->node)];
        // The integer form drops the fraction of perLevel before multiplying and the decimal form
        // ignores offset, so a fractional step needs isDecimal.
        return skill->isDecimal ? DecimalText(skill->perLevel * static_cast<float>(level))
                                : IntegerText(static_cast<int>(skill->perLevel) * level + skill->offset);
    }
    if (auto parameter = ItemParamCommandValue(CommandID)) {
        return DecimalText(*parameter);
    }
    if (CommandID >= kFirstEventSeedCommand && CommandID <= kLastEventSeedCommand) {
        size_t index = static_cast<size_t>(CommandID - kFirstEventSeedCommand);
        const std::vector<int>& seeds = GameSetting::Required().EventSeedList;
        // The command range is fixed but the list may be shorter. Only this command then becomes
        // empty; the rest of the text stays.
        if (index >= seeds.size()) {
            engine::Log::Error("Text command " + IntegerText(CommandID) + ": no such hidden seed");
            return {};
        }
        return IntegerText(seeds[index]);
    }
    if (CommandID >= kFirstTipCommand && CommandID <= kLastTipCommand) {
        return TipCommand(CommandID);
    }
    switch (CommandID) {
        case kModsCountCommand:
            return ModsCountText(AddCount);
        case kRerollCommand:
            return RerollCountText(AddCount);
        case kOverClockDefenceCommand:
            return DecimalText(static_cast<float>(SelkaItemStatus::OC_defDown));
        case kElementValueLevelCommand:
            return IntegerText(PlayerBase::LvUP_ElementValue);
        case kMaxLifeLevelCommand:
            return IntegerText(PlayerBase::LvUP_MaxLife);
        case kStageResultCoreCommand:
            return IntegerText(MainManager::StageResultUseCore);
        default:
            // An unknown number vanishes from the text without a log line.
            return {};
    }
}

std::string ExcelSheetManager::ModsCountText(int AddCount) {
    return IntegerText(AddCount + GunModsStatus::GetModsCount(InGameDataManager::Required().AreaCount));
}

std::string ExcelSheetManager::RerollCountText(int AddCount) {
    int level = AddCount + SkillTreeStatus::Required().CommonSkillTree[6];
    // The negative test comes before the cast, which would turn a negative level into a huge
    // index.
    if (level < 0 || static_cast<size_t>(level) >= Tree::CoSkill_FreeRerollCount.size()) {
        engine::Log::Error("Text command 69: no free-reroll count for level " + IntegerText(level));
        return {};
    }
    std::string suffix = InterfaceText(kRerollCountSuffixText);
    // Two lines, each a label, a number and the same suffix: first the base count plus the level,
    // then the table entry for that level.
    return InterfaceText(kRerollCountText) + IntegerText(MainManager::RerollBaseCount + level) + suffix +
           "\n" + InterfaceText(kFreeRerollText) + IntegerText(Tree::CoSkill_FreeRerollCount[level]) + suffix;
}

// Works by side effect: the tip joins the window's list and the empty return removes the command
// from the text. Command 999001 quotes text 300, 999005 text 304. Expanding the same text again
// appends the tip again.
std::string ExcelSheetManager::TipCommand(int CommandID) {
    FlavorWindow::TipsList.push_back(InterfaceText(kFirstTipText + CommandID - kFirstTipCommand));
    return {};
}

}  // namespace game

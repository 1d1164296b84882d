// The text service on small fixture tables: rows by id in each language column, the item-text
// offsets, gun names, the column rules and the at-sign commands with their values and errors.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/ConfigHolder.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GunModsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemParamCommands.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TextNumbers.h"
#include "game/core/ZorizaItemStatus.h"
#include "game/ui/hub/FlavorWindow.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

// Replaces the loaded text tables with generated ones in which every cell spells out its own
// language, column group and id, so a wrong row or column shows in the returned text. SetUp boots
// the records, swaps in the tables and selects English; tests then overwrite single cells, set
// skill levels or seeds, and call the lookups. Lookups share SetString, the last text found, so
// the order of calls matters in some tests. The last two tests call the number and item command
// helpers directly.
constexpr std::array<const char*, 5> kLanguageTags = {"JP", "EN", "CN", "TC", "KR"};
constexpr int kEnglish = 1;
constexpr int kKorean = 4;

// The fixture text of a column group (0 the first column family of a row, 1 the second) for an id.
std::string FixtureText(int group, int language, int TextID) {
    // For example, group 1, language 1 and id 312 give "EN1:312". The tags stand in the order of
    // the language columns, so a language number indexes both.
    return std::string(kLanguageTags[static_cast<size_t>(language)]) + std::to_string(group) + ":" +
           std::to_string(TextID);
}

// Builds one sheet with ids 2 to lastTextID, so 310 gives 309 rows. Each argument is a family of
// member pointers, one per language.
template <class Row, class... Columns>
TextSheet<Row> FixtureSheet(int lastTextID, const Columns&... columns) {
    TextSheet<Row> sheet;
    sheet.sheets.resize(1);
    for (int id = 2; id <= lastTextID; ++id) {
        Row row;
        int group = 0;
        // The fold below calls this once per family from left to right, so the first family gets
        // group 0 and the second group 1. Swapping the arguments swaps the groups the tests
        // expect.
        auto fill = [&](const auto& family) {
            for (int language = 0; language < kTextLanguageCount; ++language) {
                row.*family[static_cast<size_t>(language)] = FixtureText(group, language, id);
            }
            ++group;
        };
        (fill(columns), ...);
        sheet.sheets[0].list.push_back(row);
    }
    return sheet;
}

template <class Sheet>
typename Sheet::Param& RowOf(Sheet& sheet, int TextID) {
    // Id 2 is element 0. An id below 2 wraps to a huge index, so at() throws for it just as it
    // does past the end. The reference lets a test overwrite one cell in place.
    return sheet.sheets[0].list.at(static_cast<size_t>(TextID - 2));
}

class ExcelSheetManagerTest : public RecordsFixture {
protected:
    void SetUp() override {
        Boot();
        ASSERT_TRUE(ExcelSheetManager::Instance);
        texts = ExcelSheetManager::Instance.get();
        // Done after Boot, so that these tables replace the loaded ones. Their lengths cover the
        // highest ids used: tutorial 39 reads row 439 of the 440 in the equipment table.
        texts->languagesheet = FixtureSheet<LanguageSheetParam>(310, LanguageSheetParam::kText);
        texts->equipnamesheet =
            FixtureSheet<EquipNameSheetParam>(440, EquipNameSheetParam::kText, EquipNameSheetParam::kAdd);
        texts->item_skillsheet = FixtureSheet<Item_SkillSheetParam>(470, Item_SkillSheetParam::kTitle,
                                                                    Item_SkillSheetParam::kText);
        texts->soulpodsheet =
            FixtureSheet<SoulPodSheetParam>(30, SoulPodSheetParam::kTitle, SoulPodSheetParam::kText);
        texts->achievesheet =
            FixtureSheet<AchieveSheetParam>(70, AchieveSheetParam::kTitle, AchieveSheetParam::kMain);
        SetLanguage(kEnglish);
    }

    static void SetLanguage(int language) { ConfigHolder::Instance->SetLanguageID = language; }
    static SkillTreeStatus& Trees() { return *SkillTreeStatus::Instance; }

    ExcelSheetManager* texts = nullptr;
};

TEST_F(ExcelSheetManagerTest, TextIdTwoIsTheFirstRowInEveryLanguage) {
    for (int language = 0; language < kTextLanguageCount; ++language) {
        SetLanguage(language);
        EXPECT_EQ(texts->LanguageTextSearch(2, false), FixtureText(0, language, 2));
        EXPECT_EQ(texts->LanguageTextSearch(310, false), FixtureText(0, language, 310));
    }
    SetLanguage(kKorean);
    RowOf(texts->languagesheet, 29).Text_KR = "korean-29";
    EXPECT_EQ(texts->LanguageTextSearch(29, false), "korean-29");
}

TEST_F(ExcelSheetManagerTest, AnIdWithoutARowIsAnEmptyTextAndALogLineAndKeepsSetString) {
    // Leaves row 5 in SetString, which the failed lookups below must not change.
    texts->LanguageTextSearch(5, false);
    // 1 and 311 lie just outside the table's ids 2 to 310. Adding 500 gives 501, 500, 496 and 811,
    // all beyond the skill table's last id, 470, so both lookups fail and log two lines.
    for (int id : {1, 0, -4, 311}) {
        engine::LogCapture log(engine::LogLevel::Error);
        EXPECT_EQ(texts->LanguageTextSearch(id, true), "") << id;
        EXPECT_EQ(texts->Item_SkillTextSearch(id + 500, false, 0), "") << id;
        EXPECT_EQ(log.Lines().size(), 2u) << id;
        EXPECT_EQ(texts->SetString, FixtureText(0, kEnglish, 5));
    }
    // A table with no sheets at all is treated like a missing row.
    texts->languagesheet.sheets.clear();
    EXPECT_EQ(texts->LanguageTextSearch(2, false), "");
}

TEST_F(ExcelSheetManagerTest, LookupsExpandOnlyWhereTheyAreAskedTo) {
    Trees().SelkaSkillTree[1] = 2;  // command 3 shows 2 x 5
    RowOf(texts->languagesheet, 7).Text_EN = "gain @3@";
    EXPECT_EQ(texts->LanguageTextSearch(7, false), "gain @3@");
    EXPECT_EQ(texts->LanguageTextSearch(7, true), "gain 10");
    EXPECT_EQ(texts->SetString, "gain 10");

    RowOf(texts->equipnamesheet, 210).Text_EN = "chip @3@";
    RowOf(texts->equipnamesheet, 210).Text_EN_Add = "adds @3@";
    // Chip 7 reads row 210, an offset of 203. Column 0 is returned as written, while column 1 has
    // its commands expanded.
    EXPECT_EQ(texts->GetChipText(7, 0), "chip @3@");
    EXPECT_EQ(texts->GetChipText(7, 1), "adds 10");
    EXPECT_EQ(texts->GetChipText(7, 2), "adds 10");  // an unknown column returns SetString

    RowOf(texts->achievesheet, 9).Text_EN_Title = "title @3@";
    RowOf(texts->achievesheet, 9).Text_EN_Main = "main @3@";
    EXPECT_EQ(texts->AchieveTextSearch(9, 0, false), "title @3@");
    EXPECT_EQ(texts->AchieveTextSearch(9, 1, true), "main 10");
    // Puts the unexpanded "gain @3@" into SetString, so the unknown column below has a command to
    // expand.
    texts->LanguageTextSearch(7, false);
    EXPECT_EQ(texts->AchieveTextSearch(9, 3, true), "gain 10");  // SetString, expanded

    RowOf(texts->soulpodsheet, 12).Text_EN_Title = "pod @3@";
    RowOf(texts->soulpodsheet, 12).Text_EN = "pod text @3@";
    EXPECT_EQ(texts->SoulPodTextSearch(12, true), "pod @3@");
    EXPECT_EQ(texts->SoulPodTextSearch(12, false), "pod text 10");
}

TEST_F(ExcelSheetManagerTest, ItemTextsComeFromTheirOffsetRows) {
    struct Case {
        std::string text;
        int group;
        int TextID;
    };
    // The offsets are 303 for charms, 103 for gun mods, 201 for area elements, 253 for Zoriza
    // status, 400 for tutorials and 203 for chips; achievements take the row id itself. With a
    // bool argument, true picks group 0 and false group 1. Texts are stored as strings because
    // each later call may overwrite SetString.
    const Case cases[] = {
        {texts->GetCharmText(9, true), 0, 312},
        {texts->GetCharmText(9, false), 1, 312},
        {texts->GetGunModText(4, true), 0, 107},
        {texts->GetAreaElementText(13, false), 1, 214},
        {texts->GetZorizaStatusText(2, true), 0, 255},
        {texts->GetTutorialText(39, 0), 0, 439},
        {texts->GetTutorialText(5, 1), 1, 405},
        {texts->GetChipText(68, 0), 0, 271},
        {texts->AchieveTextSearch(65 + 3, 1, false), 1, 68},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, FixtureText(c.group, kEnglish, c.TextID));
    }
}

TEST_F(ExcelSheetManagerTest, GunNamesCarryTheColourLabelAndTheUpgradeLevel) {
    const std::string red = FixtureText(0, kEnglish, 40);
    const std::string blue = FixtureText(0, kEnglish, 41);
    // Colour 0 shifts the gun number by 3, so gun 5 is row 8; colour 1 shifts it by 103, so gun 37
    // is row 140. Level 0 adds no suffix. A third argument of 1 returns the second column group
    // with neither label nor level, and an unknown colour gives an empty text.
    EXPECT_EQ(texts->GetGunName(0, 5, 0, 0), red + ":" + FixtureText(0, kEnglish, 8));
    EXPECT_EQ(texts->GetGunName(0, 5, 0, 2), red + ":" + FixtureText(0, kEnglish, 8) + " +2");
    EXPECT_EQ(texts->SetString, red + ":" + FixtureText(0, kEnglish, 8) + " +2");
    EXPECT_EQ(texts->GetGunName(1, 37, 0, 1), blue + ":" + FixtureText(0, kEnglish, 140) + " +1");
    EXPECT_EQ(texts->GetGunName(0, 5, 1, 2), FixtureText(1, kEnglish, 8));
    EXPECT_EQ(texts->GetGunName(2, 5, 0, 0), "");
}

TEST_F(ExcelSheetManagerTest, TheNextSkillLevelShowsInEveryLanguage) {
    Trees().SelkaSkillTree[1] = 2;
    for (int language = 0; language < kTextLanguageCount; ++language) {
        SetLanguage(language);
        auto& row = RowOf(texts->item_skillsheet, 3);
        // The member pointer writes the column of the language being tested, so a lookup reading
        // any other column would return generated text.
        row.*Item_SkillSheetParam::kText[static_cast<size_t>(language)] = "+@3@";
        // Level 2 at 5 a level gives 10; an AddCount of 1 shows level 3, which is 15. The title,
        // asked for with true, comes from the other group and stays as generated.
        EXPECT_EQ(texts->Item_SkillTextSearch(3, false, 0), "+10") << language;
        EXPECT_EQ(texts->Item_SkillTextSearch(3, false, 1), "+15") << language;
        EXPECT_EQ(texts->Item_SkillTextSearch(3, true, 1), FixtureText(0, language, 3));
    }
}

TEST_F(ExcelSheetManagerTest, WorldFlavourTextsComeFromTheCallersTable) {
    WorldFlavorSheet flavour =
        FixtureSheet<WorldFlavorSheetParam>(20, WorldFlavorSheetParam::kTitle, WorldFlavorSheetParam::kText);
    // This table is handed in by the caller, and its texts keep their commands unexpanded.
    RowOf(flavour, 6).TextEN = "no @3@ expansion";
    EXPECT_EQ(texts->WorldFlavorTextSearch(flavour, 6, true), FixtureText(0, kEnglish, 6));
    EXPECT_EQ(texts->WorldFlavorTextSearch(flavour, 6, false), "no @3@ expansion");
    EXPECT_EQ(texts->WorldFlavorTextSearch(flavour, 21, false), "");
}

TEST_F(ExcelSheetManagerTest, CommandExpansion) {
    Trees().SelkaSkillTree = {1, 2, 1, 0, 0, 4, 0, 3, 0};
    Trees().ZorizaSkillTree = {1, 1, 0, 0, 0, 0, 2, 0, 0};
    Trees().CommonSkillTree = {1, 0, 0, 2, 0, 0, 1, 1, 0, 0};
    // Commands 888000 to 888005 index these six seeds from 0, so 888002 gives 13. 888006 has no
    // seed and expands to nothing.
    GameSetting::Instance->EventSeedList = {11, 12, 13, 14, 15, 16};
    InGameDataManager::Instance->AreaCount = 2;  // 2 mods - 2 for the area + 0 from node 5, at least 1
    // Command 69 expands to table texts joined with numbers and a line break, not to a single
    // value.
    const std::string reroll = FixtureText(0, kEnglish, 255) + "4" + FixtureText(0, kEnglish, 254) + "\n" +
                               FixtureText(0, kEnglish, 253) + "1" + FixtureText(0, kEnglish, 254);
    struct Case {
        const char* text;
        int AddCount;
        std::string expected;
    };
    // Besides plain values this covers two odd inputs: an unclosed command at the end is dropped
    // along with its at-sign, and a well-formed number with no meaning, such as 0 or 1000, expands
    // to nothing.
    const Case cases[] = {
        {"no commands here", 0, "no commands here"},
        {"life +@3@", 0, "life +10"},
        {"life +@3@", 1, "life +15"},
        {"@4@/@5@/@7@", 0, "5/0/12"},
        {"@9@s", 0, "0.3s"},
        {"@33@%", 1, "10%"},
        {"@37@ @66@ @70@", 0, "20 3 2"},
        {"@68@ @68@", 1, "2 2"},
        {"@69@", 0, reroll},
        {"ends in @12", 0, "ends in "},
        {"@312@|@3121@|@411@", 0,
         DecimalText(SelkaItemStatus::SelkaMods[137]) + "|" + DecimalText(SelkaItemStatus::SelkaMods[138]) +
             "|" + DecimalText(SelkaItemStatus::SelkaMods[129])},
        {"@222@x", 1, "1.5x"},
        {"@4444@ @777000@ @777001@ @777002@", 0, "10 5 10 0"},
        {"seed @888002@", 0, "seed 13"},
        {"seeds @888000@ to @888005@, not @888006@", 0, "seeds 11 to 16, not "},
        {"@35@%", 1, "20%"},
        {"[@0@][@1000@]", 0, "[][]"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log(engine::LogLevel::Warning);
        EXPECT_EQ(texts->CommandCheck(c.text, c.AddCount), c.expected) << c.text;
        // Unclosed and unknown commands must stay silent too; this separates them from the
        // malformed ones tested below.
        EXPECT_TRUE(log.Lines().empty()) << c.text;
    }
}

TEST_F(ExcelSheetManagerTest, TipCommandsAddTipLinesAndLeaveNoText) {
    // A tip command reads language row 299 plus its last digit, so 999003 gives row 302 and 999001
    // row 300. Tips keep the order of the text, not of their numbers. The exact comparison also
    // needs the list to be empty before the call.
    EXPECT_EQ(texts->CommandCheck("a@999003@b@999001@", 0), "ab");
    EXPECT_EQ(FlavorWindow::TipsList,
              (std::vector<std::string>{FixtureText(0, kEnglish, 302), FixtureText(0, kEnglish, 300)}));
}

TEST_F(ExcelSheetManagerTest, MalformedCommandsGiveTheEmptyTextWithALogLine) {
    // Covers a missing number, one too large for an int, a sign, a trailing letter and a leading
    // space. In the last text a valid command comes first, and still the whole result is empty
    // instead of partly expanded.
    for (const char* text : {"a@@b", "a@99999999999@b", "a@-5@b", "a@3x@b", "a@ 3@b", "a@3@b@x@"}) {
        engine::LogCapture log(engine::LogLevel::Error);
        EXPECT_EQ(texts->CommandCheck(text, 0), "") << text;
        EXPECT_EQ(log.Lines().size(), 1u) << text;
    }
    engine::LogCapture log(engine::LogLevel::Error);
    EXPECT_EQ(texts->CommandCheck("@@", 0), "");
    EXPECT_EQ(texts->CommandCheck("", 0), "");
    // Command 888000 reads the first seed, so with the list cleared it has nothing to show and
    // gives an empty text.
    GameSetting::Instance->EventSeedList.clear();
    EXPECT_EQ(texts->CommandToString(888000, 0), "");
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(ItemParamCommandsTest, CommandsShowTheirTableEntries) {
    struct Case {
        int command;
        float value;
    };
    // Expected values are read from the status tables, so changing a table's numbers needs no edit
    // here, but moving its entries does. The four-digit commands have entries of their own: 312
    // reads index 137 and 3121 reads 138.
    const Case cases[] = {
        {103, GunModsStatus::WeaponMods[0]},
        {1171, GunModsStatus::WeaponMods[69]},
        {152, GunModsStatus::WeaponMods[68]},
        {2392, ZorizaItemStatus::ZorizaMods[15]},
        {256, ZorizaItemStatus::ZorizaMods[21]},
        {2541, ZorizaItemStatus::ZorizaStatus_LvUpPoint[2]},
        {255, ZorizaItemStatus::ZorizaStatus_LvUpPoint[3]},
        {312, SelkaItemStatus::SelkaMods[137]},
        {3121, SelkaItemStatus::SelkaMods[138]},
        {411, SelkaItemStatus::SelkaMods[129]},
        {4641, SelkaItemStatus::SelkaMods[195]},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemParamCommandValue(c.command), c.value) << c.command;
    }
    // 102 and 153 sit just beside the known 103 and 152. 4444 does expand in CommandCheck, but not
    // through this function, so it has no value here.
    for (int number : {0, 1, 102, 153, 314, 465, 1000, 4444}) {
        EXPECT_FALSE(ItemParamCommandValue(number)) << number;
    }
}

TEST(TextNumbersTest, DecimalsInTheirShortestFormWithAPoint) {
    struct Case {
        float value;
        const char* text;
    };
    // In single precision 0.1f * 3.0f rounds to the float nearest 0.3, so its shortest form is
    // "0.3". Whole values get no decimal point, and 1234567 no exponent.
    for (Case c :
         {Case{20.0f, "20"}, Case{1.5f, "1.5"}, Case{0.25f, "0.25"}, Case{0.3f, "0.3"},
          Case{0.1f * 3.0f, "0.3"}, Case{-2.5f, "-2.5"}, Case{1234567.0f, "1234567"}, Case{0.0f, "0"}}) {
        EXPECT_EQ(DecimalText(c.value), c.text) << c.text;
    }
    // Integers are written without grouping marks, so a million is seven plain digits.
    EXPECT_EQ(IntegerText(-12), "-12");
    EXPECT_EQ(IntegerText(1000000), "1000000");
}

}  // namespace
}  // namespace game

// The text tables as the content folder holds them, and the loader's handling of malformed tables.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/ConfigHolder.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/TextSheets.h"
#include "game/ui/hub/FlavorWindow.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

// Runs the text service against the real tables, then feeds the table parser broken input. The
// fixture boots the records and keeps a pointer to the service; ExpectTextsInEveryLanguage
// switches the live language setting, which the lookups read, and calls the given lookup over an
// inclusive id range. The parser tests need no boot: they pass text straight to ParseTextSheet or
// a path to LoadTextSheet and count log lines.
class ExcelSheetContentTest : public RecordsFixture {
protected:
    void SetUp() override {
        Boot();
        // A fatal failure in SetUp makes the test body be skipped, so no test uses the null
        // pointer.
        ASSERT_TRUE(ExcelSheetManager::Instance);
        texts = ExcelSheetManager::Instance.get();
    }

    // Every text of ids first..last in every language, as the lookups give them.
    template <class Lookup>
    void ExpectTextsInEveryLanguage(int first, int last, Lookup lookup) {
        for (int language = 0; language < kTextLanguageCount; ++language) {
            ConfigHolder::Instance->SetLanguageID = language;
            for (int id = first; id <= last; ++id) {
                EXPECT_FALSE(lookup(id).empty()) << "id " << id << " language " << language;
            }
        }
    }

    ExcelSheetManager* texts = nullptr;
};

TEST_F(ExcelSheetContentTest, EveryUsedIdHasItsTextsAndTheirCommandsExpandCleanly) {
    // One capture spans all the ranges below, so a single bad command in any language fails the
    // last check.
    engine::LogCapture errors(engine::LogLevel::Warning);
    // Ranges starting at 2 or 3 pass row ids, where 2 is the first row; those starting at 0 pass
    // item numbers, which the service shifts to their rows.
    ExpectTextsInEveryLanguage(2, 700, [&](int id) { return texts->LanguageTextSearch(id, true); });
    ExpectTextsInEveryLanguage(3, 140, [&](int id) { return texts->EquipNameTextSearch(id, 0); });
    ExpectTextsInEveryLanguage(0, 68, [&](int chip) { return texts->GetChipText(chip, 1); });
    ExpectTextsInEveryLanguage(0, 39, [&](int tutorial) { return texts->GetTutorialText(tutorial, 1); });
    ExpectTextsInEveryLanguage(2, 72, [&](int id) { return texts->Item_SkillTextSearch(id, false, 1); });
    ExpectTextsInEveryLanguage(0, 161, [&](int charm) { return texts->GetCharmText(charm, false); });
    ExpectTextsInEveryLanguage(0, 49, [&](int mod) { return texts->GetGunModText(mod, true); });
    ExpectTextsInEveryLanguage(0, 3, [&](int status) { return texts->GetZorizaStatusText(status, false); });
    ExpectTextsInEveryLanguage(2, 530, [&](int event) { return texts->SoulPodTextSearch(event, false); });
    ExpectTextsInEveryLanguage(3, 68, [&](int id) { return texts->AchieveTextSearch(id, 1, true); });
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front().text;
}

TEST_F(ExcelSheetContentTest, DescriptionsQuoteTheirLiveValues) {
    // Heroine node 1 at level 0 quotes 0 life now and one level's worth next.
    EXPECT_NE(texts->Item_SkillTextSearch(3, false, 0), texts->Item_SkillTextSearch(3, false, 1));
}

TEST(TextSheetParseTest, AMalformedRowKeepsItsPlaceAndIsLogged) {
    engine::LogCapture log(engine::LogLevel::Warning);
    // The second entry is no object and the third has a number for its text. Both become empty
    // rows and log one line each. Dropping them instead would move "fourth" from id 5 to id 3 and
    // shift every later text.
    auto sheet = ParseTextSheet<LanguageSheet>(
        R"({"sheets": [{"name": "a", "list": [{"Text_EN": "first"}, 7, {"Text_EN": 3}, {"Text_EN": "fourth"}]},
                        {"name": "b", "list": []}]})",
        "fixture");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->sheets.size(), 2u);
    ASSERT_EQ(sheet->sheets[0].list.size(), 4u);
    EXPECT_EQ(sheet->RowOf(2)->Text_EN, "first");
    EXPECT_EQ(sheet->RowOf(3)->Text_EN, "");
    EXPECT_EQ(sheet->RowOf(4)->Text_EN, "");
    EXPECT_EQ(sheet->RowOf(5)->Text_EN, "fourth");
    EXPECT_EQ(sheet->RowOf(6), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(TextSheetParseTest, TextThatIsNoTableGivesNothing) {
    for (const char* text : {"", "not json", "[]", R"({"sheets": 3})"}) {
        // A new capture for each text, so each must log exactly one error of its own.
        engine::LogCapture log(engine::LogLevel::Error);
        EXPECT_FALSE(ParseTextSheet<AchieveSheet>(text, "fixture")) << text;
        EXPECT_EQ(log.Lines().size(), 1u) << text;
    }
    engine::LogCapture log(engine::LogLevel::Error);
    // Unlike the parser, which gives nothing, loading a missing table gives a usable sheet with no
    // rows, along with one error.
    EXPECT_TRUE(LoadTextSheet<SoulPodSheet>("TextTables/NoSuchSheet").sheets.empty());
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace game

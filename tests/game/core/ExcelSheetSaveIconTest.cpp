// The save icon's label names the kind of save in the current language.
#include <gtest/gtest.h>

#include "game/core/ConfigHolder.h"
#include "game/core/DataSaveRoot.h"
#include "game/core/ExcelSheetManager.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

// Pops the save icon for a list of save kinds and compares its label with the text the language
// table gives for a fixed id. The expected text is looked up at the moment of comparison, so the
// same check holds after the language changes. Boot must run first, since both helpers go through
// singletons.
class ExcelSheetSaveIconTest : public RecordsFixture {
protected:
    static std::string Label() { return DataSaveRoot::Instance->SaveIconText->text(); }
    static std::string Text(int TextID) {
        return ExcelSheetManager::Instance->LanguageTextSearch(TextID, false);
    }
};

TEST_F(ExcelSheetSaveIconTest, TheLabelIsTheKindsTextInTheCurrentLanguage) {
    Boot();
    using Mode = DataSaveRoot::SaveMode;
    struct Case {
        Mode mode;
        int TextID;
    };
    for (Case c : {Case{Mode::Config, 135}, Case{Mode::InGameData, 136}, Case{Mode::Token, 137},
                   Case{Mode::Unlock, 138}, Case{Mode::Skill, 139}, Case{Mode::All, 140},
                   Case{Mode::CloudSave, 625}}) {
        DataSaveRoot::Instance->SaveIconPop(c.mode);
        EXPECT_EQ(Label(), Text(c.TextID)) << c.TextID;
    }
    ConfigHolder::Instance->SetLanguageID = 4;
    DataSaveRoot::Instance->SaveIconPop(Mode::Skill);
    EXPECT_EQ(Label(), Text(139));
    // Neither None nor the undefined 42 has a text, so both must leave the label of the Skill pop
    // and the active icon as they were.
    DataSaveRoot::Instance->SaveIconPop(Mode::None);
    DataSaveRoot::Instance->SaveIconPop(static_cast<Mode>(42));
    EXPECT_EQ(Label(), Text(139));
    EXPECT_TRUE(DataSaveRoot::Instance->SaveIcon->activeSelf());
}

}  // namespace
}  // namespace game

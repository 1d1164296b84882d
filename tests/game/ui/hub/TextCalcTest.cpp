// Description texts on fixture labels: chip descriptions with and without their shot stats, and
// catalogue gun stat lines with the upgraded attack worked out in single precision.
#include "game/ui/hub/TextCalc.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/ConfigHolder.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

// Checks the exact strings TextCalc builds from gun components and from text sheets. SetUp boots
// the records and then replaces the language and equipment sheets with short known rows, so the
// expected strings do not depend on the game's own texts. Chip tests pass live components, while
// gun tests put templates into the catalogue lists and ask for them by type and index. Most
// expected values can therefore be worked out from the numbers in the test itself.
constexpr int kEnglish = 1;
constexpr int kChip = 4;
// Gives 207 for chip 4. The 203 has to match the offset TextCalc adds to a chip's number, or the
// blurb is not found.
constexpr int kChipTextID = kChip + 203;

// Rows fill this by position, so reordering the fields would silently change every case. An empty
// initializer gives all zeros.
struct GunStats {
    int UpgradeLv, Attack, BombAttack, BurstShotCount;
    float CriticalPer, CriticalDamage, ElementDebuffPer, ElementDebuffPer_Bomb, UseElementPoint, ShotRecast;
};

void Apply(const GunStats& stats, GunsStatus& gun) {
    gun.UpgradeLv = stats.UpgradeLv;
    gun.Attack = stats.Attack;
    gun.BombAttack = stats.BombAttack;
    gun.BurstShotCount = stats.BurstShotCount;
    gun.CriticalPer = stats.CriticalPer;
    gun.CriticalDamage = stats.CriticalDamage;
    gun.ElementDebuffPer = stats.ElementDebuffPer;
    gun.ElementDebuffPer_Bomb = stats.ElementDebuffPer_Bomb;
    gun.UseElementPoint = stats.UseElementPoint;
    gun.ShotRecast = stats.ShotRecast;
}

engine::Template GunTemplate(GunStats stats) {
    // The stats are captured by value because the template sits in a catalogue list and is built
    // after this function has returned.
    return {"TestGun", [stats](engine::GameObject& root) { Apply(stats, *root.AddComponent<GunsStatus>()); }};
}

class TextCalcTest : public RecordsFixture {
protected:
    void SetUp() override {
        Boot();
        ExcelSheetManager& texts = ExcelSheetManager::Required();
        texts.languagesheet.sheets.assign(1, {});
        const std::vector<std::string> labels = {"ATK ", "CRT ", "CDM ", "DBF ", "USE ", "RCT "};
        // Ids start at 2, so id N is stored at index N - 2. The six labels take ids 30 to 35, at
        // indexes 28 to 33, and the other rows are blank.
        for (int id = 2; id <= 35; ++id) {
            LanguageSheetParam row;
            row.Text_EN = id >= 30 ? labels[static_cast<size_t>(id - 30)] : "";
            texts.languagesheet.sheets[0].list.push_back(row);
        }
        texts.equipnamesheet.sheets.assign(1, {});
        for (int id = 2; id <= kChipTextID; ++id) {
            EquipNameSheetParam row;
            // Only the last row, at index 205, has text, so a lookup that is off by one gives no
            // blurb.
            row.Text_EN_Add = id == kChipTextID ? "Chip blurb." : "";
            texts.equipnamesheet.sheets[0].list.push_back(row);
        }
        ConfigHolder::Required().SetLanguageID = kEnglish;
    }

    static ItemResourceStorage& Catalogue() { return ItemResourceStorage::Required(); }
};

TEST_F(TextCalcTest, OnlyAnOrdinaryShootingChipShowsItsShotStats) {
    engine::GameObject* chip = engine::GameObject::Create("Chip");
    auto* status = chip->AddComponent<GunsStatus>();
    auto* green = chip->AddComponent<GreenGun>();
    status->Attack = 12;
    status->BombAttack = 4;
    status->BurstShotCount = 2;
    green->MaxShotCount = 3;
    status->CriticalPer = 20.0f;
    status->CriticalDamage = 1.5f;
    status->ElementDebuffPer = 0.25f;
    status->ElementDebuffPer_Bomb = 10.0f;
    // Chips have no upgrade level to apply, and no element-use or recast line.
    status->UpgradeLv = 9;
    status->UseElementPoint = 3.0f;
    // The shot count is burst times maximum, 2 x 3 = 6. At 3% a level, level 9 would have turned
    // 12(4) into 15(5).
    EXPECT_EQ(TextCalc::GetZorizaChipText(kChip, *status, *green),
              "Chip blurb.\n\nATK 12(4)x6\nCRT 20%\nCDM 1.5\nDBF 0.25%(10%)\n");

    for (auto type : {GunsStatus::ShotType::Snipe, GunsStatus::ShotType::Allways,
                      GunsStatus::ShotType::Charge, GunsStatus::ShotType::Item, GunsStatus::ShotType::Passive,
                      GunsStatus::ShotType::ElementExplosion}) {
        status->shottype = type;
        // The blank line that separates the stats from the blurb has to go too.
        EXPECT_EQ(TextCalc::GetZorizaChipText(kChip, *status, *green), "Chip blurb.")
            << static_cast<int>(type);
    }
}

TEST_F(TextCalcTest, GunStatusLinesApplyTheTemplatesUpgradeLevelInSinglePrecision) {
    struct Case {
        GunStats stats;
        const char* expected;
    };
    // In the last row 20 times single-precision 1.15 rounds to 23 exactly, while 7 gives 8.05 and
    // loses its fraction. Floats print without padding, as in 12.5 and 0.1.
    const std::vector<Case> cases = {
        // Level 0 leaves the attack as stored.
        {{0, 20, 10, 3, 5.0f, 1.5f, 0.25f, 10.0f, 2.0f, 0.5f},
         "ATK 20(10)x3\nCRT 5%\nCDM 1.5\nDBF 0.25%(10%)\nUSE 2\nRCT 0.5\n"},
        // Level 2 scales by 1.06 in single precision: 15.9 floors to 15, and 50 to 52, not 53.
        {{2, 15, 50, 1, 0.0f, 2.0f, 0.0f, 0.0f, 1.0f, 0.25f},
         "ATK 15(52)x1\nCRT 0%\nCDM 2\nDBF 0%(0%)\nUSE 1\nRCT 0.25\n"},
        // Level 5 scales by 1.15: 20 to 23, 7 to 8.
        {{5, 20, 7, 12, 12.5f, 1.0f, 100.0f, 33.0f, 0.1f, 1.0f},
         "ATK 23(8)x12\nCRT 12.5%\nCDM 1\nDBF 100%(33%)\nUSE 0.1\nRCT 1\n"},
    };
    for (const Case& item : cases) {
        // The tested gun sits at index 1 behind an all-zero one, so ignoring the index would show
        // zeros.
        Catalogue().ObjList_BlueGun = {GunTemplate({}), GunTemplate(item.stats)};
        EXPECT_EQ(TextCalc::GetGunStatusText(1, 1), item.expected);
    }
}

TEST_F(TextCalcTest, TheFirstPlaceholderRedGunOfTheCatalogue) {
    // Its template file and the gun template it inherits give these stats at upgrade level 0.
    EXPECT_EQ(TextCalc::GetGunStatusText(0, 0),
              "ATK 10(5)x1\nCRT 5%\nCDM 1.5\nDBF 10%(5%)\nUSE 1\nRCT 0.25\n");
}

TEST_F(TextCalcTest, TheTypeChoosesTheListAndAGunPastItsListIsRefused) {
    Catalogue().ObjList_RedGun = {GunTemplate({0, 1, 1, 1, 0, 0, 0, 0, 0, 0})};
    Catalogue().ObjList_BlueGun = {GunTemplate({0, 2, 2, 2, 0, 0, 0, 0, 0, 0})};
    // Eleven characters cover the first line with its newline, enough to tell the lists apart by
    // attack.
    EXPECT_EQ(TextCalc::GetGunStatusText(0, 0).substr(0, 11), "ATK 1(1)x1\n");
    EXPECT_EQ(TextCalc::GetGunStatusText(1, 0).substr(0, 11), "ATK 2(2)x2\n");
    // Each list holds one gun, so index 1 is just past the end. A negative index and an unknown
    // type also give an empty text.
    EXPECT_EQ(TextCalc::GetGunStatusText(0, 1), "");
    EXPECT_EQ(TextCalc::GetGunStatusText(1, -1), "");
    EXPECT_EQ(TextCalc::GetGunStatusText(2, 0), "");
}

}  // namespace
}  // namespace game

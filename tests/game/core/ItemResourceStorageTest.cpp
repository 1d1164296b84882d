// The catalogue's templates: every placeholder template file loads with the stats the content
// generator gives it, and the catalogue's own rules over what an entry's template says.
#include "game/core/ItemResourceStorage.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/ComponentTypes.h"
#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"

namespace game {
namespace {

using GunType = GunsStatus::GunType;
using ShotType = GunsStatus::ShotType;

class ItemResourceStorageTest : public ::testing::Test {
protected:
    ItemResourceStorageTest() {
        engine::Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "content");
        RegisterComponentTypes();
    }

    const ItemResourceStorage& Catalogue() {
        return *engine::GameObject::Create("ItemResourceStorage")->AddComponent<ItemResourceStorage>();
    }

    engine::Runtime runtime;
};

// The patterns of tools/generate_content.py's gun_stats, worked out here apart from the reader.
void ExpectPlaceholderStats(const GunsStatus& gun, int index, GunType type, ShotType shot, int element) {
    SCOPED_TRACE(index);
    EXPECT_EQ(gun.GunID, index);
    EXPECT_EQ(gun.guntype, type);
    EXPECT_EQ(gun.UpgradeLv, 0);
    EXPECT_TRUE(gun.GunMods.get().empty());
    EXPECT_EQ(gun.ModsAddCount, 0);
    EXPECT_EQ(gun.shottype, shot);
    EXPECT_EQ(gun.Attack, 10 + (index * 7) % 20);
    EXPECT_EQ(gun.BombAttack, 5 + (index * 3) % 10);
    EXPECT_EQ(gun.BurstShotCount, 1 + index % 3);
    EXPECT_FLOAT_EQ(gun.CriticalPer, 5.0f);
    EXPECT_FLOAT_EQ(gun.CriticalDamage, 50.0f);
    EXPECT_FLOAT_EQ(gun.ElementDebuffPer, 10.0f);
    EXPECT_FLOAT_EQ(gun.ElementDebuffPer_Bomb, 5.0f);
    EXPECT_FLOAT_EQ(gun.UseElementPoint, 1.0f + static_cast<float>(index % 4) * 0.5f);
    EXPECT_FLOAT_EQ(gun.ShotRecast, 0.25f + static_cast<float>(index % 5) * 0.05f);
    EXPECT_EQ(gun.BulletElement, element);
}

// Every template the placeholder catalogue names loads from its file, without a single refusal.
TEST_F(ItemResourceStorageTest, EveryCatalogueTemplateFileLoads) {
    engine::LogCapture log(engine::LogLevel::Warning);
    const ItemResourceStorage& catalogue = Catalogue();
    EXPECT_TRUE(log.Texts().empty()) << log.Texts().front();
    const std::pair<const std::vector<engine::Template>*, size_t> lists[] = {
        {&catalogue.ObjList_RedGun, 38}, {&catalogue.ObjList_BlueGun, 38}, {&catalogue.ObjList_ZorizaTip, 69},
        {&catalogue.ObjList_MapObj, 16}, {&catalogue.ObjList_Enemy_S, 31}, {&catalogue.ObjList_Enemy_L, 17},
    };
    for (const auto& [list, size] : lists) {
        EXPECT_EQ(list->size(), size);
    }
    EXPECT_EQ(catalogue.ObjList_RedGun[0].name, "PlaceholderRedGun_00");
    EXPECT_EQ(catalogue.ObjList_Enemy_L[16].name, "PlaceholderEnemyL_16");
    EXPECT_EQ(engine::Instantiate(catalogue.ObjList_MapObj[14])->name(), "PlaceholderMapObject_14");
}

TEST_F(ItemResourceStorageTest, EveryPlaceholderGunAndChipKeepsItsStats) {
    const ItemResourceStorage& catalogue = Catalogue();
    ASSERT_EQ(catalogue.ObjList_RedGun.size(), 38u);
    ASSERT_EQ(catalogue.ObjList_BlueGun.size(), 38u);
    ASSERT_EQ(catalogue.ObjList_ZorizaTip.size(), 69u);
    for (int index = 0; index < 38; ++index) {
        const auto slot = static_cast<size_t>(index);
        ExpectPlaceholderStats(
            *engine::Instantiate(catalogue.ObjList_RedGun[slot])->GetComponent<GunsStatus>(), index,
            GunType::Red, ShotType::Snipe, 0);
        ExpectPlaceholderStats(
            *engine::Instantiate(catalogue.ObjList_BlueGun[slot])->GetComponent<GunsStatus>(), index,
            GunType::Blue, ShotType::Allways, 1);
    }
    for (int index = 0; index < 69; ++index) {
        engine::GameObject* chip =
            engine::Instantiate(catalogue.ObjList_ZorizaTip[static_cast<size_t>(index)]);
        ExpectPlaceholderStats(*chip->GetComponent<GunsStatus>(), index, GunType::Green,
                               index % 5 == 0 ? ShotType::Passive : ShotType::Allways, index % 2);
        EXPECT_EQ(chip->GetComponent<GreenGun>()->MaxShotCount, 1 + index % 3);
    }
}

// A few ids worked out by hand from the generator's formulas, as a check on the patterns above; the
// last gun and a passive chip of the odd element sit on the lines the files' overrides draw.
TEST_F(ItemResourceStorageTest, HandPickedIdsHaveTheirWorkedOutStats) {
    const ItemResourceStorage& catalogue = Catalogue();
    struct Case {
        const engine::Template& source;
        int attack, bombAttack, burstShotCount;
        float useElementPoint, shotRecast;
        ShotType shot;
        int element;
    };
    const Case cases[] = {
        {catalogue.ObjList_RedGun[3], 11, 14, 1, 2.5f, 0.4f, ShotType::Snipe, 0},
        {catalogue.ObjList_BlueGun[37], 29, 6, 2, 1.5f, 0.35f, ShotType::Allways, 1},
        {catalogue.ObjList_ZorizaTip[5], 25, 10, 3, 1.5f, 0.25f, ShotType::Passive, 1},
        {catalogue.ObjList_ZorizaTip[68], 26, 9, 3, 1.0f, 0.4f, ShotType::Allways, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.source.name);
        const GunsStatus& gun = *engine::Instantiate(test.source)->GetComponent<GunsStatus>();
        EXPECT_EQ(gun.Attack, test.attack);
        EXPECT_EQ(gun.BombAttack, test.bombAttack);
        EXPECT_EQ(gun.BurstShotCount, test.burstShotCount);
        EXPECT_FLOAT_EQ(gun.UseElementPoint, test.useElementPoint);
        EXPECT_FLOAT_EQ(gun.ShotRecast, test.shotRecast);
        EXPECT_EQ(gun.shottype, test.shot);
        EXPECT_EQ(gun.BulletElement, test.element);
        EXPECT_FLOAT_EQ(gun.CriticalDamage, 50.0f);
    }
    EXPECT_EQ(engine::Instantiate(catalogue.ObjList_ZorizaTip[5])->GetComponent<GreenGun>()->MaxShotCount, 3);
    EXPECT_EQ(engine::Instantiate(catalogue.ObjList_ZorizaTip[68])->GetComponent<GreenGun>()->MaxShotCount,
              3);
}

// The id is the index and the type the list's, whatever the template says; an entry without a
// usable template keeps its place and still carries the stats every caller reads.
TEST_F(ItemResourceStorageTest, EntriesCannotMoveTheirIdOrTypeAndBadEntriesKeepTheirPlace) {
    engine::Resources::RegisterTemplate("Test/ClaimsBlueNine",
                                        {"ClaimsBlueNine", [](engine::GameObject& root) {
                                             auto* gun = root.AddComponent<GunsStatus>();
                                             gun->GunID = 9;
                                             gun->guntype = GunType::Blue;
                                             gun->Attack = 4;
                                         }});
    engine::Resources::RegisterTemplate("Test/Bare", {"Bare", {}});
    nlohmann::json file = {{"ObjList_RedGun", {"Test/ClaimsBlueNine", 7, "Test/NoSuchTemplate"}},
                           {"ObjList_ZorizaTip", {"Test/Bare"}}};
    engine::Resources::Register<engine::TextAsset>(
        ItemResourceStorage::kContentPath,
        std::make_shared<const engine::TextAsset>(engine::TextAsset{"ItemResourceStorage", file.dump()}));
    engine::LogCapture log(engine::LogLevel::Warning);
    const ItemResourceStorage& catalogue = Catalogue();
    ASSERT_EQ(catalogue.ObjList_RedGun.size(), 3u);
    const GunsStatus& claimed = *engine::Instantiate(catalogue.ObjList_RedGun[0])->GetComponent<GunsStatus>();
    EXPECT_EQ(claimed.GunID, 0);
    EXPECT_EQ(claimed.guntype, GunType::Red);
    EXPECT_EQ(claimed.Attack, 4);
    EXPECT_EQ(claimed.gameObject().GetComponents<GunsStatus>().size(), 1u);
    for (size_t index : {1u, 2u}) {
        engine::GameObject* gun = engine::Instantiate(catalogue.ObjList_RedGun[index]);
        EXPECT_EQ(gun->name(), "ObjList_RedGun_" + std::to_string(index));
        ASSERT_NE(gun->GetComponent<GunsStatus>(), nullptr);
        EXPECT_EQ(gun->GetComponent<GunsStatus>()->GunID, static_cast<int>(index));
        EXPECT_EQ(gun->GetComponent<GunsStatus>()->Attack, 100);
    }
    engine::GameObject* chip = engine::Instantiate(catalogue.ObjList_ZorizaTip[0]);
    EXPECT_EQ(chip->name(), "Bare");
    EXPECT_EQ(chip->GetComponent<GunsStatus>()->guntype, GunType::Green);
    EXPECT_EQ(chip->GetComponent<GreenGun>()->MaxShotCount, 3);
    EXPECT_TRUE(log.Contains("ItemResourceStorage: ObjList_RedGun entry 1 skipped: not a template path"));
    EXPECT_TRUE(
        log.Contains("ItemResourceStorage: ObjList_RedGun entry 2 skipped: no template Test/NoSuchTemplate"));
}

// A template file with a stat its field refuses is refused whole, so its entry falls back to the
// gun's defaults rather than to a half-read gun.
TEST_F(ItemResourceStorageTest, ATemplateFileWithABadStatIsRefusedWhole) {
    engine::Resources::Register<engine::TextAsset>(
        "Test/BadStat", std::make_shared<const engine::TextAsset>(
                            engine::TextAsset{"BadStat", R"({"components": [{"type": "GunsStatus",
                                            "fields": {"Attack": 12, "shottype": 7}}]})"}));
    nlohmann::json file = {{"ObjList_BlueGun", {"Test/BadStat"}}};
    engine::Resources::Register<engine::TextAsset>(
        ItemResourceStorage::kContentPath,
        std::make_shared<const engine::TextAsset>(engine::TextAsset{"ItemResourceStorage", file.dump()}));
    engine::LogCapture log(engine::LogLevel::Warning);
    const GunsStatus& gun =
        *engine::Instantiate(Catalogue().ObjList_BlueGun.at(0))->GetComponent<GunsStatus>();
    EXPECT_EQ(gun.Attack, 100) << "the default, not the refused file's 12";
    EXPECT_EQ(gun.guntype, GunType::Blue);
    EXPECT_TRUE(log.Contains(
        "Test/BadStat.json: components[0].fields.shottype: GunsStatus.shottype does not take 7"));
    EXPECT_TRUE(
        log.Contains("ItemResourceStorage: ObjList_BlueGun entry 0 skipped: no template Test/BadStat"));
}

}  // namespace
}  // namespace game

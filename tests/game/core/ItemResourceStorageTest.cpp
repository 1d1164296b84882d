// The gun and chip templates of the catalogue: every placeholder entry's stats as the content
// generator writes them, and the catalogue's own rules over what an entry says.
#include "game/core/ItemResourceStorage.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"

namespace game {
namespace {

using GunType = GunsStatus::GunType;
using ShotType = GunsStatus::ShotType;

class ItemResourceStorageTest : public ::testing::Test {
protected:
    ItemResourceStorageTest() : previousRoot(engine::Resources::ContentRoot()) {
        engine::Resources::Clear();
        engine::Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "content");
    }
    ~ItemResourceStorageTest() override {
        engine::Resources::SetContentRoot(previousRoot);
        engine::Resources::Clear();
    }

    const ItemResourceStorage& Catalogue() {
        return *engine::GameObject::Create("ItemResourceStorage")->AddComponent<ItemResourceStorage>();
    }

    std::filesystem::path previousRoot;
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
    // One gun written out in full, as a check on the patterns above.
    const GunsStatus& red3 = *engine::Instantiate(catalogue.ObjList_RedGun[3])->GetComponent<GunsStatus>();
    EXPECT_EQ(red3.Attack, 11);
    EXPECT_EQ(red3.BombAttack, 14);
    EXPECT_EQ(red3.BurstShotCount, 1);
    EXPECT_FLOAT_EQ(red3.UseElementPoint, 2.5f);
    EXPECT_FLOAT_EQ(red3.ShotRecast, 0.4f);
}

// The id is the index and the type the list's; a value the field refuses keeps its default and says so.
TEST_F(ItemResourceStorageTest, EntriesCannotMoveTheirIdOrTypeAndBadValuesKeepTheDefault) {
    nlohmann::json red = nlohmann::json::array({
        {{"GunsStatus", {{"GunID", 9}, {"guntype", 1}, {"shottype", 6}, {"Attack", 4}}}},
        {{"GunsStatus", {{"shottype", 7}, {"Attack", "12"}, {"CriticalPer", 2}}}},
    });
    nlohmann::json chips = nlohmann::json::array({{{"GreenGun", {{"MaxShotCount", 2.5}}}}});
    nlohmann::json file = {{"ObjList_RedGun", red}, {"ObjList_ZorizaTip", chips}};
    engine::Resources::Register<engine::TextAsset>(
        ItemResourceStorage::kContentPath,
        std::make_shared<const engine::TextAsset>(engine::TextAsset{"ItemResourceStorage", file.dump()}));
    engine::LogCapture log(engine::LogLevel::Warning);
    const ItemResourceStorage& catalogue = Catalogue();
    ASSERT_EQ(catalogue.ObjList_RedGun.size(), 2u);
    const GunsStatus& first = *engine::Instantiate(catalogue.ObjList_RedGun[0])->GetComponent<GunsStatus>();
    EXPECT_EQ(first.GunID, 0);
    EXPECT_EQ(first.guntype, GunType::Red);
    EXPECT_EQ(first.shottype, ShotType::ElementExplosion);
    EXPECT_EQ(first.Attack, 4);
    const GunsStatus& second = *engine::Instantiate(catalogue.ObjList_RedGun[1])->GetComponent<GunsStatus>();
    EXPECT_EQ(second.GunID, 1);
    EXPECT_EQ(second.shottype, ShotType::None);
    EXPECT_EQ(second.Attack, 0);
    EXPECT_FLOAT_EQ(second.CriticalPer, 2.0f);
    EXPECT_EQ(engine::Instantiate(catalogue.ObjList_ZorizaTip[0])->GetComponent<GreenGun>()->MaxShotCount, 1);
    EXPECT_TRUE(
        log.Contains("ItemResourceStorage: stored field shottype has the wrong type; the default is kept"));
    EXPECT_TRUE(
        log.Contains("ItemResourceStorage: stored field Attack has the wrong type; the default is kept"));
    EXPECT_TRUE(log.Contains(
        "ItemResourceStorage: stored field MaxShotCount has the wrong type; the default is kept"));
}

}  // namespace
}  // namespace game

// Giving and taking the companion's chips: objects come and go at once, the equipped list follows the
// chip root at the end of the frame, and the list read carries the passive flags and the chip-count
// achievements.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "game/combat/player/GreenGun.h"
#include "game/core/GameSetting.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/UnlockManager.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

using ShotType = GunsStatus::ShotType;

class ZorizaBaseChipsTest : public HeroineFixture {
protected:
    static ZorizaBase& companion() { return *ZorizaBase::Instance; }

    // Catalogue entry `id` becomes a bare chip of the shot type and passive id.
    static void Catalogue(int id, ShotType type = ShotType::None, int buff = GunsStatus::kNoBuff) {
        // This overwrites the entry in the storage, and at() throws for an id outside the
        // catalogue. The builder runs later, each time a chip is made from the template, so it
        // captures its values by copy.
        ItemResourceStorage::Required().ObjList_ZorizaTip.at(static_cast<size_t>(id)) =
            engine::Template{"Chip_" + std::to_string(id), [id, type, buff](engine::GameObject& root) {
                                 GunsStatus* status = root.AddComponent<GunsStatus>();
                                 status->guntype = GunsStatus::GunType::Green;
                                 // The catalogue id is written into the chip so that EquippedIds
                                 // can tell which entry each equipped object came from.
                                 status->GunID = id;
                                 status->shottype = type;
                                 status->BuffID = buff;
                                 root.AddComponent<GreenGun>();
                             }};
    }

    static std::vector<int> EquippedIds() {
        std::vector<int> ids;
        for (const engine::Ref<GunsStatus>& chip : companion().EquipGunStatus) {
            ids.push_back(chip->GunID);
        }
        return ids;
    }

    void Give(const std::vector<int>& ids) {
        // All the chips are added within one frame and read together at its end, so the ids given
        // are also the order expected in the list.
        for (int id : ids) {
            companion().AddChip(id);
        }
        runtime->Step();
    }

    static bool Achieved(int id) {
        return GameSetting::Required().AchieveStatus.at(static_cast<size_t>(id)) == 1;
    }
};

TEST_F(ZorizaBaseChipsTest, TheEquippedListFollowsTheChipRootAtTheEndOfTheFrame) {
    for (int id : {19, 30, 40, 41}) {
        Catalogue(id);
    }
    // Added without a step, so the object exists while the list is still empty. The next Give then
    // brings in four chips with one read.
    companion().AddChip(19);
    EXPECT_TRUE(EquippedIds().empty()) << "read only once the frame ends";
    Give({30, 30, 40});
    EXPECT_EQ(EquippedIds(), (std::vector<int>{19, 30, 30, 40}));

    // No frame passes between the removal and the check: removing takes chips out of the list
    // directly, while adding waits for the end of the frame. Both 30s go with a single call.
    companion().RemoveChip(30);
    EXPECT_EQ(EquippedIds(), (std::vector<int>{19, 40})) << "both neighbours of that id go at once";
    companion().AddChip(41);
    runtime->Step();

    EXPECT_EQ(EquippedIds(), (std::vector<int>{19, 40, 41}));
    EXPECT_EQ(companion().GetChipCount(), 3);
    // The root is counted as well as the list, to show that the removed objects are no longer its
    // children.
    EXPECT_EQ(companion().GunsRoot->transform().childCount(), 3);
}

TEST_F(ZorizaBaseChipsTest, AResetFollowedByAddsAppliesANewOrder) {
    for (int id : {19, 30, 40}) {
        Catalogue(id);
    }
    Give({19, 30, 40});

    // Reset and adds share one frame. If the old chips were still under the root when it is read,
    // the list would come out as 19, 30, 40, 40, 19.
    companion().ResetChip();
    Give({40, 19});

    EXPECT_EQ(EquippedIds(), (std::vector<int>{40, 19}));
    EXPECT_EQ(companion().GunsRoot->transform().childCount(), 2);
}

TEST_F(ZorizaBaseChipsTest, AnIdOutsideTheCatalogueAddsNothing) {
    // Valid ids run from 0 to size - 1, so -1 and size are the nearest wrong ones on each side.
    const int pastTheEnd = static_cast<int>(ItemResourceStorage::Required().ObjList_ZorizaTip.size());

    Give({-1, pastTheEnd});

    EXPECT_EQ(companion().GunsRoot->transform().childCount(), 0);
    EXPECT_EQ(companion().GetChipCount(), 0);
}

TEST_F(ZorizaBaseChipsTest, OnlyPassiveChipsRaiseTheirFlagsAndOnlyPlainChipsCountAsShooting) {
    Catalogue(1, ShotType::Passive, 3);
    Catalogue(2, ShotType::Passive, GunsStatus::kNoBuff);
    Catalogue(3, ShotType::Item, 5);
    Catalogue(4, ShotType::Passive, 21);
    Catalogue(5, ShotType::None);
    // A stale flag that none of the chips below accounts for; the read must rebuild the whole
    // array, not just add to it.
    companion().Passive_Status[7] = 1;

    Give({1, 2, 3, 4, 5});

    // Chips 1 and 4 raise flags 3 and 21. Chip 2 is passive without a buff, and chip 3 has buff 5
    // but is not passive, so neither leaves a mark. Chip 5 is the single one counted as shooting.
    std::vector<int> expected(ZorizaBase::kPassiveCount, 0);
    expected[3] = 1;
    expected[21] = 1;
    EXPECT_EQ(companion().Passive_Status, expected) << "a flag of a chip no longer held is cleared";
    EXPECT_EQ(companion().GetShotChipCount(), 1);
}

TEST_F(ZorizaBaseChipsTest, TheChipCountAchievementsNeedMoreThanNineAndMoreThanTwentyFour) {
    Catalogue(30);
    // The chips pile up over the test: 9, then 10, 24 and 25. They all share one id, so copies
    // count separately.
    Give(std::vector<int>(9, 30));
    EXPECT_FALSE(Achieved(27)) << "9 chips";
    Give({30});
    EXPECT_TRUE(Achieved(27)) << "10 chips";
    Give(std::vector<int>(14, 30));
    EXPECT_FALSE(Achieved(28)) << "24 chips";
    Give({30});
    EXPECT_TRUE(Achieved(28)) << "25 chips";
}

TEST_F(ZorizaBaseChipsTest, TheSingleShooterBonusNeedsExactlyOneShootingChip) {
    Catalogue(1, ShotType::Passive, 11);
    Catalogue(5, ShotType::None);
    Catalogue(6, ShotType::Item);
    // The charm bonus feeds the same attack factor, so it is set to zero to leave a base of
    // exactly 1.0.
    UnlockManager::Instance->UnlockBonus_Charm = 0.0f;
    // The passive that gives the bonus is held from the start; what changes is the number of
    // shooting chips, 0, 1 and 2. The item chip does not count as one.
    Give({1, 6});
    EXPECT_FLOAT_EQ(companion().GetBaseAttack(), 1.0f) << "no shooting chip";
    Give({5});
    EXPECT_FLOAT_EQ(companion().GetBaseAttack(), 1.3f) << "one shooting chip";
    Give({5});
    EXPECT_FLOAT_EQ(companion().GetBaseAttack(), 1.0f) << "two shooting chips";
}

}  // namespace
}  // namespace game

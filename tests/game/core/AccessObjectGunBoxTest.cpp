// The gun box: its colour alternating from box to box, its reroll allowances by skill level, the gate
// it locks, and the swap-back offer after its gun has changed hands.
#include "game/core/AccessObject.h"

#include <gtest/gtest.h>

#include "game/core/SkillTreeStatus.h"
#include "tests/game/ui/hub/WeaponWindowFixture.h"

namespace game {
namespace {

// Makes gun boxes, changes one thing around them such as a skill level, a reroll or a swapped gun,
// and compares what the box then holds with the run's record and the sprite tables. A box's gun
// appears twice, as an entry of StorageList and as a child of StorageRoot, and the tests that
// replace the gun expect both to agree.
class AccessObjectGunBoxTest : public WeaponWindowFixture {};

TEST_F(AccessObjectGunBoxTest, SuccessiveBoxesAlternateColoursAndARerollKeepsIt) {
    InGameDataManager::Required().NextWeaponElement = 1;
    std::vector<int> colours;
    for (int box = 0; box < 3; ++box) {
        engine::GameObject* object = engine::GameObject::Create("GunBox");
        auto* gunBox = object->AddComponent<AccessObject>();
        // The root has to be in place before the frame runs, because the gun read back below is
        // stocked during that frame.
        gunBox->StorageRoot = engine::GameObject::Create("StorageRoot", object);
        Frames(1);
        colours.push_back(gunBox->Element);
        EXPECT_EQ(BoxGun(*gunBox).guntype,
                  gunBox->Element == 0 ? GunsStatus::GunType::Red : GunsStatus::GunType::Blue);
        EXPECT_TRUE(gunBox->isAccessEnabled);
    }
    // Starting from 1, each box takes the waiting colour and leaves the opposite one: 1, 0, 1,
    // with 0 waiting for a fourth box.
    EXPECT_EQ(colours, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(InGameDataManager::Required().NextWeaponElement, 0);
}

TEST_F(AccessObjectGunBoxTest, ARerollReplacesTheGunAndKeepsTheColourAndTheRunsNextColour) {
    AccessObject& box = MakeGunBox(1);
    engine::GameObject* first = box.StorageList[0].get();
    box.SetUp_GunBox(false);
    Frames(1);
    EXPECT_EQ(box.Element, 1);
    EXPECT_EQ(InGameDataManager::Required().NextWeaponElement, 0);
    ASSERT_EQ(box.StorageList.size(), 1u);
    EXPECT_NE(box.StorageList[0].get(), first);
    EXPECT_EQ(box.StorageRoot->children(), std::vector<engine::GameObject*>{box.StorageList[0].get()});
    EXPECT_EQ(box.ItemID, BoxGun(box).GunID);
    EXPECT_EQ(box.ItemSprite->sprite,
              ItemResourceStorage::Required().GunSprite_Blue_Image[static_cast<size_t>(box.ItemID)]);
}

TEST_F(AccessObjectGunBoxTest, RerollAllowancesFollowTheCommonSkillNode) {
    struct Case {
        int level, rerolls, free;
    };
    // The total is 3 plus the node's level, so level 5 gives 8, while the free share is 2 at both
    // level 3 and level 5.
    for (const Case& c : {Case{0, 3, 0}, Case{1, 4, 1}, Case{3, 6, 2}, Case{5, 8, 2}}) {
        SkillTreeStatus::Required().CommonSkillTree[6] = c.level;
        AccessObject& box = MakeGunBox(0);
        EXPECT_EQ(box.GetRerollMaxCount(), c.rerolls) << "level " << c.level;
        EXPECT_EQ(box.RerollCount, c.rerolls) << "level " << c.level;
        EXPECT_EQ(box.RerollCount_Free, c.free) << "level " << c.level;
    }
}

TEST_F(AccessObjectGunBoxTest, ABoxLocksTheGateUntilAnAccessObjectGoes) {
    AccessObject::isGateLock = false;
    AccessObject& box = MakeGunBox(0);
    EXPECT_TRUE(AccessObject::isGateLock);
    engine::Destroy(&box.gameObject());
    Frames(1);
    EXPECT_FALSE(AccessObject::isGateLock);
}

TEST_F(AccessObjectGunBoxTest, AfterASwapTheBoxOffersTheHeroinesFormerGun) {
    AccessObject& box = MakeGunBox(0);
    GunsStatus& former = MakeGun(0, 5);
    // The swap is staged by hand: once the old gun is out and the former one is in, StorageRoot
    // has a single gun from which the reload must rebuild the list, the id and the sprite.
    box.StorageList[0]->transform().SetParent(nullptr);
    former.gameObject().transform().SetParent(&box.StorageRoot->transform());
    box.StorageReload_Gun();
    EXPECT_EQ(box.StorageList, std::vector<engine::Ref<engine::GameObject>>{&former.gameObject()});
    EXPECT_EQ(box.ItemID, 5);
    EXPECT_EQ(box.ItemSprite->sprite, ItemResourceStorage::Required().GunSprite_Red_Image[5]);
}

}  // namespace
}  // namespace game

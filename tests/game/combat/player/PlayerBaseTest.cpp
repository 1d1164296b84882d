// The heroine and companion as the run scene builds them, her gun references, her lights, her charm
// flags and counters and the reset of her aim.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/combat/player/GunFormulaTerms.h"
#include "game/combat/player/TouchInputManager.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

// The tests read the heroine that the fixture provides and check that her references, flags and
// counters agree with the scene and the run record. Loading the record fills the two gun holders,
// and the gun references are taken from the holders' children. Charm lookups are checked through
// three entry points that must agree, including after she has been destroyed. Tests of a reset
// first set values that differ from the cleared state, so a field the reset skips is noticed.
class PlayerBaseTest : public HeroineFixture {
protected:
    // The gun becomes a child of the given holder, and the order of these calls decides which gun
    // is the holder's first child.
    static GunsStatus* AddGun(engine::GameObject* holder, int id) {
        auto* gun =
            engine::GameObject::Create("Gun_" + std::to_string(id), holder)->AddComponent<GunsStatus>();
        gun->GunID = id;
        return gun;
    }
};

TEST_F(PlayerBaseTest, TheRunSceneHeroineIsWiredAndTheRunRecordEquipsHerHolders) {
    PlayerBase& she = heroine();
    EXPECT_EQ(she.gameObject().name(), "Player");
    EXPECT_TRUE(she.gameObject().CompareTag("Player"));
    ASSERT_FALSE(she.Ren.empty());
    EXPECT_EQ(she.Ren[0]->gameObject().name(), "Sprite_Body");
    EXPECT_EQ(she.Ren[0]->gameObject().parent(), &she.gameObject());
    ASSERT_TRUE(she.PlayerAnim);
    EXPECT_EQ(she.PlayerAnim->currentStateName(), "Idle");
    EXPECT_FALSE(she.PlayerAnim->GetBool("isMoving"));
    ASSERT_TRUE(she.PlayerMakerEffect);
    EXPECT_FALSE(she.PlayerMakerEffect->activeSelf());
    ASSERT_TRUE(she.CharacterCol);
    EXPECT_TRUE(she.CharacterCol->enabled());
    ASSERT_EQ(she.Light.size(), 2u);
    EXPECT_TRUE(she.Light[0]->gameObject().activeSelf());
    EXPECT_FALSE(she.Light[1]->gameObject().activeSelf());
    ASSERT_TRUE(ZorizaBase::Instance);
    EXPECT_EQ(she.ZorizaObj.get(), &ZorizaBase::Instance->gameObject());

    // Slot 0 takes the red gun and slot 1 the blue one. The ids 1 and 0 are the reverse of the
    // slot numbers, so swapped slots would fail the checks below.
    record().GunID_Red = 1;
    record().GunID_Blue = 0;
    record().DataLoad();
    for (size_t slot = 0; slot < 2; ++slot) {
        ASSERT_EQ(she.GunHolder[slot]->children().size(), 1u);
        EXPECT_EQ(she.GunsStatus[slot].get(),
                  she.GunHolder[slot]->children().front()->GetComponent<GunsStatus>());
    }
    EXPECT_EQ(she.GunsStatus[0]->GunID, 1);
    EXPECT_EQ(she.GunsStatus[1]->GunID, 0);
}

TEST_F(PlayerBaseTest, GunReloadTakesEachHoldersFirstChildAndAnEmptyHolderKeepsItsSlot) {
    PlayerBase& she = heroine();
    for (size_t slot = 0; slot < 2; ++slot) {
        for (engine::GameObject* child : she.GunHolder[slot]->children()) {
            engine::Destroy(child);
        }
    }
    // The old guns must have left the holders before new ones are added. Otherwise an old gun
    // would still be the first child, and the blue holder would not be empty.
    runtime->Step();
    GunsStatus* first = AddGun(she.GunHolder[0].get(), 4);
    AddGun(she.GunHolder[0].get(), 5);
    // This gun hangs under an unrelated object while slot 1 refers to it. The reload finds nothing
    // in the blue holder, and the reference must survive instead of being cleared.
    GunsStatus* previousBlue = AddGun(engine::GameObject::Create("Elsewhere"), 7);
    she.GunsStatus[1] = previousBlue;
    engine::LogCapture log;

    she.GunStatus_Reload();

    EXPECT_EQ(she.GunsStatus[0].get(), first);
    EXPECT_EQ(she.GunsStatus[1].get(), previousBlue);
    // The whole log is compared, so the empty slot 1 must be reported once and the filled slot 0
    // not at all.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"GunsStatus:1 がない"});
}

TEST_F(PlayerBaseTest, LightChangeLeavesOnlyTheChosenLightOn) {
    PlayerBase& she = heroine();
    struct Case {
        int id;
        bool first;
        bool second;
    };
    // The order matters: light 0 is on at the start, so asking for 1 first forces both lights to
    // change. Light 0 is then switched back on, so that the unknown id 2 has something to turn
    // off.
    for (Case check :
         {Case{1, false, true}, Case{0, true, false}, Case{2, false, false}, Case{-1, false, false}}) {
        SCOPED_TRACE("light " + std::to_string(check.id));
        she.LightChange(check.id);
        EXPECT_EQ(she.Light[0]->gameObject().activeSelf(), check.first);
        EXPECT_EQ(she.Light[1]->gameObject().activeSelf(), check.second);
    }
}

TEST_F(PlayerBaseTest, ACharmIsHeldOnlyByAFlagOfOneWithinHerTableAndNeverWithoutHer) {
    // The index is the charm id and the value is its flag. Id 2 holds the value 2 and does not
    // count as held, while -1 and 4 lie just outside the four entries and must give false.
    heroine().CharmList = {1, 0, 2, 1};
    struct Case {
        int id;
        bool held;
    };
    for (const Case& charm :
         {Case{-1, false}, Case{0, true}, Case{1, false}, Case{2, false}, Case{3, true}, Case{4, false}}) {
        EXPECT_EQ(heroine().HasCharm(charm.id), charm.held) << charm.id;
        EXPECT_EQ(PlayerBase::HeldByHeroine(charm.id), charm.held) << charm.id;
        EXPECT_EQ(gun_terms::Charm(charm.id), charm.held) << charm.id;
    }

    // The two static lookups go through PlayerBase::Instance, which is empty once she is gone. Ids
    // 0 and 3 were held a moment ago, so a false answer here comes from her absence.
    engine::Destroy(&heroine().gameObject());
    runtime->Step();
    ASSERT_FALSE(PlayerBase::Instance);
    EXPECT_FALSE(PlayerBase::HeldByHeroine(0));
    EXPECT_FALSE(gun_terms::Charm(3));
}

TEST_F(PlayerBaseTest, CharmStatusResetClearsTheRoomCountersOnly) {
    PlayerBase& she = heroine();
    she.LastMoveDistancce = 2.5f;
    she.ChainAttack_Count = {1, 2, 3};
    she.MoveAfterShotCount = 4;
    she.MoveCount_AttackReset = 5;
    she.isZorizaNear = true;
    InGameDataManager& run = record();
    // All eleven counters start at 1, so the checks can tell the seven that are cleared from the
    // four that must keep their value.
    for (int* counter : {&run.Charm11_Count, &run.Charm18_Count, &run.Charm19_Count, &run.Charm21_Count,
                         &run.Charm28_Count, &run.Charm29_Count, &run.Charm30_Count, &run.Charm33_Count,
                         &run.Charm61_Count, &run.Charm90_Count, &run.Charm143_Count}) {
        *counter = 1;
    }

    she.CharmStatusReset();

    EXPECT_EQ(she.LastMoveDistancce, 0.0f);
    EXPECT_EQ(she.ChainAttack_Count, (std::array<int, 3>{}));
    EXPECT_EQ(she.MoveAfterShotCount, 0);
    EXPECT_EQ(she.MoveCount_AttackReset, 0);
    EXPECT_FALSE(she.isZorizaNear);
    EXPECT_EQ((std::vector<int>{run.Charm21_Count, run.Charm28_Count, run.Charm29_Count, run.Charm30_Count,
                                run.Charm33_Count, run.Charm90_Count, run.Charm143_Count}),
              std::vector<int>(7, 0));
    EXPECT_EQ((std::vector<int>{run.Charm11_Count, run.Charm18_Count, run.Charm19_Count, run.Charm61_Count}),
              std::vector<int>(4, 1))
        << "counters of the whole run stay";
}

TEST_F(PlayerBaseTest, AnimResetReleasesTheTouchClearsTheAimAndPlaysIdle) {
    PlayerBase& she = heroine();
    auto* touch = engine::GameObject::Create("TouchInputManager")->AddComponent<TouchInputManager>();
    // The touch is marked as held and the animator is put in another state, so the reset has to
    // reach beyond her own fields to pass.
    touch->isTouch = true;
    she.isAimRadOpen = she.isAttackMode = she.isAiming = true;
    she.PlayerAnim->Play("Teleport");

    she.AnimReset();

    EXPECT_FALSE(touch->isTouch);
    EXPECT_FALSE(she.isAimRadOpen);
    EXPECT_FALSE(she.isAttackMode);
    EXPECT_FALSE(she.isAiming);
    EXPECT_EQ(she.PlayerAnim->currentStateName(), "Idle");
}

}  // namespace
}  // namespace game

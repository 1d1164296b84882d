// Room objects as the heroine meets them: what each kind does to the gate when it is made, the gate
// that refuses until a use opens it, the objects that serve once or while they have uses, the heroine's
// tap on the object she stands on, the end-of-use burst and the idle sparkles of a running game.
#include "game/core/AccessObject.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameSetting.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/MapWindow.h"
#include "game/run/map/ShopWindow.h"
#include "game/ui/hub/TutorialWindow.h"
#include "game/ui/hub/WeaponWindow.h"
#include "tests/game/core/AccessObjectFixture.h"

namespace game {
namespace {

using Type = AccessObject::AccessType;

// Compares x and y only: the conversion to Vector2 drops z, so a spark drawn at another depth than
// its object still counts as being on it.
float PlaneDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Distance(engine::Vector2(a), engine::Vector2(b));
}

class AccessObjectTest : public AccessObjectFixture {};

// Builds one object per row, reads its type, layer, tag and effect on the lock, then removes it
// before the next row. The gate comes last, when the loop has left the lock false, so a gate that
// set it would show.
TEST_F(AccessObjectTest, EachMapObjectIsAnAccessObjectAndLocksTheGateUnlessItIsAGateOrTrashBox) {
    struct Case {
        int entry;
        Type type;
        bool locks;
    };
    // Entry 15 is a second catalogue entry that must come out as a ZorizaChip, like kChipBox. The
    // trash box is the one row here that leaves the lock alone.
    const Case cases[] = {{kCharmBox, Type::SelkaCharm, true},
                          {kShop, Type::Shop, true},
                          {kWorkBench, Type::WorkBench, true},
                          {kSoulPod, Type::SoulPod, true},
                          {kGunBox, Type::GunBox, true},
                          {kChipBox, Type::ZorizaChip, true},
                          {kMedicalStand, Type::MedicalStand, true},
                          {kTrashBox, Type::TrashBox, false},
                          {15, Type::ZorizaChip, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The lock is a static shared by every object. Starting from false means that a true after
        // Place was set by the object just made.
        AccessObject::isGateLock = false;
        AccessObject& object = Place(c.entry, {0.0f, 0.0f});
        EXPECT_EQ(object.accesstype, c.type);
        EXPECT_EQ(object.gameObject().layer(), engine::LayerMask::NameToLayer("AccessObject"));
        EXPECT_TRUE(object.gameObject().CompareTag("AccessObject"));
        EXPECT_EQ(AccessObject::isGateLock, c.locks);
        EXPECT_TRUE(object.isAccessEnabled);
        engine::Destroy(&object.gameObject());
        // The frame after Destroy lets the removal take effect before the lock is read. For the
        // trash box, which never locked, the check holds trivially.
        Frames(1);
        EXPECT_FALSE(AccessObject::isGateLock) << "its room gone, the next room starts unlocked";
    }
    AccessObject& gate = PlaceGate({0.0f, 0.0f});
    EXPECT_EQ(gate.accesstype, Type::Gate);
    EXPECT_FALSE(AccessObject::isGateLock);
    ASSERT_EQ(gate.StorageList.size(), 2u) << "its two waypoints, by name";
}

TEST_F(AccessObjectTest, TheChipSelectorQueuesItsTutorialAndIsUsableFromItsFirstFrame) {
    // Flag 13 at 0 marks the page as not yet seen, so the selector has something to queue. The gun
    // box test sets its own flag to 1 for the opposite reason.
    UnlockManager::Required().TutorialFragList[13] = 0;
    auto* selector = engine::GameObject::Create("ChipSelector")->AddComponent<AccessObject>();
    // This object is built by hand, not from the catalogue, so its type has to be assigned before
    // the first frame, in which the component starts and acts on it.
    selector->accesstype = Type::ChipSelector;
    Frames(1);
    EXPECT_FALSE(AccessObject::isGateLock);
    EXPECT_TRUE(selector->isAccessEnabled);
    ASSERT_TRUE(hub().tutorialwindow) << "the hub shows a queued page in the frame it is queued";
    EXPECT_EQ(hub().tutorialwindow->NowTutorialID, 13);
}

TEST_F(AccessObjectTest, TheWorkbenchCountsItsUpgradesAndTheSoulPodShowsItsEventsCharacter) {
    // The level has to be in place before the bench is made, because the count is read straight
    // after Place: level 2 gives 3 uses.
    SkillTreeStatus::Required().CommonSkillTree[3] = 2;
    EXPECT_EQ(Place(kWorkBench, {1.5f, -2.0f}).UseCount, 3);

    AccessObject& pod = Place(kSoulPod, {-1.5f, -2.0f});
    // The event drawn is not fixed, so only its lower bound is tested. The value is kept to be
    // compared after the tap, where a second draw on use could show.
    const int event = pod.EventID[0];
    EXPECT_GE(event, 2) << "an event of the soul-pod table";
    // Every placeholder event row shows character 0.
    EXPECT_EQ(pod.AddObject[0]->GetComponent<engine::SpriteRenderer>()->sprite,
              "Sprite/Character/SoulPod/SoulPodCharacter0");
    StandOn(pod);
    Tap();
    EXPECT_FALSE(pod.isAccessEnabled);
    EXPECT_TRUE(pod.anim->GetBool("isUseEnd"));
    EXPECT_FALSE(AccessObject::isGateLock);
    EXPECT_EQ(pod.EventID[0], event) << "the event is chosen once, when the pod is made";
}

TEST_F(AccessObjectTest, TheFirstRoomsFreeCharmBoxMarkedRightAfterItIsMadeLeavesTheGateOpen) {
    for (bool isFree : {false, true}) {
        SCOPED_TRACE(isFree);
        // Reset in each pass, because the ordinary box of the first pass locks the gate and the
        // second pass must not inherit that.
        AccessObject::isGateLock = false;
        const engine::Template& box = ItemResourceStorage::Required().ObjList_MapObj[kCharmBox];
        engine::GameObject* object = engine::Instantiate(box, {0.0f, 0.0f, 0.0f}, 0.0f, &MapObjRoot());
        if (isFree) {
            // The mark goes on between Instantiate and Started. The lock and the item list are
            // settled only when the object starts, so a mark set at this point still decides both:
            // no lock, and 161 as the sole item.
            object->GetComponent<AccessObject>()->forcesettingitem = AccessObject::ForceSettingItem::Zezodi;
        }
        AccessObject& charmBox = Started(*object);
        EXPECT_EQ(AccessObject::isGateLock, !isFree);
        if (isFree) {
            EXPECT_EQ(charmBox.ItemID_List, std::vector<int>{161});
        }
        engine::Destroy(object);
        Frames(1);
    }
}

TEST_F(AccessObjectTest, TheGateRefusesUntilTheShopHasBeenOpenedAndThenTakesTheHeroineToTheMap) {
    GameSetting::Required().PrologueFrag = 999;
    // Placing the shop is what locks the gate. Without it the first tap on the gate would not be
    // refused.
    AccessObject& shop = Place(kShop, {-1.5f, -2.0f});
    AccessObject& gate = PlaceGate({3.6f, -2.0f});
    StandOn(gate);
    Tap();
    ASSERT_TRUE(PopUpShown());
    EXPECT_EQ(PopUpLine(0), Text(516));
    EXPECT_EQ(popup()->IconImage[0]->sprite, ItemResourceStorage::Required().ItemIcons[12]);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the refusal pauses";
    EXPECT_FALSE(heroine().isEvent);
    // The refusal has stopped time, so it must be closed and the time scale back at 1 before the
    // later steps, which need running frames for the gate to open.
    ClosePopUp();
    ASSERT_EQ(engine::Time::timeScale(), 1.0f);

    StandOn(shop);
    Tap();
    // The lock goes as soon as the shop opens; nothing has been bought at this point.
    EXPECT_FALSE(AccessObject::isGateLock);
    EXPECT_FALSE(shop.isAccessEnabled);
    ASSERT_TRUE(hub().shopwindow);
    // Closes the shop window so that it is out of the way when the heroine taps the gate.
    hub().shopwindow->WindowClose();

    StandOn(gate);
    Tap();
    EXPECT_TRUE(heroine().isEvent);
    EXPECT_TRUE(gate.anim->GetBool("isOpen"));
    // Opening takes time: right after the tap the heroine is held in the event and the gate is
    // open. 180 frames are enough for both flags to fall back and for the map window to appear.
    Frames(180);
    EXPECT_FALSE(heroine().isEvent);
    EXPECT_FALSE(gate.anim->GetBool("isOpen"));
    ASSERT_TRUE(hub().mapwindow);
    EXPECT_TRUE(hub().mapwindow->gameObject().activeSelf());
}

TEST_F(AccessObjectTest, TheTrashBoxServesAgainOnlyWhileItHasUsesLeft) {
    for (int usesLeft : {1, 0}) {
        SCOPED_TRACE(usesLeft);
        AccessObject& trashBox = Place(kTrashBox, {-1.5f, -2.0f});
        StandOn(trashBox);
        // What its scrap window does as it closes, and, once its item is taken, to its uses.
        trashBox.isAccessEnabled = false;
        trashBox.UseCount = usesLeft;
        // Stepping back on is what decides whether the box can be used again. With 1 use left the
        // flag cleared by hand returns to true; with 0 it stays false and the heroine finds
        // nothing to use.
        StepOff();
        StandOn(trashBox);
        EXPECT_EQ(trashBox.isAccessEnabled, usesLeft > 0);
        EXPECT_EQ(heroine().AccessObjectCheck(), usesLeft > 0);
        engine::Destroy(&trashBox.gameObject());
        Frames(1);
    }
}

TEST_F(AccessObjectTest, TheMedicalStandHealsFiftyOrSeventyFiveWithCharm45AndServesOnce) {
    struct Case {
        std::vector<int> charms;
        int heal;
    };
    // The two rows differ only in the charm carried: none heals 50, charm 45 heals 75.
    for (const Case& c : {Case{{}, 50}, Case{{45}, 75}}) {
        SCOPED_TRACE(c.heal);
        InGameDataManager& run = InGameDataManager::Required();
        run.ItemMods = c.charms;
        // Room for three shields, so that the stand's one shield is what is counted, not the cap.
        run.AddLv_MaxShieldCount = 3;
        run.ShieldCount = 1;
        // ItemMods was written directly, so the heroine has to reload her charms before the tap
        // for charm 45 to count.
        heroine().CharmListReload();
        // A low starting life leaves room for the whole heal: 10 becomes 60 or 85, and neither is
        // cut off by the maximum.
        run.Life = 10;
        AccessObject& stand = Place(kMedicalStand, {-1.5f, -2.0f});
        StandOn(stand);
        Tap();
        EXPECT_EQ(run.Life, 10 + c.heal);
        EXPECT_EQ(run.ShieldCount, 2);
        ASSERT_TRUE(PopUpShown());
        EXPECT_EQ(PopUpLine(0), std::to_string(c.heal) + Text(124));
        EXPECT_EQ(PopUpLine(1), Text(103) + " x 1 " + Text(29));
        EXPECT_EQ(popup()->IconImage[0]->sprite, ItemResourceStorage::Required().ItemIcons[0]);
        EXPECT_EQ(popup()->IconImage[1]->sprite, ItemResourceStorage::Required().ItemIcons[10]);
        EXPECT_TRUE(stand.anim->GetBool("isUseEnd"));
        ClosePopUp();

        // Unlike the trash box with a use left, the stand must stay spent after she leaves and
        // returns. A second heal would show as life above 60 or 85, or as a new pop-up.
        StepOff();
        StandOn(stand);
        Tap();
        EXPECT_FALSE(stand.isAccessEnabled) << "stepping off and on does not re-enable it";
        EXPECT_EQ(run.Life, 10 + c.heal);
        EXPECT_FALSE(PopUpShown());
        engine::Destroy(&stand.gameObject());
        Frames(1);
    }
}

TEST_F(AccessObjectTest, StandingOnTheGunBoxLabelsItAndATapOpensTheSwapWindow) {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    // Both holders get a gun, red entry 1 and blue entry 2, so the swap window opens on a heroine
    // who is fully armed.
    heroine().GunsStatus[0] = engine::Instantiate(catalogue.ObjList_RedGun[1], heroine().GunHolder[0].get())
                                  ->GetComponent<GunsStatus>();
    heroine().GunsStatus[1] = engine::Instantiate(catalogue.ObjList_BlueGun[2], heroine().GunHolder[1].get())
                                  ->GetComponent<GunsStatus>();
    // Marks the swap tutorial as already seen, so that its page does not come up along with the
    // window under test.
    UnlockManager::Required().TutorialFragList[WeaponWindow::kSwapTutorial] = 1;
    AccessObject& box = Place(kGunBox, {-1.5f, -2.0f});
    ASSERT_TRUE(AccessObject::isGateLock);
    EXPECT_FALSE(box.canvas->gameObject().activeSelf());
    StandOn(box);
    EXPECT_TRUE(box.canvas->gameObject().activeSelf());
    // The box picks its own gun, so the expected name is looked up from the box's Element and
    // ItemID instead of being written out.
    EXPECT_EQ(box.PopUpText->text(), ExcelSheetManager::Required().GetGunName(box.Element, box.ItemID, 0, 0));
    EXPECT_TRUE(box.anim->GetBool("isOpen"));

    Tap();
    WeaponWindow* window = hub().weaponwindow.get();
    ASSERT_TRUE(window && window->isOpen);
    // The window keeps hold of the box it was opened from, which is the object a swap has to
    // change.
    EXPECT_EQ(window->ChangeTargetAccessObj.get(), &box);
    EXPECT_EQ(window->windowtype, WeaponWindow::WindowType::WeaponChange);
    // Opening the window is enough to use up the box's access, hide its label and unlock the gate,
    // although no gun has been swapped yet.
    EXPECT_FALSE(box.isAccessEnabled);
    EXPECT_FALSE(box.canvas->gameObject().activeSelf());
    EXPECT_FALSE(AccessObject::isGateLock);
}

TEST_F(AccessObjectTest, ATapOverTheInterfaceOrWithoutControlLeavesTheObjectAlone) {
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    screen->AddComponent<engine::Canvas>();
    engine::GameObject* button = engine::GameObject::Create("Button", screen);
    button->SetTag("Button");
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    engine::RectTransform& rect = engine::RectTransform::Of(*button);
    // With both anchors at the corner (0, 0), the anchored position is measured from that corner,
    // which puts the button under the tap at (100, 100).
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetAnchoredPosition({100.0f, 100.0f});
    AccessObject& shop = Place(kShop, {-1.5f, -2.0f});
    StandOn(shop);

    // The touch input leaves the finger to a selected button, as a press on it selects it.
    engine::EventSystem::current()->SetSelectedGameObject(button);
    Tap({100.0f, 100.0f});
    EXPECT_TRUE(shop.isAccessEnabled) << "over a button";
    // The selection is cleared first, so that in the next tap only the missing player control can
    // be what stops it.
    engine::EventSystem::current()->SetSelectedGameObject(nullptr);
    MainManager::Required().isPlayerControllEnabled = false;
    Tap();
    EXPECT_TRUE(shop.isAccessEnabled) << "without player control";
    MainManager::Required().isPlayerControllEnabled = true;
    // The counter-check: the same tap now works, so the two refusals came from the button and the
    // control flag and not from a shop that could not be used.
    Tap();
    EXPECT_FALSE(shop.isAccessEnabled);
}

TEST_F(AccessObjectTest, ABoxBurstsAndEndsOnlyOnceItsLastUseIsTaken) {
    for (int usesLeft : {1, 0}) {
        SCOPED_TRACE(usesLeft);
        AccessObject& box = Place(kCharmBox, {-1.5f, -2.0f});
        engine::ParticleSystem& sparks = *effects->SimpleParticles[0];
        // Empties the shared particle system, so that the count afterwards is the burst of this
        // pass alone.
        sparks.Clear();
        // UseCount is what remains after a use. UseEndCheck is called directly: at 1 the box stays
        // usable with no sparks, at 0 it ends with a burst of 30.
        box.UseCount = usesLeft;
        box.UseEndCheck();
        const bool ended = usesLeft == 0;
        EXPECT_EQ(sparks.particleCount(), ended ? 30 : 0);
        EXPECT_EQ(box.anim->GetBool("isUseEnd"), ended);
        EXPECT_EQ(box.isAccessEnabled, !ended);
        if (ended) {
            EXPECT_EQ(sparks.particles()[0].color, engine::Color(1, 0.4f, 1, 1)) << "magenta, a charm box";
            // The burst is centred on the box's first StorageList entry, not on the box itself.
            // Sparks may lie up to 0.43 from it, plus a small allowance for float rounding.
            EXPECT_LE(
                PlaneDistance(sparks.particles()[0].position, box.StorageList[0]->transform().position()),
                0.43f + 1e-5f);
        }
        engine::Destroy(&box.gameObject());
        Frames(1);
    }
}

TEST_F(AccessObjectTest, UnlockingBurstsAtTheLastGateAndOnlyWhenTheGateWasLocked) {
    PlaceGate({-3.6f, -2.0f});
    // The gates stand 7.2 apart, far more than the burst's radius of 0.43, so a spark near this
    // one cannot belong to the first.
    AccessObject& lastGate = PlaceGate({3.6f, -2.0f});
    AccessObject& shop = Place(kShop, {-1.5f, -2.0f});
    engine::ParticleSystem& sparks = *effects->SimpleParticles[0];
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        sparks.Clear();
        // Sets the lock by hand, overriding what placing the shop did, so that the second pass
        // calls GateUnLock on a gate that is already open and expects no sparks.
        AccessObject::isGateLock = locked;
        shop.GateUnLock();
        EXPECT_FALSE(AccessObject::isGateLock);
        ASSERT_EQ(sparks.particleCount(), locked ? 30 : 0);
        if (locked) {
            EXPECT_LE(PlaneDistance(sparks.particles()[0].position, lastGate.transform().position()),
                      0.43f + 1e-5f);
        }
    }
}

// The shortest frames that reach the sparkle interval of 0.1 s, and one just short of it.
TEST_F(AccessObjectTest, IdleSparklesOnlyAtTimeScaleExactlyOne) {
    struct Case {
        float timeScale;
        double frameSeconds;
        int sparkles;
    };
    // The third row reaches 0.5 x 0.2 = 0.1 s of scaled time and the last 1.5 x 0.1 = 0.15 s, yet
    // neither sparkles: the scale itself has to be 1, and enough elapsed time is not sufficient.
    const Case cases[] = {{1.0f, 0.1, 1}, {1.0f, 0.09, 0}, {0.5f, 0.2, 0}, {0.0f, 0.1, 0}, {1.5f, 0.1, 0}};
    AccessObject& gate = PlaceGate({0.0f, 0.0f});
    // Idle sparkles come from the second particle system; the bursts of the tests above use the
    // first.
    engine::ParticleSystem& sparkles = *effects->SimpleParticles[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.timeScale << " x " << c.frameSeconds);
        engine::Time::SetTimeScale(c.timeScale);
        // Without this reset the 0.09 s gathered in the second row would carry over into the next
        // ones.
        gate.EffectTimeCount = 0.0f;
        sparkles.Clear();
        runtime->Step(c.frameSeconds);
        ASSERT_EQ(sparkles.particleCount(), c.sparkles);
        if (c.sparkles > 0) {
            EXPECT_EQ(sparkles.particles()[0].color, engine::Color(1, 0.1f, 0.1f, 1)) << "a gate's red";
            // The counter starts again from zero once it has sparkled, so the next interval is a
            // full one.
            EXPECT_EQ(gate.EffectTimeCount, 0.0f);
        }
    }
}

}  // namespace
}  // namespace game

// The room holder: its scene parents, the cleared-room check and the room result of the prologue.
#include "game/core/MapManager.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/flow/FirstLoader.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "game/ui/battle/CutInUI.h"
#include "game/ui/hub/MainUI_Root.h"
#include "tests/game/core/RecordsFixture.h"
#include "tests/game/flow/ScreenObjects.h"

namespace game {
namespace {

// The tests wait by counting steps, and this is the number of steps they take for one second:
// three seconds are 180 calls of runtime->Step().
constexpr int kFramesPerSecond = 60;

// Each test picks its own depth of setup: Boot gives the services alone, for tests that must place
// things before the holder starts, and BootWithHolder adds a started holder. The steps are driven
// by hand, so a test knows exactly which frame it looks at.
class MapManagerTest : public RecordsFixture {
protected:
    // A test may have called Shutdown already; resetting an emptied optional again does nothing.
    ~MapManagerTest() override { Shutdown(); }

    // The boot's services, with the engine's audio so that sounds have their clips, and without its
    // loader, which would replace this scene by the first real one.
    void Boot() {
        // The order matters: the services are built on the runtime, and the scenes must be
        // registered before one can be activated by name.
        runtime.emplace();
        services.emplace(*runtime);
        RegisterGameScenes(runtime->scenes());
        ASSERT_TRUE(runtime->scenes().ActivateNow(kBootScene));
        runtime->Step();
        RemoveBootLoader();
    }
    // Undoes Boot in reverse, the services before the runtime they were built on. The holder and
    // every other raw pointer into the scene are stale afterwards, until the next boot sets them
    // anew.
    void Shutdown() {
        services.reset();
        runtime.reset();
    }
    // The boot's services, then the room holder as the run scene creates it, started.
    void BootWithHolder() {
        Boot();
        // CreateInScene returns a holder with its parents in place but not yet started; the step
        // after it lets it start and register itself.
        holder = MapManager::CreateInScene();
        runtime->Step();
    }
    // A bare object is enough for an enemy here, because the clear goes by whether EnemyObjRoot
    // has children.
    engine::GameObject* AddEnemy() { return engine::GameObject::Create("Enemy", holder->EnemyObjRoot.get()); }
    int EnemyCount() const { return holder->EnemyObjRoot->transform().childCount(); }
    // Steps until the clear event logs or `frames` have run; the frames it took, or 0 when it did not.
    int StepsUntilCleared(engine::LogCapture& log, int frames) {
        // Counting starts at 1, which leaves 0 free to mean that no clear was logged.
        for (int frame = 1; frame <= frames; ++frame) {
            runtime->Step();
            // The capture keeps earlier texts, so once a clear is in it this would answer 1 at the
            // next call. Tests that expect a further clear compare ClearCount instead.
            if (log.Contains("AllEnemyDestroy")) {
                return frame;
            }
        }
        return 0;
    }
    static int ClearCount(const engine::LogCapture& log) {
        int count = 0;
        for (const std::string& text : log.Texts()) {
            count += text == "AllEnemyDestroy" ? 1 : 0;
        }
        return count;
    }

    std::optional<engine::EngineServices> services;
    // Not owned: the object belongs to the scene and goes with it.
    MapManager* holder = nullptr;
};

TEST_F(MapManagerTest, TheSceneHolderHasItsParentsWiredAndRegisters) {
    BootWithHolder();
    ASSERT_EQ(MapManager::Instance.get(), holder);
    const engine::Transform& root = holder->transform();
    // The table points at the holder's own fields, so that the loop checks the references the
    // holder really uses.
    const std::pair<const engine::Ref<engine::GameObject>*, const char*> parents[] = {
        {&holder->MapRoot, "MapRoot"},
        {&holder->MapObjRoot, "MapObjRoot"},
        {&holder->EnemyObjRoot, "EnemyObjRoot"},
        {&holder->SmokeObj, "SmokeObj"},
    };
    for (const auto& [parent, name] : parents) {
        ASSERT_TRUE(*parent) << name;
        // Compares addresses: the child found by name must be the very object the field refers to,
        // not just one of the same name.
        EXPECT_EQ(root.Find(name), &(*parent)->transform()) << name;
    }
    EXPECT_FALSE(holder->InstantMap) << "no room in the scene, so none is known";
    EXPECT_FALSE(holder->isEnemyDestroyWait);
    // The value before any gate is passed; EnterGateOption overwrites it with the gate's element.
    EXPECT_EQ(holder->LastGateElementID, 5);
}

TEST_F(MapManagerTest, ASecondHolderRemovesItselfAndLeavesTheFirstRegistered) {
    BootWithHolder();
    MapManager* second = MapManager::CreateInScene();
    // Taken before the step, since the raw pointer is stale once the copy has destroyed itself,
    // while the reference then reads as empty.
    engine::Ref<engine::GameObject> secondObject = &second->gameObject();
    runtime->Step();
    EXPECT_EQ(MapManager::Instance.get(), holder);
    EXPECT_FALSE(secondObject) << "the copy destroyed its own object";
}

TEST_F(MapManagerTest, AHolderCreatedAfterTheRegisteredOneIsGoneRegistersItself) {
    BootWithHolder();
    engine::Destroy(&holder->gameObject());
    // Destruction lands at the end of the frame, so this step has to run before the next holder is
    // made.
    runtime->Step();
    MapManager* next = MapManager::CreateInScene();
    runtime->Step();
    EXPECT_EQ(MapManager::Instance.get(), next);
}

TEST_F(MapManagerTest, ARoomTheSceneHoldsIsTheLastChildOfMapRootAtStart) {
    Boot();
    // The holder looks for a room when it starts, so both rooms are put under MapRoot before the
    // first step; BootWithHolder would be too late for that.
    holder = MapManager::CreateInScene();
    engine::GameObject::Create("Map_A", holder->MapRoot.get());
    engine::GameObject* last = engine::GameObject::Create("Map_B", holder->MapRoot.get());
    runtime->Step();
    EXPECT_EQ(holder->InstantMap.get(), last);
}

TEST_F(MapManagerTest, ArmingWithAnEmptyEnemyParentClearsAtTheNextStep) {
    BootWithHolder();
    InGameDataManager& run = InGameDataManager::Required();
    // Both counters start above zero so that their reset by the clear shows.
    run.Charm18_Count = 1;
    run.Charm19_Count = 1;
    engine::LogCapture log;
    holder->isEnemyDestroyWait = true;
    EXPECT_EQ(StepsUntilCleared(log, 1), 1);
    EXPECT_FALSE(holder->isEnemyDestroyWait) << "disarmed in the frame it fired";
    EXPECT_EQ(run.Charm18_Count, 0);
    EXPECT_EQ(run.Charm19_Count, 0);
    EXPECT_FALSE(MainManager::Required().isPlayerControllEnabled) << "the result takes control away";
}

TEST_F(MapManagerTest, TheClearPlaysItsSoundAndShowsTheClearedTextWithAFlash) {
    BootWithHolder();
    ASSERT_TRUE(SoundPool::Instance && MainUI_Root::Instance && ScreenEffectManager::Instance);
    holder->isEnemyDestroyWait = true;
    runtime->Step();

    // The voice is recognised by its clip, so the expected clip is fetched from the same pool by
    // its ID.
    const std::shared_ptr<const engine::AudioClip> clearSound = SoundPool::Instance->ClipOfID(13);
    ASSERT_TRUE(clearSound);
    int clearVoices = 0;
    SoundPool::Instance->ForEachVoice([&](const SoundObject& voice) {
        const engine::AudioSource* source = voice.Audio.get();
        // The pool can also hold voices that are not playing; inactive ones are passed over, and a
        // count of exactly one rules out a doubled sound.
        if (voice.gameObject().activeSelf() && source && source->clip() == clearSound) {
            ++clearVoices;
            EXPECT_FLOAT_EQ(source->pitch(), 1.2f);
            EXPECT_FLOAT_EQ(source->volume(), 1.0f);
        }
    });
    EXPECT_EQ(clearVoices, 1);

    CutInUI* cutin = MainUI_Root::Instance->cutinui_p();
    ASSERT_TRUE(cutin);
    EXPECT_TRUE(cutin->gameObject().activeSelf());
    // The expected text comes from the language table, so rewording the entry does not break the
    // test.
    EXPECT_EQ(cutin->NextText, ExcelSheetManager::Required().LanguageTextSearch(125, false));
    EXPECT_TRUE(ScreenEffectManager::Instance->FlashImage->enabled()) << "the cut-in flashes";
}

TEST_F(MapManagerTest, AnUnarmedRoomStartsNoResultWhenItsEnemiesAreGone) {
    BootWithHolder();
    // The enemy is gone after the first of the five steps, so the later ones run with an empty
    // parent and would log a clear if arming were not needed.
    engine::Destroy(AddEnemy());
    engine::LogCapture log;
    EXPECT_EQ(StepsUntilCleared(log, 5), 0);
}

// Destruction lands at the end of a frame, so an enemy destroyed in a frame still counts in that
// frame's check; the clear comes on the first frame that finds the parent empty, and only once.
TEST_F(MapManagerTest, TheClearFiresOnceOnTheFirstFrameTheEnemyParentIsEmpty) {
    BootWithHolder();
    engine::GameObject* first = AddEnemy();
    engine::GameObject* second = AddEnemy();
    holder->isEnemyDestroyWait = true;
    engine::LogCapture log;
    EXPECT_EQ(StepsUntilCleared(log, 3), 0);

    engine::Destroy(first);
    EXPECT_EQ(StepsUntilCleared(log, 3), 0);
    ASSERT_EQ(EnemyCount(), 1);

    engine::Destroy(second);
    EXPECT_EQ(EnemyCount(), 1) << "still a child until its frame ends";
    EXPECT_EQ(StepsUntilCleared(log, 2), 2) << "its frame still counted it; the next one finds none";
    // Runs on for 180 frames with the parent still empty, to show that the clear disarmed the
    // check.
    for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
        runtime->Step();
    }
    EXPECT_EQ(ClearCount(log), 1);

    // Nothing is added before the second arming: an empty parent is enough to fire again.
    holder->isEnemyDestroyWait = true;
    runtime->Step();
    EXPECT_EQ(ClearCount(log), 2) << "each arming yields its own clear";
}

TEST_F(MapManagerTest, EnemyObjAllDestroyEmptiesTheEnemyParentByTheNextFrame) {
    BootWithHolder();
    AddEnemy();
    AddEnemy();
    // A child of another parent, to show that the call empties EnemyObjRoot alone.
    engine::GameObject* outsider = engine::GameObject::Create("NotAnEnemy", holder->MapObjRoot.get());
    holder->EnemyObjAllDestroy();
    runtime->Step();
    EXPECT_EQ(EnemyCount(), 0);
    EXPECT_EQ(holder->MapObjRoot->transform().childCount(), 1);
    EXPECT_FALSE(outsider->isDestroyed());
}

// The prologue's result covers the screen two seconds after the clear and moves on to the next step
// two seconds later; from the last step on (10) nothing is covered.
class MapManagerResultTest : public MapManagerTest {
protected:
    void BootForResult(int prologueFrag) {
        BootWithHolder();
        // The two objects the result works with are added just when the boot has not already
        // brought them.
        if (!ScreenEffectManager::Instance) {
            testing::BuildScreenEffectLayer();
        }
        if (!SceneChanger::Instance) {
            engine::GameObject::Create("SceneChanger")->AddComponent<SceneChanger>();
        }
        FirstLoader::isFirstLoadOut = true;
        GameSetting::Required().PrologueFrag = prologueFrag;
        runtime->Step();
        // Read after the step, by which a newly built layer has started, and read anew at each
        // boot because Shutdown ends the previous one.
        fades = ScreenEffectManager::Instance.get();
    }
    void StepFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            runtime->Step();
        }
    }
    ScreenEffectManager* fades = nullptr;
};

TEST_F(MapManagerResultTest, AClearedPrologueRoomCoversAndStartsTheNextStep) {
    constexpr int kTwoSeconds = 2 * kFramesPerSecond;
    // The two ends of the range that leads on to a next step; 10, the first value beyond it, has
    // its own test below.
    for (int step : {0, 9}) {
        SCOPED_TRACE(step);
        BootForResult(step);
        holder->isEnemyDestroyWait = true;
        runtime->Step();
        // Frames since arming, with the arming step as the first: 1 + 118 = 119, just short of two
        // seconds. The four steps that follow reach 123, past the 120 at which the cover is due.
        StepFrames(kTwoSeconds - 2);
        EXPECT_FALSE(fades->isFade) << "two seconds pass before the cover";
        StepFrames(4);
        EXPECT_TRUE(fades->isFade);
        EXPECT_FLOAT_EQ(fades->FadeSpeed, 1.0f);
        EXPECT_EQ(fades->UsedActiveFadeID, 0);
        // 123 + 116 = 239 frames, one short of four seconds; six more reach 245, when the next
        // step must be running. The margins of a few frames keep the test from hanging on the
        // exact frame.
        StepFrames(kTwoSeconds - 4);
        EXPECT_FALSE(SceneChanger::Required().isSequenceRunning()) << "the step waits two seconds more";
        StepFrames(6);
        EXPECT_TRUE(SceneChanger::Required().isSequenceRunning()) << "the next prologue step runs";
        // The next pass boots from nothing, so no fade or sequence of this one carries over.
        Shutdown();
    }
}

TEST_F(MapManagerResultTest, AfterThePrologueTheClearNeitherCoversNorStartsAStep) {
    BootForResult(10);
    holder->isEnemyDestroyWait = true;
    runtime->Step();
    // 300 frames, well past the 240 or so that the cover and the next step take during the
    // prologue. Control is still taken away, so the result itself does run.
    StepFrames(5 * kFramesPerSecond);
    EXPECT_FALSE(fades->isFade);
    EXPECT_FALSE(SceneChanger::Required().isSequenceRunning());
    EXPECT_FALSE(MainManager::Required().isPlayerControllEnabled);
}

}  // namespace
}  // namespace game

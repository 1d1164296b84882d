// The boss routines of the enemy core: the battle start, the defeat hand-off, the story's destruction
// show and the boss rush's removal, next stage and end, each on its timeline of scaled seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/bosses/Boss_Humanoid_Common.h"
#include "game/core/GameSetting.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/EventManager.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/battle/BattleUI.h"
#include "tests/game/combat/enemies/EnemyFixture.h"
#include "tests/game/flow/SilentSoundClip.h"

namespace game {
namespace {

using BossType = EnemyBase::BossType;
using GameMode = InGameDataManager::GameMode;

// Stage 7's scenes: 97 + event type, and the forced 110 after its second form's last gauge.
constexpr int kSceneStage = 7;
// The scene numbers follow from the stage comment above: 97 + 1 = 98 after the fight and 97 + 2 =
// 99 at the closing. The tests look for these strings in the captured info log.
constexpr const char* kAfterFightScene = "ScenarioID:98";
constexpr const char* kFormEndingScene = "ScenarioID:110";
constexpr const char* kClosingScene = "ScenarioID:99";
constexpr const char* kEraseEffectPath = "EventObj/HumanoidBossElaseEffect";

// Shared ground for the boss tests: the managers a boss routine talks to, a maker for bosses of a
// given type, a clock in seconds, and readers for the HUD, the log and the sound pool. Most tests
// step to just before a due moment, check that nothing has happened yet, then step 0.2 s across
// it, so each step is pinned to a narrow window.
class EnemyBaseBossTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        events = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        hud = BattleUI::CreateInScene();
        holder = MapManager::CreateInScene();
        // Stage 7 must be set before a defeat or removal runs, because the expected scene numbers
        // belong to that stage.
        record().StageID = kSceneStage;
        record().StoryFragID = 0;
        record().BossResumeID = 0;
        runtime->Step();
    }
    // The time scale is global to the process, so it is put back to 1 even when a test stops early
    // at a failed assertion. A scale left at 0 would freeze the timelines of later tests.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // A boss with two extra gauges, its parts laid out as a template does, and its driver when humanoid.
    EnemyBase& MakeBoss(BossType type, bool humanoid = true) {
        // The driver is added inside the callback given to MakeEnemy, and the boss's own reference
        // to it is filled in further down through GetComponent.
        EnemyBase& boss = MakeEnemy([humanoid](EnemyBase& core) {
            if (humanoid) {
                core.gameObject().AddComponent<Boss_Humanoid_Common>();
            }
        });
        boss.isBoss = true;
        boss.enemysize = EnemyBase::EnemySize::Boss;
        boss.bosstype = type;
        // Two extra gauges are what the tests later count as two marks beside the boss gauge.
        boss.ExtraLifeCount = 2;
        boss.isHumanoidBoss = humanoid;
        boss.BossHumanoidCommon = boss.GetComponent<Boss_Humanoid_Common>();
        boss.BattleBGM_Main = "05_Cave_MainLoop";
        // Each new boss becomes the event target, replacing the one from an earlier loop pass. The
        // first test clears this again to see the battle start set it.
        events->EventTargetEnemy = &boss;
        return boss;
    }
    // Turns the record to boss rush and picks what is played. Content 0 is a full rush, while
    // values such as 5 or 10 are single fights. The defeat count is left alone, so tests that
    // depend on it set it themselves.
    void PlayBossRush(int content, int difficulty = 1) {
        record().gamemode = GameMode::BossRush;
        GameSetting::Required().ExtraContents_SelectID = content;
        GameSetting::Required().BR_Difficulty = difficulty;
    }
    // Steps whole frames at 60 per second, so 0.9 s is 54 frames. Rounding matters because a
    // difference such as 14.25 - 14.05 is not exact in binary, and cutting off the fraction could
    // lose a frame.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0)), 1.0 / 60.0); }

    static bool ControlOn() { return MainManager::Required().isPlayerControllEnabled; }
    static void SetControl(bool on) { MainManager::Required().isPlayerControllEnabled = on; }
    bool GaugeShown() const { return hud->BossGage->activeSelf(); }
    int MarksShown() const {
        int shown = 0;
        // Counts by each mark's own active flag, so the result says nothing about whether the
        // gauge around it is shown. GaugeShown answers that separately.
        for (const engine::Ref<engine::GameObject>& mark : hud->BossGageStock) {
            shown += mark->activeSelf() ? 1 : 0;
        }
        return shown;
    }
    // Opened scenes are recognised by their log line, whatever the number, so a scene with an
    // unexpected number also counts. Tests that expect a particular scene search for its full text
    // instead.
    bool AnySceneOpened() const {
        for (const engine::LogLine& line : info.Lines()) {
            if (line.text.starts_with("ScenarioID:")) {
                return true;
            }
        }
        return false;
    }
    static std::string ClipName(const engine::Ref<engine::AudioSource>& source) {
        // A missing source and a source without a clip both give an empty name, so callers can
        // compare names without checking for null first.
        return source && source->clip() ? source->clip()->name() : "";
    }
    // The sound effects playing now, by clip name, with their pitch.
    static std::vector<std::pair<std::string, float>> Playing() {
        std::vector<std::pair<std::string, float>> playing;
        SoundPool::Required().ForEachVoice([&](SoundObject& voice) {
            // Inactive voices and voices without a clip are skipped, which also protects the name
            // lookup below from a null clip.
            if (voice.gameObject().activeSelf() && voice.clip() != nullptr) {
                playing.emplace_back(voice.clip()->name(), voice.Audio->pitch());
            }
        });
        return playing;
    }

    EventManager* events = nullptr;
    BattleUI* hud = nullptr;
    MapManager* holder = nullptr;
    // Captures info lines while the fixture lives. Scene openings, the battle start and the
    // missing erase effect are all observed through it.
    engine::LogCapture info{engine::LogLevel::Info};
};

TEST_F(EnemyBaseBossTest, AStoryBattleStartHoldsControlThroughIntroAndGaugeThenHandsTheFightToTheDriver) {
    EnemyBase& boss = MakeBoss(BossType::None);
    // MakeBoss has already set the target, so it is cleared here. Otherwise the later check would
    // pass even if the battle start never set it.
    events->EventTargetEnemy = nullptr;
    SetControl(true);
    // A value far from zero makes the reset visible at the end of the sequence.
    heroine().BattleStartAfterTime = 50.0f;
    boss.BossBattleStart();
    EXPECT_FALSE(ControlOn());
    EXPECT_EQ(events->EventTargetEnemy.get(), &boss);

    // Three seconds would be enough for the whole 2.8 s sequence if it ran on unscaled time, so a
    // hidden gauge shows that it stood still.
    engine::Time::SetTimeScale(0.0f);
    Seconds(3.0);
    EXPECT_FALSE(GaugeShown()) << "the sequence waits in scaled seconds";
    engine::Time::SetTimeScale(1.0f);

    // The sequence starts counting only now: 1 s of intro, 0.8 s of gauge fill and 1 s more put
    // the start of the fight at 2.8 s.
    Seconds(0.9);
    EXPECT_FALSE(GaugeShown());
    Seconds(0.2);  // 1.1 s: the gauge pops with its two extra-gauge marks and holds the start back
    EXPECT_TRUE(GaugeShown());
    EXPECT_EQ(MarksShown(), 2);
    EXPECT_TRUE(hud->isAnimationWait);

    Seconds(1.6);  // 2.7 s: the fill (0.8 s) is over, the second after it is not
    EXPECT_FALSE(hud->isAnimationWait);
    EXPECT_FALSE(ControlOn());
    EXPECT_FALSE(boss.OnActive);
    EXPECT_FALSE(info.Contains("BattleStart"));

    Seconds(0.2);  // 2.9 s
    EXPECT_TRUE(ControlOn());
    EXPECT_TRUE(boss.OnActive);
    EXPECT_TRUE(hud->isViewUI);
    EXPECT_FLOAT_EQ(hud->canvasgroup->alpha(), 1.0f);
    // Compared with a bound and not with zero, since frames may have passed between the reset and
    // this check.
    EXPECT_LT(heroine().BattleStartAfterTime, 1.0f);
    EXPECT_TRUE(info.Contains("BattleStart"));
}

TEST_F(EnemyBaseBossTest, TheBattleStartSoundPlaysForEveryBossButTheFinalSecondForm) {
    // Gives sound 13 a clip, so that its voice can appear in Playing, which leaves out voices
    // without one.
    GiveSilentSound(13);
    for (BossType type : {BossType::None, BossType::Rire_B}) {
        SCOPED_TRACE(static_cast<int>(type));
        MainManager::Required().Rire_InBattle = true;  // no entrance wait
        EnemyBase& boss = MakeBoss(type);
        boss.BossBattleStart();
        bool heard = false;
        // Stops on the frame the fight begins, so the sound is looked for while it is fresh. The
        // limit of 200 frames is about 3.3 s, beyond the 2.8 s an ordinary start takes, and keeps
        // a stuck sequence from looping forever.
        for (int frame = 0; frame < 200 && !boss.OnActive; ++frame) {
            Seconds(1.0 / 60.0);
        }
        ASSERT_TRUE(boss.OnActive);
        for (const auto& [clip, pitch] : Playing()) {
            // Both the clip and its raised pitch of 1.2 must match, with a small tolerance for the
            // float.
            heard = heard || (clip.starts_with("SE_13") && std::abs(pitch - 1.2f) < 1e-6f);
        }
        EXPECT_EQ(heard, type != BossType::Rire_B);
        // The second case expects silence, so the first boss is removed and a second passes before
        // it. A voice left over from the first case would be taken for the second's.
        engine::Destroy(&boss.gameObject());
        Seconds(1.0);
    }
}

TEST_F(EnemyBaseBossTest, StoryPrideFirstFormBringsItsThemeInOverTheRunningMusicWhereOtherBossesStopIt) {
    struct Case {
        BossType type;
        bool keepsOtherChannel;
        const char* intro;
        const char* loop;
    };
    BGMPool& music = BGMPool::Required();
    for (Case c : {Case{BossType::Pride_A, true, "12_Emergency_Intro", "12_Emergency_MainLoop"},
                   Case{BossType::None, false, "", "05_Cave_MainLoop"}}) {
        SCOPED_TRACE(c.loop);
        // The running music is put on channel 1, while the boss theme is expected on channel 0.
        // That lets the test see separately whether the old music survived and what the new music
        // is.
        music.BGMStart("11_Fanfare_MainLoop", 1, false, 0.0f, "", true, BossType::None);
        Seconds(0.2);
        ASSERT_EQ(ClipName(music.BGMSourceList[1]), "11_Fanfare_MainLoop");
        EnemyBase& boss = MakeBoss(c.type);
        boss.BossBattleStart();
        // 1.3 s lies past the one-second intro wait. The Pride_A case then holds its own intro and
        // loop in place of the BattleBGM_Main set by MakeBoss, while the ordinary boss plays that
        // clip and has no intro.
        Seconds(1.3);
        EXPECT_EQ(ClipName(music.BGMSourceList[1]) == "11_Fanfare_MainLoop", c.keepsOtherChannel);
        EXPECT_EQ(ClipName(music.IntroBGMSourceList[0]), c.intro);
        EXPECT_EQ(ClipName(music.BGMSourceList[0]), c.loop);
        engine::Destroy(&boss.gameObject());
        Seconds(0.1);
    }
}

TEST_F(EnemyBaseBossTest, TheFinalSecondFormWaitsItsEntranceOncePerRunAndPopsNoGauge) {
    struct Case {
        bool entrancePlayed;
        double stillHeld;
        double fightOn;
    };
    // The same form is run with and without the entrance already played. The fight begins between
    // 14.05 s and 14.25 s the first time, and between 0.9 s and 1.1 s once the flag is set.
    for (Case c : {Case{false, 14.05, 14.25}, Case{true, 0.9, 1.1}}) {
        SCOPED_TRACE(c.entrancePlayed);
        MainManager::Required().Rire_InBattle = c.entrancePlayed;
        EnemyBase& boss = MakeBoss(BossType::Rire_B);
        // The HUD is switched on beforehand so that the entrance can be seen to hide it.
        hud->isViewUI = true;
        boss.BossBattleStart();
        Seconds(c.stillHeld);
        EXPECT_FALSE(ControlOn());
        EXPECT_FALSE(boss.OnActive);
        // Only the long case has an entrance to check; in the short one the HUD state is left
        // unchecked.
        if (c.stillHeld > 2.0) {
            EXPECT_FALSE(hud->isViewUI) << "the entrance plays without the HUD";
        }
        Seconds(c.fightOn - c.stillHeld);
        EXPECT_TRUE(ControlOn());
        EXPECT_TRUE(boss.OnActive);
        // In the first case the flag began as false, so this shows that the battle start itself
        // records the entrance as played.
        EXPECT_TRUE(MainManager::Required().Rire_InBattle);
        EXPECT_FALSE(GaugeShown());
        engine::Destroy(&boss.gameObject());
        Seconds(0.1);
    }
}

TEST_F(EnemyBaseBossTest, ABossRushPrideSecondFormFightsAtOnceWithoutTouchingControlOrMusic) {
    PlayBossRush(0);
    BGMPool& music = BGMPool::Required();
    music.BGMStart("11_Fanfare_MainLoop", 0, false, 0.0f, "", true, BossType::None);
    Seconds(0.2);
    // Both values are tried because one alone could not tell control that is left alone from
    // control that is set to that value.
    for (bool control : {true, false}) {
        SCOPED_TRACE(control);
        SetControl(control);
        heroine().BattleStartAfterTime = 50.0f;
        EnemyBase& boss = MakeBoss(BossType::Pride_B);
        boss.BossBattleStart();
        EXPECT_EQ(ControlOn(), control);
        EXPECT_TRUE(boss.OnActive);
        EXPECT_TRUE(GaugeShown());
        EXPECT_EQ(MarksShown(), 2);
        // Exactly zero can be expected here, since no frame has run since the call.
        EXPECT_EQ(heroine().BattleStartAfterTime, 0.0f);
        // Runs past the one-second point at which an ordinary start changes the music, to show
        // that no delayed sequence is still going.
        Seconds(1.5);
        EXPECT_EQ(ControlOn(), control);
        EXPECT_EQ(ClipName(music.BGMSourceList[0]), "11_Fanfare_MainLoop");
        engine::Destroy(&boss.gameObject());
        // The gauge is cleared between passes, so that the second pass has to pop it again to
        // satisfy the check.
        hud->BossGage_Elase();
        Seconds(0.1);
    }
}

TEST_F(EnemyBaseBossTest, ThePrideSecondFormsOwnContentPlaysTheWholeBattleStart) {
    // Content 10 is the single fight against Pride_B. The same boss under content 0 starts at
    // once, so the content and not the form alone decides which start is used.
    PlayBossRush(10);
    SetControl(true);
    EnemyBase& boss = MakeBoss(BossType::Pride_B);
    boss.BossBattleStart();
    EXPECT_FALSE(ControlOn());
    EXPECT_FALSE(boss.OnActive);
    EXPECT_FALSE(GaugeShown());
    Seconds(3.0);
    EXPECT_TRUE(boss.OnActive);
    EXPECT_TRUE(ControlOn());
}

TEST_F(EnemyBaseBossTest, ABossRushEndsAfterItsLengthByDifficultyAndASingleFightAtOnce) {
    struct Case {
        int content;
        int difficulty;
        int destroyed;
        bool ends;
    };
    // A rush of content 0, 1, 2 or 13 ends at 6, 8 or 10 defeats for difficulty 1, 2 or 3: with
    // difficulty 2, seven defeats go on and eight end it. Difficulties 0 and 4 have no length and
    // do not end even at 99. Contents 3, 10 and 12 are single fights and end with no defeat
    // counted.
    const Case cases[] = {
        {0, 1, 5, false}, {0, 1, 6, true},   {1, 2, 7, false},  {1, 2, 8, true},  {2, 3, 9, false},
        {2, 3, 10, true}, {0, 0, 99, false}, {0, 4, 99, false}, {13, 1, 6, true}, {13, 1, 5, false},
        {3, 1, 0, true},  {10, 3, 0, true},  {12, 2, 0, true},
    };
    // One boss serves all the cases, since only the settings and the record change between them.
    EnemyBase& boss = MakeBoss(BossType::None);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "content " << c.content << ", difficulty " << c.difficulty
                                          << ", destroyed " << c.destroyed);
        PlayBossRush(c.content, c.difficulty);
        record().BossDestroyCount = c.destroyed;
        EXPECT_EQ(boss.isBossRushEnd(), c.ends);
    }
}

// One boss form and the log text of the scene its story defeat must open.
struct SceneCase {
    BossType type;
    const char* scene;
};

// Adds the parameter to the existing fixture. WithParamInterface is used because the fixture
// already brings in the test base class, which TestWithParam would inherit a second time.
class EnemyBaseBossSceneTest : public EnemyBaseBossTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(EnemyBaseBossSceneTest, AStoryDefeatClearsTheHudAndOpensTheAfterFightSceneASecondLater) {
    SetControl(true);
    EnemyBase& boss = MakeBoss(GetParam().type);
    // The defeat is called without a battle start, so the gauge and HUD are shown by hand first.
    // Otherwise finding them hidden would prove nothing.
    hud->BossGagePop(2, false, 1.0f);
    hud->isViewUI = true;
    boss.BossLife0();
    EXPECT_FALSE(ControlOn());
    EXPECT_FALSE(GaugeShown());
    EXPECT_FALSE(hud->isViewUI);
    Seconds(0.9);
    EXPECT_FALSE(AnySceneOpened());
    Seconds(0.2);
    EXPECT_TRUE(info.Contains(GetParam().scene));
    std::vector<std::string> preloaded;
    // The victory fanfare's intro and loop must be in the preload list by the time the scene
    // opens. The names are gathered first because the list holds clips, not strings.
    for (const BGMPool::Clip& clip : BGMPool::Required().PreLoadClipList) {
        preloaded.push_back(clip->name());
    }
    EXPECT_NE(std::find(preloaded.begin(), preloaded.end(), "11_Fanfare_Intro"), preloaded.end());
    EXPECT_NE(std::find(preloaded.begin(), preloaded.end(), "11_Fanfare_MainLoop"), preloaded.end());
}

// First forms and ordinary bosses lead to scene 98, while the two second forms lead to 110.
INSTANTIATE_TEST_SUITE_P(ByForm, EnemyBaseBossSceneTest,
                         ::testing::Values(SceneCase{BossType::None, kAfterFightScene},
                                           SceneCase{BossType::Pride_A, kAfterFightScene},
                                           SceneCase{BossType::Rire_A, kAfterFightScene},
                                           SceneCase{BossType::Pride_B, kFormEndingScene},
                                           SceneCase{BossType::Rire_B, kFormEndingScene}));

TEST_F(EnemyBaseBossTest, TheThirdModeEndsTheDefeatWithoutASceneAndKeepsTheBoss) {
    record().gamemode = GameMode::TimeOfSea;
    // The reference turns false once its object is destroyed, which is how this and the later
    // tests tell a removed boss from a kept one.
    engine::Ref<EnemyBase> boss = &MakeBoss(BossType::None);
    boss->BossLife0();
    Seconds(2.0);
    EXPECT_FALSE(AnySceneOpened());
    boss->BossDestroy();
    // Twelve seconds exceeds the eleven of the story removal, so a closing scene or a destroyed
    // boss would have shown by now.
    Seconds(12.0);
    EXPECT_TRUE(boss);
    EXPECT_FALSE(AnySceneOpened());
}

TEST_F(EnemyBaseBossTest, TheStoryRemovalTakesElevenSecondsFromEffectToBodyToBurstToClosingScene) {
    engine::Ref<EnemyBase> boss = &MakeBoss(BossType::None);
    // An empty template is enough: the removal only has to create an object with this name, which
    // the test then finds in the scene.
    boss->DestroyEffect = std::make_shared<const engine::Template>(
        engine::Template{"BossDestroyEffect", [](engine::GameObject&) {}});
    // The sprite root is moved away from the origin, so an effect left at the default position
    // would fail the check.
    Part(*boss, EnemyBase::PartNames::SpriteRoot)->transform().SetPosition({5.0f, 2.0f, 0.0f});
    engine::GameObject* body = Part(*boss, EnemyBase::PartNames::BaseObj);
    boss->BossDestroy();

    Seconds(0.9);
    EXPECT_EQ(engine::GameObject::Find("BossDestroyEffect"), nullptr);
    Seconds(0.2);  // 1.1 s
    engine::GameObject* effect = engine::GameObject::Find("BossDestroyEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(effect->transform().position().y, 2.0f);
    Seconds(4.8);  // 5.9 s
    EXPECT_TRUE(body->activeSelf());
    Seconds(0.2);  // 6.1 s
    EXPECT_FALSE(body->activeSelf());
    // Only the body is hidden at 6 s. The boss object has to stay active, as the rest of the
    // sequence runs until 11 s.
    EXPECT_TRUE(boss->gameObject().activeSelf());
    Seconds(4.8);  // 10.9 s
    EXPECT_FALSE(AnySceneOpened());
    EXPECT_TRUE(boss);
    Seconds(0.2);  // 11.1 s
    EXPECT_TRUE(info.Contains(kClosingScene));
    EXPECT_FALSE(boss);
}

TEST_F(EnemyBaseBossTest, TheStoryRemovalOfABossWhoseBodyIsItsOwnObjectStillReachesTheClosingScene) {
    engine::Ref<EnemyBase> boss = &MakeBoss(BossType::None);
    // Hiding the body now switches off the boss's own object. A sequence that stopped along with
    // that object would never open the closing scene or remove the boss.
    boss->BaseObj = &boss->gameObject();
    boss->BossDestroy();
    Seconds(11.1);
    EXPECT_TRUE(info.Contains(kClosingScene));
    EXPECT_FALSE(boss);
}

TEST_F(EnemyBaseBossTest, ABossRushDefeatCountsTheBossAndChangesAFullRushsFirstFormIntoItsSecond) {
    PlayBossRush(0);
    SetControl(true);
    record().BossDestroyCount = 2;
    engine::Ref<EnemyBase> pride = &MakeBoss(BossType::Pride_A);
    // The gauge is shown beforehand because this handover must leave it up, unlike the story
    // defeat, which clears it.
    hud->BossGagePop(2, false, 1.0f);
    pride->BossLife0();
    EXPECT_EQ(record().BossDestroyCount, 3);
    EXPECT_TRUE(ControlOn()) << "the Pride boss's forms hand over without a pause";
    EXPECT_TRUE(GaugeShown());
    // A single step is enough: the first form is gone and its successor stands under the enemy
    // root, with no one-second wait.
    runtime->Step();
    EXPECT_FALSE(pride);
    bool secondForm = false;
    for (const EnemyBase* enemy : holder->EnemyObjRoot->GetComponentsInChildren<EnemyBase>()) {
        secondForm = secondForm || enemy->bosstype == BossType::Pride_B;
    }
    EXPECT_TRUE(secondForm);

    // The other first form, in the same rush, does pause: control is taken at once, and the boss
    // is removed between 0.9 s and 1.1 s. The count goes on from 3 to 4.
    engine::Ref<EnemyBase> rire = &MakeBoss(BossType::Rire_A);
    rire->BossLife0();
    EXPECT_FALSE(ControlOn());
    Seconds(0.9);
    EXPECT_TRUE(rire);
    Seconds(0.2);
    EXPECT_EQ(record().BossDestroyCount, 4);
    EXPECT_FALSE(rire);
}

TEST_F(EnemyBaseBossTest, ASingleFightAgainstTheFinalFirstFormEndsTheRushAndKeepsTheBoss) {
    // Content 5 is a single fight, so this defeat ends the rush where a full rush would bring on
    // the second form.
    PlayBossRush(5);
    engine::Ref<EnemyBase> rire = &MakeBoss(BossType::Rire_A);
    rire->BossLife0();
    Seconds(6.0);
    EXPECT_EQ(record().BossDestroyCount, 1);
    EXPECT_TRUE(rire);
    EXPECT_TRUE(GameSetting::Required().isResultWaiting);
}

TEST_F(EnemyBaseBossTest, ABossRushRemovalLeadsToTheNextStageUnderAFade) {
    PlayBossRush(0);
    // One defeat is short of the six that difficulty 1 needs, so the removal must lead on to
    // another stage.
    record().BossDestroyCount = 1;
    const int stage = record().BossRushStageID;
    engine::Ref<EnemyBase> boss = &MakeBoss(BossType::None);
    SetControl(true);
    boss->BossDestroy();
    EXPECT_FALSE(ControlOn());
    Seconds(0.2);
    // The missing resource serves as a time marker: its log line appears when the effect falls
    // due, which must be after 0.2 s and by 0.4 s.
    EXPECT_FALSE(
        info.Contains(std::string(kEraseEffectPath) + " is not registered; the boss vanishes without it"));
    Seconds(0.2);  // 0.4 s: the erase effect is due, and its resource is missing
    EXPECT_TRUE(
        info.Contains(std::string(kEraseEffectPath) + " is not registered; the boss vanishes without it"));
    Seconds(0.8);  // 1.2 s
    EXPECT_FALSE(ScreenEffectManager::Required().isFade);
    EXPECT_TRUE(boss);
    Seconds(0.2);  // 1.4 s
    EXPECT_TRUE(ScreenEffectManager::Required().isFade);
    EXPECT_FALSE(boss);
    // This brings the total to 4.6 s, past the fade at about 1.3 s plus the three seconds of the
    // stage clear.
    Seconds(3.2);  // the stage-clear sequence's three seconds
    EXPECT_EQ(record().BossRushStageID, stage + 1);
    EXPECT_FALSE(GameSetting::Required().isResultWaiting);
}

TEST_F(EnemyBaseBossTest, ABossRushRemovalPlacesTheEraseEffectAtTheAimPivotUnderTheRoomObjects) {
    engine::Resources::RegisterTemplate(kEraseEffectPath, {"EraseEffect", [](engine::GameObject&) {}});
    PlayBossRush(0);
    engine::Ref<EnemyBase> boss = &MakeBoss(BossType::None);
    Part(*boss, EnemyBase::PartNames::RadObj)->transform().SetPosition({3.0f, 4.0f, 0.0f});
    boss->BossDestroy();
    Seconds(0.4);
    // The registry is shared between tests, and the one above relies on this path having no
    // template. Clearing it before the assertion matters, as a failed ASSERT leaves the test at
    // once.
    engine::Resources::Register<engine::Template>(kEraseEffectPath, nullptr);
    ASSERT_EQ(holder->MapObjRoot->children().size(), 1u);
    const engine::GameObject& effect = *holder->MapObjRoot->children().front();
    EXPECT_EQ(effect.name(), "EraseEffect");
    EXPECT_FLOAT_EQ(effect.transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(effect.transform().position().y, 4.0f);
}

TEST_F(EnemyBaseBossTest, TheLastBossOfARushEndsItAndOnlyTheFinalSecondFormSkipsTheFadeAndStays) {
    struct Case {
        BossType type;
        // The form that skips the fade is due one second earlier, at 3.3 s and not 4.3 s.
        double endDue;  // seconds from the removal to the rush end's score flags
        bool kept;
    };
    for (Case c : {Case{BossType::None, 4.3, false}, Case{BossType::Rire_B, 3.3, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PlayBossRush(0, 2);
        // Eight defeats are the full length at difficulty 2. The removal does not add to the
        // count, so it is set to the final value here.
        record().BossDestroyCount = 8;
        GameSetting::Required().isResultWaiting = false;
        // The first pass leaves the screen faded and the result flag set, so both are cleared
        // before the next boss. The short wait lets the fade-off take hold.
        ScreenEffectManager::Required().FadeOff(100.0f);
        Seconds(0.2);
        const int stage = record().BossRushStageID;
        engine::Ref<EnemyBase> boss = &MakeBoss(c.type);
        boss->BossDestroy();
        Seconds(1.5);
        EXPECT_EQ(ScreenEffectManager::Required().isFade, !c.kept);
        // Together with the 1.5 s above, this stops 0.1 s before the due time: for 4.3 s it steps
        // 2.7 s and reaches 4.2 s. The next 0.2 s crosses it.
        Seconds(c.endDue - 1.6);
        EXPECT_FALSE(GameSetting::Required().isResultWaiting);
        Seconds(0.2);
        EXPECT_TRUE(GameSetting::Required().isResultWaiting);
        EXPECT_EQ(record().BossRushStageID, stage);
        EXPECT_EQ(static_cast<bool>(boss), c.kept);
        // The kept boss has to be removed by hand, while the other one is already gone and must
        // not be dereferenced.
        if (boss) {
            engine::Destroy(&boss->gameObject());
        }
        Seconds(2.0);
    }
}

}  // namespace
}  // namespace game

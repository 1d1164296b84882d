// The music player on the headless mixer: the intro-to-loop join on the exact sample, fades by rate in
// unscaled time, counters that stand still with time, tracks that are not restarted, stale starts
// dropped and preloads made once.
#include "game/flow/BGMPool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestKit.h"
#include "tests/support/ScopedTempFolder.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::testing::RampClip;
using BossType = EnemyBase::BossType;

constexpr int kFrameSamples = 800;  // 1/60 s at 48 kHz

// Builds the player by hand as the scene would: a root with one holder for intros and one for
// loops, each with two channels. Tests call the player, advance time with Run() and then compare
// source positions or the mixed samples themselves.
class BGMPoolTest : public ::testing::Test {
protected:
    BGMPoolTest() {
        // The player preloads the title loop by itself, so every test has to offer it. Sample n of
        // a RampClip has the value 1 + n, or its negative when -1 is passed, so an output value
        // tells both the clip and the position in it.
        Register(RampClip(std::string(BGMPool::kTitleLoopName), 4800));
        engine::GameObject* root = engine::GameObject::Create("BGMPool");
        for (const std::string_view holder : {BGMPool::kIntroSourcesObject, BGMPool::kMainSourcesObject}) {
            engine::GameObject* sources = engine::GameObject::Create(std::string(holder), root);
            for (const char* name : {"Channel0", "Channel1"}) {
                engine::GameObject::Create(name, sources)->AddComponent<engine::AudioSource>();
            }
        }
        // The player comes last, when the holders and sources it collects into its lists already
        // exist.
        pool = root->AddComponent<BGMPool>();
    }
    static void Register(std::shared_ptr<const AudioClip> clip) {
        engine::Resources::Register<AudioClip>("Assets/BundleFile/BGM/" + clip->name() + ".ogg", clip);
    }

    // Whole frames of the game, each followed by its share of the mix; returns the output.
    std::vector<float> Run(int frames) {
        std::vector<float> output;
        for (int frame = 0; frame < frames; ++frame) {
            // The game steps before the mix, so a source started in a step is heard in that same
            // frame's block.
            runtime.Step();
            backend.OnFrame(engine::testing::kFrameSeconds);
            output.insert(output.end(), backend.lastBlock().begin(), backend.lastBlock().end());
        }
        return output;
    }

    void StartLooping(const std::string& loop, const std::string& intro = "", int channel = 0) {
        pool->BGMStart(loop, channel, false, 0.0f, intro, true, BossType::None);
    }

    engine::AudioSource& Main(int channel = 0) { return *pool->BGMSourceList[static_cast<size_t>(channel)]; }
    engine::AudioSource& Intro(int channel = 0) {
        return *pool->IntroBGMSourceList[static_cast<size_t>(channel)];
    }
    std::string MainClipName(int channel = 0) {
        return Main(channel).clip() != nullptr ? Main(channel).clip()->name() : "";
    }

    engine::Runtime runtime;
    // With one channel, one output value is one sample, and an index into the output of Run() is a
    // time in samples.
    engine::AudioSystem audio{{48000, 1}};
    engine::HeadlessAudioBackend backend{audio};
    BGMPool* pool = nullptr;
};

TEST_F(BGMPoolTest, ChannelsStartSilentFadingOutAtTheirIndexAndRoutedToTheMusicGroup) {
    ASSERT_EQ(pool->channelCount(), 2);
    EXPECT_EQ(pool->BGMFeadInList, (std::vector<bool>{false, false}));
    EXPECT_EQ(pool->BGMFeadOutList, (std::vector<bool>{true, true}));
    EXPECT_EQ(pool->FeadTimeList, (std::vector<float>{0.0f, 1.0f}));
    for (int channel : {0, 1}) {
        EXPECT_EQ(Main(channel).volume(), 0.0f);
        EXPECT_EQ(Intro(channel).volume(), 0.0f);
        EXPECT_EQ(Main(channel).outputAudioMixerGroup()->name(), engine::AudioMixer::kMusicGroup);
    }
    // No test code asks for this preload; the player makes it in its first frames.
    Run(2);
    ASSERT_EQ(pool->PreLoadClipList.size(), 1u);
    EXPECT_EQ(pool->PreLoadClipList[0]->name(), BGMPool::kTitleLoopName);
}

TEST_F(BGMPoolTest, APlayerThatALaterSceneBringsDestroysItself) {
    // The second player is held by a Ref because it gets destroyed: a Ref then compares equal to
    // nullptr, where a raw pointer would dangle.
    engine::Ref<BGMPool> later = engine::GameObject::Create("BGMPool")->AddComponent<BGMPool>();
    Run(1);
    EXPECT_EQ(BGMPool::Instance.get(), pool);
    EXPECT_EQ(later, nullptr);
}

struct JoinCase {
    int channel;
    float pitch;  // channel 0's pitch is reset to 1 by every start, so other pitches play on channel 1
};

class BGMPoolJoinTest : public BGMPoolTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(BGMPoolJoinTest, TheLoopStartsOnTheSampleTheIntroEndsOn) {
    const auto [channel, pitch] = GetParam();
    // 48125 frames end mid-frame at both pitches: 48125 and 38500 output samples.
    Register(RampClip("11_Fanfare_Intro", 48125));
    // The negative ramp sets the loop apart from the intro, so a gap, an overlap or a join one
    // sample off changes the output.
    Register(RampClip("11_Fanfare_MainLoop", 96000, -1.0f));
    // These frames let the title loop's own preload finish before the frames are counted.
    Run(3);
    Intro(channel).SetPitch(pitch);
    Main(channel).SetPitch(pitch);
    StartLooping("11_Fanfare_MainLoop", "11_Fanfare_Intro", channel);
    const std::vector<float> output = Run(90);

    // Each clip loads in a frame of its own, and the intro opens the mix of the second.
    const int64_t introStart = kFrameSamples;
    // The intro ends at 800 + 48125 = 48925 at pitch 1, and at 800 + 38500 = 39300 at pitch 1.25.
    const int64_t introEnd = introStart + static_cast<int64_t>(48125 / pitch);
    std::optional<int64_t> firstMismatch;
    // Only the first wrong sample is reported, not one failure for each of the 72000. The output
    // ends before either loop wraps, so the expected ramp needs no wrap either.
    for (int64_t n = 0; n < static_cast<int64_t>(output.size()) && !firstMismatch; ++n) {
        float expected = 0.0f;
        if (n >= introEnd) {
            expected = -(1.0f + static_cast<float>(n - introEnd) * pitch);
        } else if (n >= introStart) {
            expected = 1.0f + static_cast<float>(n - introStart) * pitch;
        }
        // Exact comparison is possible: a straight ramp interpolates to itself, and steps of 1.25
        // up to these values are exact in a float.
        if (output[static_cast<size_t>(n)] != expected) {
            firstMismatch = n;
        }
    }
    EXPECT_EQ(firstMismatch, std::nullopt);
    EXPECT_FALSE(Intro(channel).isPlaying());
    EXPECT_FALSE(Intro(channel).loop());
    EXPECT_TRUE(Main(channel).loop());
    EXPECT_TRUE(Main(channel).isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Pitches, BGMPoolJoinTest, ::testing::Values(JoinCase{0, 1.0f}, JoinCase{1, 1.25f}),
                         [](const auto& info) { return "Channel" + std::to_string(info.param.channel); });

TEST_F(BGMPoolTest, FadeRatesAreVolumeUnitsPerUnscaledSecond) {
    struct Case {
        float rate;
        int frames;  // 1/60 s frames from full volume to silence
    };
    for (const Case fade : {Case{0.5f, 120}, Case{1.0f, 60}, Case{5.0f, 12}}) {
        SCOPED_TRACE(fade.rate);
        // The previous pass left the time scale at 0.
        engine::Time::SetTimeScale(1.0f);
        Register(RampClip("05_Cave_MainLoop", 480000));
        StartLooping("05_Cave_MainLoop");
        Run(2);
        ASSERT_EQ(Main().volume(), 1.0f);
        // Paused play must not hold a fade up.
        engine::Time::SetTimeScale(0.0f);
        pool->AllBGMEnd(true, fade.rate);
        // At rate 5 each frame takes 5/60 off the volume: after 11 frames about 0.083 is left, and
        // the 12th reaches 0. That last frame also stops the source and drops its clip.
        Run(fade.frames - 1);
        EXPECT_GT(Main().volume(), 0.0f);
        EXPECT_EQ(MainClipName(), "05_Cave_MainLoop");
        Run(1);
        EXPECT_EQ(Main().volume(), 0.0f);
        EXPECT_EQ(Main().clip(), nullptr);
        EXPECT_FALSE(Main().isPlaying());
    }
}

TEST_F(BGMPoolTest, TheCountersStandStillWhileTheTimeScaleIsZero) {
    Register(RampClip("06_Distance_Intro", 96000));
    Register(RampClip("06_Distance_MainLoop", 192000));
    StartLooping("06_Distance_MainLoop", "06_Distance_Intro");
    Run(32);  // the intro opens frame 2, so the 32nd frame's step finds 30 frames of it played
    // The counters hold the seconds left: the intro has 96000 / 48000 = 2 seconds less the half
    // second played, and the loop its full 4 seconds because it has not begun.
    EXPECT_FLOAT_EQ(pool->IntroTimeCount, 2.0f - 0.5f);
    EXPECT_FLOAT_EQ(pool->MainTimeCount, 4.0f);

    engine::Time::SetTimeScale(0.0f);
    Run(30);
    EXPECT_FLOAT_EQ(pool->IntroTimeCount, 1.5f);
    EXPECT_FLOAT_EQ(pool->MainTimeCount, 4.0f);
    // 62 frames have run and the intro opened in the second, so 61 have been mixed. The counters
    // stop with the time scale, the mixer does not.
    EXPECT_EQ(Intro().timeSamples(), 61 * kFrameSamples);  // the music itself goes on

    engine::Time::SetTimeScale(1.0f);
    // The intro ends with frame 121 and keeps its clip, rewound; the last step finds 30 frames of loop.
    Run(90);
    // A rewound intro counts as its full length again, so a value of 2 does not mean that the
    // intro is still to come.
    EXPECT_FLOAT_EQ(pool->IntroTimeCount, 2.0f);
    EXPECT_FLOAT_EQ(pool->MainTimeCount, 4.0f - 0.5f);
}

TEST_F(BGMPoolTest, StartingTheTrackAlreadyOnTheChannelKeepsItPlayingFromWhereItIs) {
    Register(RampClip("13_Noctune_MainLoop", 480000));
    StartLooping("13_Noctune_MainLoop");
    Run(61);
    ASSERT_EQ(Main().timeSamples(), 61 * kFrameSamples);
    // The same track is asked for again, this time without looping.
    pool->BGMStart("13_Noctune_MainLoop", 0, false, 0.0f, "", false, BossType::None);
    const std::vector<float> output = Run(1);
    // The next sample is 48801, straight after the 48800 already played, so the source was not
    // restarted.
    EXPECT_EQ(output.front(), 1.0f + 61 * kFrameSamples);
    EXPECT_EQ(Main().timeSamples(), 62 * kFrameSamples);
    EXPECT_EQ(Main().volume(), 1.0f);
    // The loop setting of the newer call is taken over even though the track plays on.
    EXPECT_FALSE(Main().loop());
}

TEST_F(BGMPoolTest, AStartThatFinishesLoadingAfterANewerStartIsDropped) {
    struct Case {
        const char* name;
        bool newerIsPreloaded;  // the newer start then sets up at once, before the older one has loaded
    };
    for (const Case c : {Case{"newer preloaded", true}, Case{"both loading", false}}) {
        SCOPED_TRACE(c.name);
        // The second pass would otherwise find the first one's track still audible, with its clip
        // preloaded, and would test a switch between tracks instead.
        pool->AllBGMEnd(false, 0.0f);
        pool->PreLoadAudio_Reset();
        Register(RampClip("07_Scattering_MainLoop", 480000));
        Register(RampClip("08_Orifice_MainLoop", 480000, -1.0f));
        if (c.newerIsPreloaded) {
            pool->PreLoadAudio("08_Orifice_MainLoop", 0);
            Run(1);
        }
        // Both starts are made before any frame runs, so the older one finishes loading when the
        // channel already belongs to the newer one.
        StartLooping("07_Scattering_MainLoop");
        StartLooping("08_Orifice_MainLoop");
        Run(90);
        EXPECT_EQ(MainClipName(), "08_Orifice_MainLoop");
        // Playing through all 90 frames, with no second of silence for a cut.
        EXPECT_EQ(Main().timeSamples(), 90 * kFrameSamples);
        EXPECT_EQ(Main().volume(), 1.0f);
    }
}

TEST_F(BGMPoolTest, ASwitchWithoutFadeFromAnAudibleTrackLeavesOneSecondOfSilence) {
    Register(RampClip("09_Supernova_MainLoop", 480000));
    Register(RampClip("14_Zedeve_MainLoop", 480000, -1.0f));
    StartLooping("09_Supernova_MainLoop");
    Run(10);
    StartLooping("14_Zedeve_MainLoop");
    // 60 frames are the whole second of silence. A switch from a channel at volume 0 has no such
    // pause, which is why the other tests can count from their first frame.
    Run(60);
    EXPECT_EQ(Main().volume(), 0.0f);
    EXPECT_FALSE(Main().isPlaying());
    const std::vector<float> output = Run(2);
    EXPECT_EQ(MainClipName(), "14_Zedeve_MainLoop");
    EXPECT_EQ(Main().volume(), 1.0f);
    // The new track opened with the first of these two frames: its last sample is number 1599,
    // with the value -(1 + 1599) = -1600.
    EXPECT_EQ(output.back(), -static_cast<float>(2 * kFrameSamples));
}

TEST_F(BGMPoolTest, AFadeInOverAnotherTrackFadesItOutAtItsOwnRateThenFadesInAtTheNewOne) {
    Register(RampClip("03_Prism_OL_Arrange_Version_MainLoop", 480000));
    Register(RampClip("04_To_Next_Flow_OL_Arrange_Version_MainLoop", 480000, -1.0f));
    pool->BGMStart("03_Prism_OL_Arrange_Version_MainLoop", 0, true, 5.0f, "", true, BossType::None);
    Run(13);  // loaded in frame 1, then 12 frames at rate 5
    ASSERT_EQ(Main().volume(), 1.0f);

    pool->BGMStart("04_To_Next_Flow_OL_Arrange_Version_MainLoop", 0, true, 1.0f, "", true, BossType::None);
    Run(12);  // loaded in frame 14; the old track fades from frame 15 on, at its rate of 5
    // 11 of the 12 fade frames have passed, leaving about 0.083 of the volume. The old clip stays
    // on the channel until it is silent.
    EXPECT_EQ(MainClipName(), "03_Prism_OL_Arrange_Version_MainLoop");
    EXPECT_GT(Main().volume(), 0.0f);
    Run(1);
    EXPECT_EQ(MainClipName(), "04_To_Next_Flow_OL_Arrange_Version_MainLoop");
    EXPECT_EQ(Main().volume(), 0.0f);
    // The new rate of 1 is in force only from the swap on; had it been applied at the call, the
    // old track would have taken 60 frames to fade instead of 12.
    EXPECT_EQ(pool->FeadTimeList[0], 1.0f);
    Run(59);
    EXPECT_LT(Main().volume(), 1.0f);
    Run(1);
    EXPECT_EQ(Main().volume(), 1.0f);
    EXPECT_TRUE(Main().isPlaying());
}

TEST_F(BGMPoolTest, MutingDuringAFadeLetsTheFadeGoOnUnderneath) {
    Register(RampClip("12_Emergency_MainLoop", 480000));
    StartLooping("12_Emergency_MainLoop");
    Run(2);
    pool->AllBGMEnd(true, 1.0f);
    pool->AllMute(true);
    // The output is exactly zero although the volume is still falling from 1 to 0.5, so muting
    // acts beside the volume and does not replace it.
    EXPECT_EQ(Run(30), std::vector<float>(30 * kFrameSamples, 0.0f));
    pool->AllMute(false);
    // The volume is the result of 30 separate float steps of 1/60, hence the tolerance.
    EXPECT_NEAR(Main().volume(), 0.5f, 1e-5f);
    EXPECT_FALSE(Main().mute());
    EXPECT_FALSE(Intro().mute());
}

TEST_F(BGMPoolTest, APrideStartRunsTheTimeStopLoopInStepWithChannelZerosLoopAtVolumeZero) {
    Register(RampClip("22_Pride_Intro", 24000));
    Register(RampClip("22_Pride_MainLoop", 96000));
    Register(RampClip(std::string(BGMPool::kSpecialClipName), 96000, -1.0f));
    // Preloaded earlier as an ordinary clip, as a boss does when it is created.
    pool->PreLoadAudio(std::string(BGMPool::kSpecialClipName), 0);
    Run(2);
    // A preload under id 0 does not fill SpecialClip, so the Pride start has to find the clip
    // among those already preloaded.
    ASSERT_EQ(pool->SpecialClip, nullptr);
    pool->BGMStart("22_Pride_MainLoop", 0, false, 0.0f, "22_Pride_Intro", true, BossType::Pride_B);
    Run(91);
    ASSERT_NE(pool->SpecialClip, nullptr);
    EXPECT_EQ(MainClipName(1), BGMPool::kSpecialClipName);
    EXPECT_TRUE(Main(1).loop());
    EXPECT_EQ(Main(1).volume(), 0.0f);
    // A finished fade-out drops the clip, as the fade rate test shows, and channel 1 begins with
    // its fade-out on. The flag has to be down for the loop to stay there at volume 0.
    EXPECT_FALSE(pool->BGMFeadOutList[1]);
    EXPECT_EQ(Main(1).timeSamples(), Main(0).timeSamples());
    const int64_t loopStart = 3 * kFrameSamples + 24000;  // the intro opens frame 4
    // 93 * 800 = 74400 samples have been mixed and the loop began at 2400 + 24000 = 26400, so both
    // loops stand at 48000, short of their end at 96000.
    EXPECT_EQ(Main(0).timeSamples(), 93 * kFrameSamples - loopStart);
}

TEST_F(BGMPoolTest, TwoPreloadsOfOneNameLoadItOnceAndAFailedOneAddsNothing) {
    const testsupport::ScopedTempFolder temporary;
    const std::filesystem::path& folder = temporary.Path();
    std::filesystem::create_directories(folder / "Assets/BundleFile/BGM");
    // The file only has to exist, since the loader registered below makes the clip without reading
    // it.
    std::ofstream(folder / "Assets/BundleFile/BGM/16_Glutonny_MainLoop.ogg") << "stand-in";
    engine::Resources::SetContentRoot(folder);
    // The loader stays registered with its own copy of this pointer, so the counter lives as long
    // as the loader does.
    const auto loads = std::make_shared<int>(0);
    engine::Resources::RegisterFileLoader<AudioClip>({".ogg"}, [loads](const std::filesystem::path& file) {
        ++*loads;
        return RampClip(file.stem().string(), 480);
    });

    pool->PreLoadAudio("16_Glutonny_MainLoop", 0);
    // This call comes while the first load is still pending. It must share that load and still set
    // SpecialClip when the clip arrives.
    pool->PreLoadAudio("16_Glutonny_MainLoop", BGMPool::kSpecialClipID);
    // There is no file of this name, so the load fails and must leave no empty entry in the list.
    pool->PreLoadAudio("17_Sloth_MainLoop", 0);
    Run(3);
    // This repeat comes after the clip has loaded, so it covers the finished case where the call
    // above covers the pending one.
    pool->PreLoadAudio("16_Glutonny_MainLoop", 0);
    Run(1);

    EXPECT_EQ(*loads, 1);
    // The one clip that loaded, and the title loop of the first frame.
    ASSERT_EQ(pool->PreLoadClipList.size(), 2u);
    EXPECT_EQ(pool->PreLoadClipList[0]->name(), "16_Glutonny_MainLoop");
    EXPECT_EQ(pool->PreLoadClipList[1]->name(), BGMPool::kTitleLoopName);
    EXPECT_EQ(pool->SpecialClip, pool->PreLoadClipList[0]);
}

}  // namespace
}  // namespace game

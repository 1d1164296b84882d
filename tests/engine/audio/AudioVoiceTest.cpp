// Sample-exact playback of voices on the headless mixer: scheduled joins, resampling, the end and wrap
// of clips, freezing, stopping and pausing, and the gains of the voice and the mixer.
#include "engine/audio/AudioVoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestKit.h"

namespace engine {
namespace {

using testing::ConstantClip;
using testing::HeadlessAudio;
using testing::RampClip;

// The first index where output differs from expected(index), so a failure reports one line.
template <class Expected>
std::optional<size_t> FirstMismatch(const std::vector<float>& output, Expected expected) {
    // The comparison is exact, with no tolerance, so the clips and pitches used with it are picked
    // to give values that float holds exactly, or the expected value repeats the same arithmetic.
    // NaN in the output counts as a mismatch, since NaN differs from everything.
    for (size_t index = 0; index < output.size(); ++index) {
        if (output[index] != expected(static_cast<int64_t>(index))) {
            return index;
        }
    }
    return std::nullopt;
}

// "Pitch1_25" for 1.25: test names allow letters, digits and underscores only.
std::string PitchName(const ::testing::TestParamInfo<float>& info) {
    std::string text = ::testing::PrintToString(info.param);
    std::replace(text.begin(), text.end(), '.', '_');
    return "Pitch" + text;
}

class IntroIntoLoop : public ::testing::TestWithParam<float> {};

// Both voices run at the same pitch, and the loop's start is derived from the intro's length on
// the clock. A gap or an overlap of a single sample at the join shows up as a mismatch.
TEST_P(IntroIntoLoop, LoopScheduledAtTheIntroEndStartsOnTheSampleTheIntroEnds) {
    const float pitch = GetParam();
    HeadlessAudio audio;
    audio.Run(3);
    // 48125 frames end mid-frame at both pitches (48125 and 38500 output samples).
    const auto intro = RampClip("Intro", 48125);
    // The negative ramp tells the loop's samples from the intro's by sign, so a sample of the
    // wrong voice cannot pass for the right one.
    const auto loop = RampClip("MainLoop", 96000, -1.0f);
    AudioVoice introVoice;
    AudioVoice loopVoice;
    introVoice.SetClip(intro);
    loopVoice.SetClip(loop);
    loopVoice.SetLoop(true);
    introVoice.SetPitch(pitch);
    loopVoice.SetPitch(pitch);
    audio.system.Attach(introVoice);
    audio.system.Attach(loopVoice);

    // 0.01 s at 48000 Hz is 480 samples, less than the 800 samples of one frame, so the voice has
    // to start inside a block.
    const int64_t delay = 480;  // the intro starts 10 ms into the next frame
    const double start = audio.system.dspTime() + 0.01;
    introVoice.PlayScheduled(start);
    // Pitch shortens the time the intro takes: 48125 frames last about 1.0026 s at pitch 1 and
    // about 0.8021 s at 1.25.
    loopVoice.PlayScheduled(start + intro->exactLength() / pitch);
    // 90 frames are 72000 samples. What follows the intro takes at most 41275 frames of the loop's
    // 96000, so the loop does not wrap here and the expected value needs no modulo.
    const std::vector<float> output = audio.Run(90);

    const auto introEnd = delay + static_cast<int64_t>(std::llround(48125 / pitch));
    const auto expected = [&](int64_t n) {
        if (n < delay) {
            return 0.0f;
        }
        if (n < introEnd) {
            // Interpolating a linear ramp gives 1 plus the position itself, and quarter steps are
            // exact in float. At pitch 1.25 the intro's last sample reads position 48123.75, still
            // short of the last frame 48124, so no blend into silence enters the expectation.
            return 1.0f + static_cast<float>(n - delay) * pitch;
        }
        return -(1.0f + static_cast<float>(n - introEnd) * pitch);
    };
    EXPECT_EQ(FirstMismatch(output, expected), std::nullopt);
    EXPECT_FALSE(introVoice.isPlaying());
    EXPECT_EQ(introVoice.timeSamples(), 0);
    EXPECT_TRUE(loopVoice.isPlaying());
    // At pitch 1 the loop has played 72000 - 48605 = 23395 samples. At 1.25 it has played 33020,
    // which is 41275 clip frames.
    EXPECT_EQ(loopVoice.timeSamples(), static_cast<int64_t>((90 * 800 - introEnd) * pitch));
}

INSTANTIATE_TEST_SUITE_P(Pitches, IntroIntoLoop, ::testing::Values(1.0f, 1.25f), PitchName);

// A scheduled voice counts as playing while it waits, but its position stays at 0 until the clock
// reaches the start time.
TEST(AudioVoice, ScheduledVoiceReadsAsPlayingBeforeItsStartAndStartsAtOnceWhenTheTimeHasPassed) {
    HeadlessAudio audio;
    AudioVoice voice;
    voice.SetClip(RampClip("Clip", 48000));
    audio.system.Attach(voice);
    voice.PlayScheduled(1.0);
    EXPECT_TRUE(voice.isPlaying());
    audio.Run(1);
    EXPECT_EQ(voice.timeSamples(), 0);

    audio.Run(60);  // the clock passes 1 s inside frame 60
    // 61 frames have run in total, 48800 samples, and the start lay at sample 48000, so 800 clip
    // frames have been played.
    EXPECT_EQ(voice.timeSamples(), 61 * 800 - 48000);

    voice.Stop();
    // The clock is past 1 s by now. A late start plays the clip from its first frame and does not
    // skip the time missed, which would have put the first sample near 24801.
    voice.PlayScheduled(0.5);
    const std::vector<float> output = audio.Run(1);
    EXPECT_EQ(output.front(), 1.0f);
}

// A 24000 Hz clip on a 48000 Hz output advances half a frame per sample, so every second output
// sample lies midway between two clip frames: 1, 1.5, 2 and so on.
TEST(AudioVoice, ResamplesAClipOfAnotherFrequencyByLinearInterpolation) {
    HeadlessAudio audio;
    AudioVoice voice;
    voice.SetClip(RampClip("HalfRate", 24000, 1.0f, 24000));
    audio.system.Attach(voice);
    voice.Play();
    const std::vector<float> output = audio.Run(2);
    EXPECT_EQ(FirstMismatch(output, [](int64_t n) { return 1.0f + 0.5f * static_cast<float>(n); }),
              std::nullopt);
    // 1600 output samples consume 800 clip frames, and 800 / 24000 s equals 1600 / 48000 s: at
    // pitch 1 the clip's time runs with the clock whatever its frequency.
    EXPECT_FLOAT_EQ(voice.time(), 1600.0f / 48000.0f);
}

TEST(AudioVoice, LoopWrapsOntoItsFirstFrameAndAOneShotEndsRewound) {
    HeadlessAudio audio;
    AudioVoice looping;
    AudioVoice oneShot;
    looping.SetClip(RampClip("Loop", 1000));
    looping.SetLoop(true);
    oneShot.SetClip(RampClip("Shot", 1000, -1.0f));
    audio.system.Attach(looping);
    audio.system.Attach(oneShot);
    looping.Play();
    oneShot.Play();
    const std::vector<float> output = audio.Run(3);
    const auto expected = [](int64_t n) {
        const float loopSample = 1.0f + static_cast<float>(n % 1000);
        // The two ramps are opposite and cancel to zero for the first 1000 samples. From then on
        // the loop is heard alone, so a one-shot that played on or a loop that wrapped late would
        // break the match.
        return n < 1000 ? loopSample - (1.0f + static_cast<float>(n)) : loopSample;
    };
    EXPECT_EQ(FirstMismatch(output, expected), std::nullopt);
    EXPECT_FALSE(oneShot.isPlaying());
    EXPECT_EQ(oneShot.time(), 0.0f);
    EXPECT_EQ(looping.timeSamples(), 2400 % 1000);
}

TEST(AudioVoice, ALoopAtAnotherPitchInterpolatesAcrossItsWrapTowardItsFirstFrame) {
    // The clip 1, 2, 3, 4: between its last frame and the wrap the voice blends 4 into 1, never into 0.
    struct Case {
        float pitch;
        std::vector<float> expected;
    };
    // At pitch 0.5 the eighth sample reads position 3.5 and gives 4 + (1 - 4) x 0.5 = 2.5. At 1.5
    // the fourth step reaches 4.5, which wraps to 0.5 and gives 1.5: the fraction survives the
    // wrap.
    const Case cases[] = {
        {0.5f, {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 2.5f, 1.0f, 1.5f}},
        {1.5f, {1.0f, 2.5f, 4.0f, 1.5f, 3.0f, 2.5f, 2.0f, 3.5f, 1.0f, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        HeadlessAudio audio;
        AudioVoice voice;
        voice.SetClip(RampClip("Loop", 4));
        voice.SetLoop(true);
        voice.SetPitch(c.pitch);
        audio.system.Attach(voice);
        voice.Play();
        const std::vector<float> output = audio.Run(1);
        EXPECT_EQ(std::vector<float>(output.begin(), output.begin() + 10), c.expected);
    }
}

// Pitch 0 is not a pause: the voice still reads as playing, yet its position holds and its output
// is zero.
TEST(AudioVoice, PitchZeroFreezesThePositionInSilenceAndPlayResumesFromIt) {
    HeadlessAudio audio;
    AudioVoice voice;
    voice.SetClip(RampClip("Clip", 480000));
    audio.system.Attach(voice);
    voice.Play();
    audio.Run(30);
    voice.SetPitch(0.0f);
    const std::vector<float> frozen = audio.Run(60);
    EXPECT_EQ(voice.timeSamples(), 30 * 800);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_EQ(FirstMismatch(frozen, [](int64_t) { return 0.0f; }), std::nullopt);

    // Setting a usable pitch is enough to go on; no second Play is needed. The first sample is
    // clip frame 24000, whose value is 24001.
    voice.SetPitch(1.0f);
    const std::vector<float> resumed = audio.Run(1);
    EXPECT_EQ(resumed.front(), 1.0f + 30 * 800);

    // Negative and non-finite pitches read back as 0. The voice then freezes, so the position
    // stays at the 31 frames played so far.
    for (const float unusable : {-1.0f, INFINITY, NAN}) {
        voice.SetPitch(unusable);
        EXPECT_EQ(voice.pitch(), 0.0f) << unusable;
    }
    audio.Run(1);
    EXPECT_EQ(voice.timeSamples(), 31 * 800);
}

// Pause and Stop both silence the very next block, but they differ in position: Pause keeps it for
// UnPause, while Stop returns it to 0.
TEST(AudioVoice, StopIsImmediateAndPauseKeepsThePosition) {
    HeadlessAudio audio;
    AudioVoice voice;
    voice.SetClip(RampClip("Clip", 480000));
    audio.system.Attach(voice);
    voice.Play();
    audio.Run(2);
    voice.Pause();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(audio.Run(1), std::vector<float>(800, 0.0f));
    voice.UnPause();
    // Two frames were played before the pause, so the voice goes on at clip frame 1600. The frame
    // mixed while it was paused did not move it.
    EXPECT_EQ(audio.Run(1).front(), 1.0f + 1600);

    voice.Stop();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(voice.timeSamples(), 0);
    EXPECT_EQ(audio.Run(1), std::vector<float>(800, 0.0f));
}

// A position set on a stopped voice is where the next Play begins, whereas Play on a voice that is
// already playing goes back to the first frame.
TEST(AudioVoice, PlayStartsFromTheSetPositionAndRestartsAPlayingVoice) {
    HeadlessAudio audio;
    AudioVoice voice;
    voice.SetClip(RampClip("Clip", 48000));
    audio.system.Attach(voice);
    voice.SetTime(0.5f);
    EXPECT_EQ(voice.timeSamples(), 24000);
    voice.Play();
    EXPECT_EQ(audio.Run(1).front(), 24001.0f);

    // The voice stands at frame 24800 here. Neither that position nor the earlier SetTime carries
    // over into the restart.
    voice.Play();
    EXPECT_EQ(audio.Run(1).front(), 1.0f);

    // Positions are clamped into the clip: 5 s in a clip of 1 s lands on the last frame, 47999,
    // not on the length 48000, and a negative one lands on 0.
    voice.SetTime(5.0f);
    EXPECT_EQ(voice.timeSamples(), 47999);
    voice.SetTimeSamples(-3);
    EXPECT_EQ(voice.timeSamples(), 0);
}

// Without a clip, Play and SetTime leave the voice stopped at 0. Replacing the clip of a playing
// voice stops and rewinds it, so the new clip does not start by itself.
TEST(AudioVoice, WithoutAClipNothingPlaysAndAChangedClipStopsTheVoice) {
    HeadlessAudio audio;
    AudioVoice voice;
    audio.system.Attach(voice);
    voice.Play();
    voice.SetTime(1.0f);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(voice.time(), 0.0f);

    voice.SetClip(RampClip("First", 48000));
    voice.Play();
    audio.Run(1);
    voice.SetClip(RampClip("Second", 48000));
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(voice.timeSamples(), 0);
}

TEST(AudioVoice, MonoClipsFillEveryOutputChannelAndStereoClipsKeepTheirs) {
    HeadlessAudio audio({48000, 2});
    AudioVoice mono;
    AudioVoice stereo;
    mono.SetClip(ConstantClip("Mono", 48000, 0.25f));
    stereo.SetClip(AudioClip::FromGenerator(
        "Stereo", 48000, 2, 48000, [](int64_t, int channel) { return channel == 0 ? 0.5f : -0.5f; }));
    audio.system.Attach(mono);
    audio.system.Attach(stereo);
    mono.Play();
    stereo.Play();
    const std::vector<float> output = audio.Run(1);
    // 800 frames of two interleaved channels. The size is asserted first because the next lines
    // index into the block.
    ASSERT_EQ(output.size(), 1600u);
    // The voices are summed per channel: 0.25 + 0.5 on the left and 0.25 - 0.5 on the right.
    EXPECT_EQ(output[0], 0.75f);
    EXPECT_EQ(output[1], -0.25f);
}

// The expected gain is the product of the voice's volume, clamped to 0..1, and the linear gains of
// its group and of the master, or 0 when muted.
struct GainCase {
    float volume;
    float musicDecibels;
    float masterDecibels;
    bool mute;
    float expectedGain;
};

TEST(AudioVoice, VolumeMuteAndMixerDecibelsScaleTheOutputExactly) {
    // Decibels become a factor of 10^(dB / 20): -6 dB is 10^-0.3, about 0.501, and -20 dB is 0.1.
    // At -80 dB and below the expected gain is exactly 0, not the 0.0001 that the formula would
    // give.
    const GainCase cases[] = {
        {1.0f, 0.0f, 0.0f, false, 1.0f},
        {0.5f, -6.0f, 0.0f, false, 0.5f * std::pow(10.0f, -0.3f)},
        {0.25f, -20.0f, -20.0f, false, 0.25f * 0.1f * 0.1f},
        {1.5f, 0.0f, 0.0f, false, 1.0f},
        {-0.5f, 0.0f, 0.0f, false, 0.0f},
        {1.0f, -80.0f, 0.0f, false, 0.0f},
        {1.0f, -120.0f, 0.0f, false, 0.0f},
        {1.0f, 0.0f, -80.0f, false, 0.0f},
        {1.0f, 0.0f, 0.0f, true, 0.0f},
    };
    for (const GainCase& gainCase : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "volume " << gainCase.volume << ", bgm " << gainCase.musicDecibels << " dB, master "
                     << gainCase.masterDecibels << " dB, mute " << gainCase.mute);
        HeadlessAudio audio;
        AudioVoice voice;
        voice.SetClip(RampClip("Clip", 48000));
        voice.SetOutputAudioMixerGroup(audio.system.mixer().FindGroup(AudioMixer::kMusicGroup));
        voice.SetVolume(gainCase.volume);
        voice.SetMute(gainCase.mute);
        ASSERT_TRUE(audio.system.mixer().SetFloat("bgm_volume", gainCase.musicDecibels));
        audio.system.mixer().master()->SetVolumeDecibels(gainCase.masterDecibels);
        audio.system.Attach(voice);
        voice.Play();
        const std::vector<float> output = audio.Run(1);
        // A stride of 97 checks nine samples spread over the block of 800, enough for a gain that
        // has to be constant across it.
        for (size_t n = 0; n < output.size(); n += 97) {
            EXPECT_FLOAT_EQ(output[n], static_cast<float>(1 + n) * gainCase.expectedGain);
        }
        // A voice that is muted or at zero gain still advances, so it comes back in step with the
        // clock when it becomes audible again.
        EXPECT_EQ(voice.timeSamples(), 800);
    }
}

TEST(AudioVoice, AFadeByTheCallerTakesEffectFrameByFrame) {
    struct Fade {
        float rate;
        int framesToSilence;
    };
    // The rate is volume lost per second: 1 per second takes 60 frames to reach silence, 0.5 takes
    // 120 and 5 takes 12.
    for (const Fade fade : {Fade{1.0f, 60}, Fade{0.5f, 120}, Fade{5.0f, 12}}) {
        SCOPED_TRACE(fade.rate);
        HeadlessAudio audio;
        AudioVoice voice;
        voice.SetClip(ConstantClip("Level", 48000, 1.0f));
        voice.SetLoop(true);
        audio.system.Attach(voice);
        voice.Play();
        int frames = 0;
        // The cap of 1000 frames ends the loop even if the volume never reaches 0.
        while (voice.volume() > 0.0f && frames < 1000) {
            voice.SetVolume(voice.volume() - static_cast<float>(testing::kFrameSeconds) * fade.rate);
            const std::vector<float> output = audio.Run(1);
            // The first and last samples of the block both equal the volume just set: a change
            // holds for the whole next frame and is not ramped inside it.
            ASSERT_EQ(output.front(), voice.volume());
            ASSERT_EQ(output.back(), voice.volume());
            ++frames;
        }
        // One frame of slack, because repeated float subtraction can leave a tiny remainder that
        // takes a further step to clear.
        EXPECT_NEAR(frames, fade.framesToSilence, 1);
        EXPECT_EQ(audio.Run(1).back(), 0.0f);
    }
}

TEST(AudioVoice, ANonFiniteScheduleIsRefused) {
    LogCapture log;
    HeadlessAudio audio;
    AudioVoice voice;
    voice.SetClip(RampClip("Clip", 48000));
    voice.PlayScheduled(std::nan(""));
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_TRUE(log.Contains("AudioVoice: PlayScheduled needs a finite clock time"));
}

// Voice and system may be destroyed in either order. Each destruction has to undo the link on the
// other side, or the survivor would be left with a dangling pointer.
TEST(AudioVoice, AVoiceLeavesTheMixWhenEitherSideIsDestroyed) {
    HeadlessAudio audio;
    {
        AudioVoice voice;
        voice.SetClip(RampClip("Clip", 48000));
        audio.system.Attach(voice);
        voice.Play();
        EXPECT_EQ(audio.system.voiceCount(), 1u);
    }
    EXPECT_EQ(audio.system.voiceCount(), 0u);
    EXPECT_EQ(audio.Run(1), std::vector<float>(800, 0.0f));

    AudioVoice survivor;
    {
        AudioSystem shortLived;
        shortLived.Attach(survivor);
    }
    // The system is gone by now, so the voice has to accept a new volume on its own.
    survivor.SetVolume(0.5f);
    EXPECT_EQ(survivor.volume(), 0.5f);
}

// The voice's playback written out frame by frame: linear interpolation toward the following clip frame
// (the first one across a loop's wrap, silence past a one-shot's end), the voice's volume, then the group's.
std::vector<float> PlayedFrameByFrame(const AudioClip& clip, bool loop, int64_t startFrame, double step,
                                      int outputChannels, size_t outputFrames, float volume,
                                      float groupGain) {
    // Filled with zeros up front, so whatever follows the end of a one-shot is already silence
    // when the loop below breaks off.
    std::vector<float> output(outputFrames * static_cast<size_t>(outputChannels), 0.0f);
    const auto length = clip.samples();
    auto position = static_cast<double>(startFrame);
    for (size_t frame = 0; frame < outputFrames; ++frame) {
        const auto index = static_cast<int64_t>(position);
        // -1 stands for no following frame, which is the case on the last frame of a one-shot; its
        // blend then runs toward 0.
        const int64_t following = index + 1 < length ? index + 1 : (loop ? 0 : -1);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        for (int channel = 0; channel < outputChannels; ++channel) {
            // Output channels beyond the clip's take its last channel, so mono fills both sides.
            // Clip channels beyond the output's are dropped: stereo into mono plays channel 0
            // alone.
            const int from = std::min(channel, clip.channels() - 1);
            const float current = clip.Sample(index, from);
            const float next = following >= 0 ? clip.Sample(following, from) : 0.0f;
            // The result is compared for exact equality, so the order of the float operations is
            // part of the definition. Multiplying the two gains together first could round
            // differently.
            output[frame * static_cast<size_t>(outputChannels) + static_cast<size_t>(channel)] =
                (current + (next - current) * fraction) * volume * groupGain;
        }
        position += step;
        if (position >= static_cast<double>(length)) {
            if (!loop) {
                break;
            }
            // fmod keeps the fraction past the end, so 997.4 in a clip of 997 frames continues at
            // 0.4. Restarting at 0 would shift each later sample.
            position = std::fmod(position, static_cast<double>(length));
        }
    }
    return output;
}

TEST(AudioVoice, EveryChannelLayoutPlaysAsTheFrameByFrameDefinitionAcrossWrapsAndEnds) {
    struct Case {
        int clipChannels;
        int outputChannels;
        float pitch;
        bool loop;
        int64_t startFrame;
    };
    // The last case creeps over the wrap in steps of a hundredth of a frame.
    const Case cases[] = {
        {1, 2, 0.37f, true, 0}, {2, 2, 1.7f, true, 0},  {2, 1, 1.0f, true, 0},
        {3, 2, 0.9f, true, 0},  {1, 1, 2.3f, false, 0}, {1, 2, 0.01f, true, 990},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.clipChannels << " into " << c.outputChannels << " at pitch "
                                          << c.pitch << (c.loop ? ", looping" : ""));
        // 44.1 kHz frames that differ in every channel; 997 frames wrap several times in 6 output frames.
        const auto clip =
            AudioClip::FromGenerator("Clip", 997, c.clipChannels, 44100, [](int64_t frame, int channel) {
                return std::sin(0.05f * static_cast<float>(frame) + static_cast<float>(channel)) * 0.5f;
            });
        HeadlessAudio audio({48000, c.outputChannels});
        AudioVoice voice;
        voice.SetClip(clip);
        voice.SetLoop(c.loop);
        voice.SetPitch(c.pitch);
        voice.SetVolume(0.75f);
        voice.SetTimeSamples(c.startFrame);
        voice.SetOutputAudioMixerGroup(audio.system.mixer().FindGroup(AudioMixer::kEffectsGroup));
        ASSERT_TRUE(audio.system.mixer().SetFloat("se_volume", -6.0f));
        audio.system.Attach(voice);
        voice.Play();
        const std::vector<float> output = audio.Run(6);
        const double step = static_cast<double>(c.pitch) * 44100.0 / 48000.0;
        const std::vector<float> expected =
            PlayedFrameByFrame(*clip, c.loop, c.startFrame, step, c.outputChannels, 6 * 800, 0.75f,
                               std::pow(10.0f, -6.0f / 20.0f));
        // The lambda below reads expected at each index of output, so the sizes have to agree
        // before it runs.
        ASSERT_EQ(output.size(), expected.size());
        EXPECT_EQ(FirstMismatch(output, [&](int64_t n) { return expected[static_cast<size_t>(n)]; }),
                  std::nullopt);
    }
}

// A clip without samples still keeps time: the loop wraps to 1600 - 1000 = 600, and the one-shot
// of 2000 frames is still playing after 1600 samples and ends in the third frame.
TEST(AudioVoice, AClipWithoutDataPlaysSilenceForItsLengthAndWraps) {
    HeadlessAudio audio;
    AudioVoice looping;
    AudioVoice oneShot;
    looping.SetClip(AudioClip::Silent("Loop", 1000, 1, 48000));
    looping.SetLoop(true);
    oneShot.SetClip(AudioClip::Silent("Shot", 2000, 2, 48000));
    audio.system.Attach(looping);
    audio.system.Attach(oneShot);
    looping.Play();
    oneShot.Play();
    EXPECT_EQ(audio.Run(2), std::vector<float>(1600, 0.0f));
    EXPECT_EQ(looping.timeSamples(), 600);
    EXPECT_TRUE(oneShot.isPlaying());
    audio.Run(1);
    EXPECT_FALSE(oneShot.isPlaying());
}

}  // namespace
}  // namespace engine

// Audio sources on game objects: in the mix while active and enabled, mixed once per frame on the
// virtual clock, silent and stopped once disabled or destroyed.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestKit.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource& MakeSource(const char* name) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        // Ten seconds of clip outlast the longest run here, so a source does not reach its end
        // during a test.
        source->SetClip(testing::RampClip(name, 48000 * 10));
        return *source;
    }

    Runtime runtime;
    // Declared after runtime because it is built from it; members are destroyed in reverse order,
    // so it also goes first.
    AudioRuntime audio{runtime};
};

TEST_F(AudioSourceTest, TheAudioClockFollowsTheVirtualClockAndSourcesAdvanceWithIt) {
    AudioSource& source = MakeSource("Music");
    source.Play();
    // At 60 frames a second, 90 frames are 1.5 seconds, or 72000 samples at 48000 Hz.
    runtime.RunFrames(90);
    EXPECT_EQ(audio.system().dspTime(), 1.5);
    EXPECT_EQ(audio.system().mixedSamples(), 72000);
    EXPECT_EQ(source.timeSamples(), 72000);
    EXPECT_EQ(source.time(), 1.5f);
}

TEST_F(AudioSourceTest, AScheduledStartLandsOnTheClockSampleItNames) {
    AudioSource& intro = MakeSource("Intro");
    AudioSource& loop = MakeSource("MainLoop");
    runtime.RunFrames(7);
    // Read after seven frames, so the start is a time on the running clock and not zero. Sixty
    // more frames move the intro on by 48000 samples; the loop starts 14400 samples later and
    // reaches 33600.
    const double start = audio.system().dspTime();
    intro.PlayScheduled(start);
    loop.PlayScheduled(start + 0.3);
    runtime.RunFrames(60);
    EXPECT_EQ(intro.timeSamples(), 48000);
    EXPECT_EQ(loop.timeSamples(), 48000 - static_cast<int64_t>(0.3 * 48000));
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsTheSourceAndTakesItOutOfTheMix) {
    AudioSource& source = MakeSource("Voice");
    EXPECT_EQ(audio.system().voiceCount(), 1u);
    source.Play();
    runtime.Step();
    // Disabling does more than pause: the position returns to 0 and the voice leaves the mix. The
    // voice count follows the enabled and active state, not playback, since it was already 1
    // before Play.
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);
    EXPECT_EQ(audio.system().voiceCount(), 0u);

    source.SetEnabled(true);
    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.system().voiceCount(), 0u);
    source.gameObject().SetActive(true);
    EXPECT_EQ(audio.system().voiceCount(), 1u);
}

TEST_F(AudioSourceTest, ADestroyedSourceLeavesTheMix) {
    AudioSource& source = MakeSource("Voice");
    source.Play();
    Destroy(&source.gameObject());
    // The voice is gone once this frame has run.
    runtime.Step();
    EXPECT_EQ(audio.system().voiceCount(), 0u);
    runtime.Step();
    // The clock keeps mixing with no sources left: two frames of 800 samples make 1600.
    EXPECT_EQ(audio.system().mixedSamples(), 1600);
}

}  // namespace
}  // namespace engine

// The headless audio clock: each frame mixes exactly the samples of its unscaled time, fractions carried.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"

namespace engine {
namespace {

TEST(HeadlessAudioClock, EachSixtiethOfASecondMixesItsShareOfSamplesWithoutDrift) {
    for (const int rate : {48000, 44100, 22050, 11025, 8000}) {
        SCOPED_TRACE(rate);
        AudioSystem system({rate, 2});
        HeadlessAudioBackend backend(system);
        const int frames = 60 * 60;
        for (int64_t frame = 0; frame < frames; ++frame) {
            backend.OnFrame(1.0 / 60.0);
            // The share is the difference of two rounded-down running totals, so the fraction
            // carries over. At 11025 Hz a frame is worth 183.75 samples: the first four frames
            // give 183, 184, 184 and 184, which add up to exactly 735.
            const int64_t expected = rate * (frame + 1) / 60 - rate * frame / 60;
            // The block is interleaved stereo, so it holds two values per sample frame.
            ASSERT_EQ(static_cast<int64_t>(backend.lastBlock().size()), expected * 2) << "frame " << frame;
        }
        EXPECT_EQ(system.mixedSamples(), static_cast<int64_t>(rate) * 60);
        EXPECT_EQ(system.dspTime(), 60.0);
    }
}

TEST(HeadlessAudioClock, FramesOfOtherLengthsAndEmptyFramesCountExactly) {
    AudioSystem system({48000, 1});
    HeadlessAudioBackend backend(system);
    backend.OnFrame(1.0 / 30.0);
    EXPECT_EQ(backend.lastBlock().size(), 1600u);
    backend.OnFrame(0.0);
    EXPECT_TRUE(backend.lastBlock().empty());
    // A negative frame time adds nothing and takes nothing back: the total is 48000 / 30 = 1600
    // plus 48000 / 3 = 16000.
    backend.OnFrame(-1.0);
    backend.OnFrame(1.0 / 3.0);
    EXPECT_EQ(system.mixedSamples(), 1600 + 16000);
    EXPECT_DOUBLE_EQ(system.dspTime(), 1.0 / 30.0 + 1.0 / 3.0);
}

}  // namespace
}  // namespace engine

// Clips made in code, and the formats they refuse.
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(AudioClip, ReportsItsFormatAndLengthFromItsFrames) {
    // The vector holds interleaved values, two per frame, while samples() counts frames: 132300
    // values make 66150 frames, and 66150 / 44100 is 1.5 seconds.
    const auto clip = AudioClip::FromSamples("Chime", 2, 44100, std::vector<float>(2 * 66150, 0.5f));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Chime");
    EXPECT_EQ(clip->samples(), 66150);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->exactLength(), 1.5);
    EXPECT_EQ(clip->length(), 1.5f);
    EXPECT_TRUE(clip->hasData());
}

TEST(AudioClip, GeneratedClipsHoldEachFrameAndChannelInOrder) {
    // The value encodes its position, so a swapped frame or channel is visible: frame 2, channel 1
    // gives 2 * 10 + 1 = 21.
    const auto clip = AudioClip::FromGenerator("Steps", 3, 2, 8000, [](int64_t frame, int channel) {
        return static_cast<float>(frame * 10 + channel);
    });
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(std::vector<float>(clip->data().begin(), clip->data().end()),
              (std::vector<float>{0, 1, 10, 11, 20, 21}));
    EXPECT_EQ(clip->Sample(2, 1), 21.0f);
}

TEST(AudioClip, SilentClipsHaveALengthAndNoData) {
    // Two minutes of frames are only declared, not stored; Sample answers 0 inside that length
    // without any data behind it.
    const auto clip = AudioClip::Silent("Placeholder", 48000 * 120, 2, 48000);
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->hasData());
    EXPECT_EQ(clip->length(), 120.0f);
    EXPECT_EQ(clip->Sample(1000, 1), 0.0f);
}

TEST(AudioClip, ImpossibleFormatsAreRefusedWithALogLine) {
    LogCapture log;
    // Three values over two channels leave half a frame. The other refusals are no samples, no
    // channels and a zero rate, and the final count expects one line from each of the four.
    EXPECT_EQ(AudioClip::FromSamples("Odd", 2, 48000, std::vector<float>(3)), nullptr);
    EXPECT_TRUE(log.Contains("AudioClip 'Odd': 3 samples are not whole frames of 2 channels"));
    EXPECT_EQ(AudioClip::FromSamples("Empty", 1, 48000, {}), nullptr);
    EXPECT_EQ(AudioClip::Silent("NoChannels", 10, 0, 48000), nullptr);
    EXPECT_EQ(AudioClip::FromGenerator("NoRate", 10, 1, 0, [](int64_t, int) { return 0.0f; }), nullptr);
    EXPECT_EQ(log.Lines().size(), 4u);
}

}  // namespace
}  // namespace engine

// Our FFT against the plain DFT, and the spectrum that voices report of what they played.
#include "engine/audio/FrequencyBands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/Fft.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestKit.h"

namespace engine {
namespace {

// The forward transform straight from its definition, with a negative exponent and no scaling by
// size. Its cost grows with the square of the size, which is fine for the 512 points used here.
std::vector<std::complex<double>> NaiveDft(const std::vector<std::complex<double>>& input) {
    const size_t size = input.size();
    std::vector<std::complex<double>> output(size);
    for (size_t k = 0; k < size; ++k) {
        for (size_t n = 0; n < size; ++n) {
            const double angle =
                -2.0 * std::numbers::pi * static_cast<double>(k * n) / static_cast<double>(size);
            output[k] += input[n] * std::complex<double>(std::cos(angle), std::sin(angle));
        }
    }
    return output;
}

TEST(Fft, MatchesTheDiscreteFourierTransform) {
    // The sizes are powers of two, including 1, where the transform returns its input unchanged.
    for (const size_t size : {1u, 2u, 8u, 64u, 512u}) {
        SCOPED_TRACE(size);
        std::vector<std::complex<double>> values(size);
        for (size_t n = 0; n < size; ++n) {
            // The squared index sweeps the frequency and both complex parts are filled, so the
            // input has no simple symmetry that could hide swapped or mirrored bins.
            values[n] = {std::sin(0.37 * static_cast<double>(n * n)), std::cos(1.3 * static_cast<double>(n))};
        }
        const auto expected = NaiveDft(values);
        // ForwardFft overwrites its input, so the reference has to be computed from the values
        // before this call.
        ForwardFft(values);
        for (size_t k = 0; k < size; ++k) {
            // The tolerance grows with the size because each bin sums that many rounded terms.
            ASSERT_NEAR(std::abs(values[k] - expected[k]), 0.0, 1e-9 * static_cast<double>(size))
                << "bin " << k;
        }
    }
}

// One second of a sine. A whole number of hertz completes whole cycles in it, so the clip loops
// without a jump that would spread energy into other bands.
std::shared_ptr<const AudioClip> Tone(double hertz, float amplitude, int rate) {
    return AudioClip::FromGenerator("Tone", rate, 1, rate, [=](int64_t frame, int) {
        return amplitude * static_cast<float>(
                               std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(frame) / rate));
    });
}

TEST(Spectrum, AVoicePlayingAToneReportsItsPeakInTheBandOfItsFrequency) {
    struct Case {
        double hertz;
        int rate;
    };
    for (const Case tone :
         {Case{440.0, 48000}, Case{440.0, 44100}, Case{1000.0, 48000}, Case{9000.0, 48000}}) {
        SCOPED_TRACE(tone.hertz);
        // The output runs at the clip's own rate, so no resampling touches the tone.
        testing::HeadlessAudio audio({tone.rate, 2});
        AudioVoice voice;
        voice.SetClip(Tone(tone.hertz, 0.5f, tone.rate));
        voice.SetLoop(true);
        // 0.5 x 0.8 gives the amplitude of 0.4 checked below: the spectrum is that of the voice
        // after its volume, not of the raw clip.
        voice.SetVolume(0.8f);
        audio.system.Attach(voice);
        voice.Play();
        audio.Run(10);
        std::vector<float> bands(kSpectrumBands);
        ASSERT_TRUE(voice.GetSpectrumData(bands, 0));

        const double bandWidth = tone.rate / 2.0 / kSpectrumBands;
        const auto peak = std::max_element(bands.begin(), bands.end()) - bands.begin();
        // Band k is centred on k x bandWidth, so the peak belongs in the nearest one: 440 Hz is
        // 18.77 bands at 48000 Hz and rounds to 19, but 20.43 at 44100 Hz and rounds to 20.
        EXPECT_EQ(peak, std::lround(tone.hertz / bandWidth));
        // The window loses at most about 1 dB between band centres; 0.4 is the played amplitude.
        EXPECT_GT(bands[static_cast<size_t>(peak)], 0.4f * 0.88f);
        EXPECT_LE(bands[static_cast<size_t>(peak)], 0.4f * 1.001f);
        // Eight bands above the peak, leakage has to be down to less than 1/4000 of the played
        // amplitude.
        EXPECT_LT(bands[static_cast<size_t>(peak) + 8], 1e-4f);
    }
}

// Each channel carries a different tone, so a spectrum taken from the wrong channel would peak in
// the wrong band.
TEST(Spectrum, EachOutputChannelReportsItsOwnTone) {
    testing::HeadlessAudio audio({48000, 2});
    AudioVoice voice;
    voice.SetClip(AudioClip::FromGenerator("Stereo", 48000, 2, 48000, [](int64_t frame, int channel) {
        const double hertz = channel == 0 ? 1500.0 : 6000.0;
        return 0.5f * static_cast<float>(
                          std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(frame) / 48000));
    }));
    voice.SetLoop(true);
    audio.system.Attach(voice);
    voice.Play();
    audio.Run(10);
    // 23.4375 Hz per band: 1500 Hz is band 64, 6000 Hz band 256.
    for (const auto& [channel, band] : {std::pair{0, 64}, std::pair{1, 256}}) {
        SCOPED_TRACE(channel);
        std::vector<float> bands(kSpectrumBands);
        ASSERT_TRUE(voice.GetSpectrumData(bands, channel));
        EXPECT_EQ(std::max_element(bands.begin(), bands.end()) - bands.begin(), band);
    }
}

TEST(Spectrum, IsZeroBeforeAnythingPlayedAndRefusesBadSizesAndChannels) {
    LogCapture log;
    testing::HeadlessAudio audio({48000, 2});
    AudioVoice voice;
    // Filled with ones so that the zeros found afterwards must have been written by the call. A
    // voice attached to no system succeeds and reports silence.
    std::vector<float> bands(kSpectrumBands, 1.0f);
    EXPECT_TRUE(voice.GetSpectrumData(bands, 0));
    EXPECT_EQ(*std::max_element(bands.begin(), bands.end()), 0.0f);

    audio.system.Attach(voice);
    // 1000 is not a power of two and 2048 is twice kSpectrumBands; both are refused. The refused
    // buffer is still cleared, so a caller that ignores the result reads silence, not stale
    // values.
    std::vector<float> unevenBands(1000, 1.0f);
    EXPECT_FALSE(voice.GetSpectrumData(unevenBands, 0));
    EXPECT_EQ(unevenBands.front(), 0.0f);
    std::vector<float> tooManyBands(2048);
    EXPECT_FALSE(voice.GetSpectrumData(tooManyBands, 0));
    // With two output channels, 0 and 1 are valid and 2 is the first one out of range.
    EXPECT_FALSE(voice.GetSpectrumData(bands, 2));
    EXPECT_TRUE(log.Contains("AudioVoice: no output channel 2"));
}

}  // namespace
}  // namespace engine

// Decoding files written at test time with libsndfile: lossless formats sample for sample, Vorbis by
// its format and loudness, and broken or missing files as error values.
#include "engine/audio/AudioDecoder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// The two overloads let Write choose the libsndfile call from the element type. The count is in
// frames, so the vector must hold frames times channels values.
sf_count_t WriteFrames(SNDFILE* file, const std::vector<float>& samples, sf_count_t frames) {
    return sf_writef_float(file, samples.data(), frames);
}
sf_count_t WriteFrames(SNDFILE* file, const std::vector<short>& samples, sf_count_t frames) {
    return sf_writef_short(file, samples.data(), frames);
}

class AudioDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests do not share files even when they run
        // side by side. Clearing it first removes what an interrupted run left behind.
        folder =
            std::filesystem::path(::testing::TempDir()) /
            ("audio-decoder-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writes interleaved samples in the given libsndfile format; fails the test if it cannot.
    template <class Sample>
    std::string Write(const std::string& fileName, int format, int channels, int rate,
                      const std::vector<Sample>& samples) {
        const std::string path = (folder / fileName).string();
        // libsndfile takes the rate, channels and format from this struct when it opens a file for
        // writing, so they are set before sf_open.
        SF_INFO info{};
        info.channels = channels;
        info.samplerate = rate;
        info.format = format;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        // With no handle to ask, a null argument makes sf_strerror report why the open failed.
        EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
        if (file != nullptr) {
            // Turns values into frames, so 24690 stereo values become 12345. A trailing part of a
            // frame would not be written.
            const auto frames = static_cast<sf_count_t>(samples.size()) / channels;
            EXPECT_EQ(WriteFrames(file, samples, frames), frames);
            // Closing completes the header and flushes the data, so it has to happen before the
            // path is handed to a decoder.
            sf_close(file);
        }
        return path;
    }

    std::filesystem::path folder;
};

// Gives a repeatable, uneven signal in which a shifted or swapped sample would show. The remainder
// keeps the sine's argument between 0 and about 100, and the factor 0.9 keeps the samples within
// full scale.
std::vector<float> Sweep(size_t count) {
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        samples[i] = 0.9f * static_cast<float>(std::sin(0.001 * static_cast<double>(i * i % 100003)));
    }
    return samples;
}

TEST_F(AudioDecoderTest, AFloatWavDecodesToTheSameSamples) {
    const std::vector<float> samples = Sweep(2 * 12345);
    const std::string path =
        Write("05_Cave_MainLoop.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100, samples);
    const AudioClipLoad result = LoadAudioClip(path);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.clip->name(), "05_Cave_MainLoop");
    EXPECT_EQ(result.clip->channels(), 2);
    EXPECT_EQ(result.clip->frequency(), 44100);
    EXPECT_EQ(result.clip->samples(), 12345);
    // Exact equality is fair because a float WAV stores these values unchanged.
    EXPECT_EQ(std::vector<float>(result.clip->data().begin(), result.clip->data().end()), samples);
}

TEST_F(AudioDecoderTest, ASixteenBitWavDecodesToItsQuantisedValues) {
    std::vector<short> samples;
    std::vector<float> expected;
    // Steps through the 16-bit range from -32768 to 32707, so the lowest value, which maps to
    // exactly -1, is covered.
    for (int value = -32768; value < 32768; value += 97) {
        samples.push_back(static_cast<short>(value));
        // Dividing by a power of two is exact in float for 16-bit values, so the decoded samples
        // can be compared without a tolerance.
        expected.push_back(static_cast<float>(value) / 32768.0f);
    }
    const AudioClipLoad result =
        LoadAudioClip(Write("Tick.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, samples));
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(std::vector<float>(result.clip->data().begin(), result.clip->data().end()), expected);
}

TEST_F(AudioDecoderTest, AnOggVorbisFileDecodesWithItsFormatAndLoudness) {
    const int rate = 48000;
    std::vector<float> tone(2 * rate);
    for (size_t i = 0; i < tone.size(); ++i) {
        // Integer division i / 2 gives both channels of a frame the same moment in time: values 0
        // and 1 belong to frame 0, values 2 and 3 to frame 1.
        tone[i] = 0.5f * static_cast<float>(
                             std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i / 2) / rate));
    }
    const AudioClipLoad result =
        LoadAudioClip(Write("11_Fanfare_Intro.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, rate, tone));
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.clip->name(), "11_Fanfare_Intro");
    EXPECT_EQ(result.clip->channels(), 2);
    EXPECT_EQ(result.clip->frequency(), rate);
    EXPECT_EQ(result.clip->samples(), rate);
    double squares = 0.0;
    for (const float sample : result.clip->data()) {
        squares += static_cast<double>(sample) * sample;
    }
    const double rms = std::sqrt(squares / static_cast<double>(result.clip->data().size()));
    // Vorbis is lossy, so the samples are judged by loudness only. A sine of amplitude 0.5 has an
    // RMS of 0.5 / sqrt(2), about 0.354; the frame count above must still match exactly.
    EXPECT_NEAR(rms, 0.5 / std::numbers::sqrt2, 0.02);
}

TEST_F(AudioDecoderTest, MissingBrokenAndEmptyFilesAreErrorValues) {
    const std::string missing = (folder / "Missing.ogg").string();
    const std::string garbage = (folder / "Garbage.ogg").string();
    std::ofstream(garbage) << "this is not a sound file, just some text of the wrong kind";
    // A well-formed WAV with a header and no frames, unlike the garbage file, so it has to be
    // refused for its length and not for its format.
    const std::string empty =
        Write("Empty.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 48000, std::vector<short>{});
    for (const std::string& path : {missing, garbage, empty}) {
        SCOPED_TRACE(path);
        const AudioClipLoad result = LoadAudioClip(path);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.clip, nullptr);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The reason after the colon is left open because it differs between the three
        // files.
        EXPECT_EQ(result.error.rfind("cannot load audio '" + path + "': ", 0), 0u) << result.error;
    }
    EXPECT_NE(LoadAudioClip(empty).error.find("no audio frames"), std::string::npos);
}

TEST_F(AudioDecoderTest, ClipsAreResourcesByPathAndByAddressOnceTheAudioRuns) {
    Runtime runtime;
    AudioRuntime audio(runtime);
    std::filesystem::create_directories(folder / "Sounds/SE");
    std::filesystem::create_directories(folder / "Assets/BundleFile/BGM");
    const std::vector<short> samples(441, 1000);
    Write("Sounds/SE/Tick.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, samples);
    Write("Assets/BundleFile/BGM/01_Title_Intro.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 44100,
          std::vector<float>(4410, 0.25f));
    // The content root outlives the Runtime, so the old one is kept here and put back at the end,
    // before TearDown deletes the folder.
    const std::filesystem::path previousRoot = Resources::ContentRoot();
    Resources::SetContentRoot(folder);

    // Load takes a path without an extension, while LoadAssetAsync below takes an address that
    // includes it; both are relative to the same root.
    auto tick = Resources::Load<AudioClip>("Sounds/SE/Tick");
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->samples(), 441);
    auto music = Resources::LoadAssetAsync<AudioClip>("Assets/BundleFile/BGM/01_Title_Intro.ogg");
    auto missing = Resources::LoadAssetAsync<AudioClip>("Assets/BundleFile/BGM/02_None_Intro.ogg");
    // One frame finishes both requests. The missing clip counts as done but not as succeeded.
    runtime.Step();
    EXPECT_TRUE(music->succeeded());
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->succeeded());
    Resources::SetContentRoot(previousRoot);
}

}  // namespace
}  // namespace engine

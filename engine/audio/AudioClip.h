// A clip of sound: interleaved float frames, or only a length for content that has no recording yet.
// A clip is immutable once made and always has at least one frame, so playback can wrap without a zero test.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Value of one channel of one frame, for clips computed in code.
    using Generator = std::function<float(int64_t frame, int channel)>;

    // Each returns null, with a logged error, when the format is impossible (no frames, no channels,
    // a frequency below 1, or interleaved data whose size is not a whole number of frames).
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, int channels, int frequency,
                                                        std::vector<float> interleaved);
    static std::shared_ptr<const AudioClip> FromGenerator(std::string name, int64_t frames, int channels,
                                                          int frequency, const Generator& generator);
    // A clip with a length and no sample data: it plays as silence.
    static std::shared_ptr<const AudioClip> Silent(std::string name, int64_t frames, int channels,
                                                   int frequency);

    const std::string& name() const { return clipName; }
    int64_t samples() const { return frameCount; }
    int channels() const { return channelCount; }
    int frequency() const { return sampleRate; }
    // Length in seconds, in the single precision that game formulas use.
    float length() const { return static_cast<float>(exactLength()); }
    // Length in seconds as a double, for scheduling on the audio clock.
    double exactLength() const { return static_cast<double>(frameCount) / sampleRate; }

    bool hasData() const { return !frames.empty(); }
    std::span<const float> data() const { return frames; }
    // One channel of one frame; 0 for a clip without data.
    float Sample(int64_t frame, int channel) const {
        return frames.empty() ? 0.0f : frames[static_cast<size_t>(frame * channelCount + channel)];
    }

private:
    AudioClip(std::string name, int64_t frames, int channels, int frequency, std::vector<float> data);

    std::string clipName;
    int64_t frameCount;
    int channelCount;
    int sampleRate;
    std::vector<float> frames;
};

}  // namespace engine

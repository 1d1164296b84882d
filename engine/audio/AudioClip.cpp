// Clip construction: every factory checks the format once so that playback never has to.
#include "engine/audio/AudioClip.h"

#include <string_view>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The comparisons are inclusive at 1, so a single mono frame at 1 Hz passes, while zero or
// negative values fail and are logged with all three numbers. The factories call this before
// building a clip, since AudioClip's constructor checks nothing itself.
bool IsValidFormat(std::string_view name, int64_t frames, int channels, int frequency) {
    if (frames >= 1 && channels >= 1 && frequency >= 1) {
        return true;
    }
    Log::Error("AudioClip '" + std::string(name) + "': impossible format (" + std::to_string(frames) +
               " frames, " + std::to_string(channels) + " channels, " + std::to_string(frequency) + " Hz)");
    return false;
}

}  // namespace

AudioClip::AudioClip(std::string name, int64_t frames, int channels, int frequency, std::vector<float> data)
    : clipName(std::move(name)),
      frameCount(frames),
      channelCount(channels),
      sampleRate(frequency),
      frames(std::move(data)) {}

// The frame count is derived from the data: 8 samples in 2 channels make 4 frames, while 7 samples
// are refused.
std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int channels, int frequency,
                                                        std::vector<float> interleaved) {
    // The channel test comes first because a modulo by zero is undefined. A channel count below 1
    // skips this check, gets 0 frames below and is then refused by IsValidFormat.
    if (channels >= 1 && interleaved.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("AudioClip '" + name + "': " + std::to_string(interleaved.size()) +
                   " samples are not whole frames of " + std::to_string(channels) + " channels");
        return nullptr;
    }
    const int64_t frames = channels >= 1 ? static_cast<int64_t>(interleaved.size()) / channels : 0;
    if (!IsValidFormat(name, frames, channels, frequency)) {
        return nullptr;
    }
    // The constructor is private, so std::make_shared cannot reach it. The name is moved only here
    // because the error messages above still read it.
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), frames, channels, frequency, std::move(interleaved)));
}

// The generator runs to completion here, frame by frame and channel by channel within a frame,
// which gives the interleaved order that Sample indexes. It is not kept after the call.
std::shared_ptr<const AudioClip> AudioClip::FromGenerator(std::string name, int64_t frames, int channels,
                                                          int frequency, const Generator& generator) {
    if (!IsValidFormat(name, frames, channels, frequency)) {
        return nullptr;
    }
    std::vector<float> data;
    data.reserve(static_cast<size_t>(frames * channels));
    for (int64_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            data.push_back(generator(frame, channel));
        }
    }
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), frames, channels, frequency, std::move(data)));
}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, int64_t frames, int channels,
                                                   int frequency) {
    if (!IsValidFormat(name, frames, channels, frequency)) {
        return nullptr;
    }
    // The empty vector is what makes hasData false and Sample return 0, while the frame count
    // still gives the clip its length.
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), frames, channels, frequency, {}));
}

}  // namespace engine

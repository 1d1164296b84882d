// File decoding through libsndfile, which converts every sample format to float in [-1, 1].
#include "engine/audio/AudioDecoder.h"

#include <sndfile.h>

#include <filesystem>
#include <vector>

namespace engine {

namespace {

// The null clip paired with a non-empty message keeps the rule that ok() is false exactly when an
// error is set.
AudioClipLoad Failure(const std::string& path, const std::string& reason) {
    return {nullptr, "cannot load audio '" + path + "': " + reason};
}

// Lets unique_ptr close the handle on every return path, including the early failures.
struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

AudioClipLoad LoadAudioClip(const std::string& path) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SoundFileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (file == nullptr) {
        // No handle exists after a failed open, so libsndfile is asked with null for the error of
        // that last attempt.
        return Failure(path, sf_strerror(nullptr));
    }
    if (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0) {
        return Failure(path, "the file holds no audio frames");
    }
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    // This call counts in frames, not single floats: 100 stereo frames fill 200 floats. A short
    // count therefore means a truncated or damaged file, which is refused whole.
    const sf_count_t framesRead = sf_readf_float(file.get(), samples.data(), info.frames);
    if (framesRead != info.frames) {
        return Failure(path, "read " + std::to_string(framesRead) + " of " + std::to_string(info.frames) +
                                 " frames (" + sf_strerror(file.get()) + ")");
    }
    auto clip = AudioClip::FromSamples(std::filesystem::path(path).stem().string(), info.channels,
                                       info.samplerate, std::move(samples));
    if (clip == nullptr) {
        return Failure(path, "impossible sample format");
    }
    return {std::move(clip), {}};
}

}  // namespace engine

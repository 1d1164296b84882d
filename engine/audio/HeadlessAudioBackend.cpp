// Frame-to-sample conversion. Frame lengths such as 1/60 s are not exact in binary, so a count within
// kSnapSamples of a whole number is taken as that number: the error never builds up into a lost sample.
#include "engine/audio/HeadlessAudioBackend.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kSnapSamples = 1e-6;

}  // namespace

int64_t HeadlessAudioBackend::TakeWholeSamples(double unscaledSeconds) {
    if (!(unscaledSeconds > 0.0)) {
        return 0;
    }
    pendingSamples += unscaledSeconds * audio.format().sampleRate;
    const double nearest = std::round(pendingSamples);
    if (std::abs(pendingSamples - nearest) < kSnapSamples) {
        pendingSamples = nearest;
    }
    const double whole = std::floor(pendingSamples);
    pendingSamples -= whole;
    return static_cast<int64_t>(whole);
}

void HeadlessAudioBackend::OnFrame(double unscaledSeconds) {
    const int64_t frames = TakeWholeSamples(unscaledSeconds);
    block.resize(static_cast<size_t>(frames * audio.format().channels));
    audio.Mix(block);
}

}  // namespace engine

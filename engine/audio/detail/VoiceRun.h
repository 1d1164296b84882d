// The inner loop of the mix: a run of output frames of one voice over which the position and the clip
// frame after it both stay inside the clip, so no frame of the run tests for the clip's end or wrap.
// The arithmetic is the voice's own, operation for operation, so a run and the voice's frame-by-frame
// path produce the same bits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::detail {

struct VoiceRun {
    const float* clip = nullptr;  // interleaved clip frames; null for a clip without data (silence)
    int clipChannels = 1;
    float* output = nullptr;  // the run's first output frame, summed into; advanced past the run
    int outputChannels = 1;
    float* history = nullptr;  // historyFrames output frames, interleaved, a ring written at historyNext
    size_t historyFrames = 0;
    size_t historyNext = 0;
    double position = 0.0;  // in clip frames, advanced by step per output frame
    double step = 0.0;
    float sourceGain = 1.0f;
    float mixerGain = 1.0f;
};

// The number of frames from `position` on, at `step` > 0, that a run may cover in a clip of clipFrames.
int64_t FramesClearOfClipEnd(double position, double step, int64_t clipFrames);

// Mixes `frames` frames, which must be clear of the clip's end, and advances the run past them.
void MixVoiceRun(VoiceRun& run, int64_t frames);

}  // namespace engine::detail

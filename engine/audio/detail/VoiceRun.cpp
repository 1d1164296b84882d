// The layouts the game mixes (mono and stereo clips into a stereo or mono output) are compiled with
// their channel counts fixed, so their per-channel loops unroll; any other layout takes the general loop.
#include "engine/audio/detail/VoiceRun.h"

#include <algorithm>

namespace engine::detail {

namespace {

// One frame's interpolated sample of one clip channel, at the voice's volume.
inline float Interpolated(const float* current, int clipChannels, int channel, float fraction, float gain) {
    return (current[channel] + (current[channel + clipChannels] - current[channel]) * fraction) * gain;
}

// Channel counts of 0 are read from the run. Nothing the loop writes overlaps the clip or the other
// buffer, which lets a mono clip's sample be worked out once for every output channel.
template <int kOutputChannels, int kClipChannels>
void MixFrames(VoiceRun& run, int64_t frames) {
    const int outputChannels = kOutputChannels > 0 ? kOutputChannels : run.outputChannels;
    const int clipChannels = kClipChannels > 0 ? kClipChannels : run.clipChannels;
    const float* __restrict const clip = run.clip;
    float* __restrict const history = run.history;
    const size_t historyFrames = run.historyFrames;
    const double step = run.step;
    const float sourceGain = run.sourceGain;
    const float mixerGain = run.mixerGain;
    float* __restrict out = run.output;
    double position = run.position;
    size_t next = run.historyNext;
    for (int64_t frame = 0; frame < frames; ++frame) {
        const auto index = static_cast<int64_t>(position);
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        const float* const current = clip + index * clipChannels;
        float* const recorded = history + next * static_cast<size_t>(outputChannels);
        if constexpr (kClipChannels == 1) {
            const float sample = Interpolated(current, 1, 0, fraction, sourceGain);
            const float mixed = sample * mixerGain;
            for (int channel = 0; channel < outputChannels; ++channel) {
                out[channel] += mixed;
                recorded[channel] = sample;
            }
        } else {
            for (int channel = 0; channel < outputChannels; ++channel) {
                const float sample = Interpolated(current, clipChannels, std::min(channel, clipChannels - 1),
                                                  fraction, sourceGain);
                out[channel] += sample * mixerGain;
                recorded[channel] = sample;
            }
        }
        next = next + 1 == historyFrames ? 0 : next + 1;
        position += step;
        out += outputChannels;
    }
    run.output = out;
    run.position = position;
    run.historyNext = next;
}

// A clip without data adds nothing; the history still records its silence and the position moves on.
void SkipFrames(VoiceRun& run, int64_t frames) {
    for (int64_t frame = 0; frame < frames; ++frame) {
        float* const recorded = run.history + run.historyNext * static_cast<size_t>(run.outputChannels);
        std::fill(recorded, recorded + run.outputChannels, 0.0f);
        run.historyNext = run.historyNext + 1 == run.historyFrames ? 0 : run.historyNext + 1;
        run.position += run.step;
    }
    run.output += frames * run.outputChannels;
}

}  // namespace

int64_t FramesClearOfClipEnd(double position, double step, int64_t clipFrames) {
    // Frame k of a run reads clip frames floor(position + k step) and the one after, so position + k step
    // must stay below the last frame. One frame short of that count, so that the rounding of the summed
    // position can never carry a run onto the last frame.
    const double room = static_cast<double>(clipFrames - 1) - position;
    if (!(room > step)) {
        return 0;
    }
    return static_cast<int64_t>(room / step) - 1;
}

void MixVoiceRun(VoiceRun& run, int64_t frames) {
    if (run.clip == nullptr) {
        SkipFrames(run, frames);
    } else if (run.outputChannels == 2 && run.clipChannels == 1) {
        MixFrames<2, 1>(run, frames);
    } else if (run.outputChannels == 2 && run.clipChannels == 2) {
        MixFrames<2, 2>(run, frames);
    } else if (run.outputChannels == 1 && run.clipChannels == 1) {
        MixFrames<1, 1>(run, frames);
    } else {
        MixFrames<0, 0>(run, frames);
    }
}

}  // namespace engine::detail

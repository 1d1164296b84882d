// Voice playback: scheduled starts on exact clock samples, linear-interpolated resampling, the end or
// the wrap of the clip, and the history the spectrum is taken from.
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Fft.h"
#include "engine/audio/FrequencyBands.h"
#include "engine/audio/detail/VoiceRun.h"
#include "engine/core/Log.h"

namespace engine {

// The system holds a raw pointer to this voice, so the voice must leave the list before its memory
// goes.
AudioVoice::~AudioVoice() {
    if (system != nullptr) {
        system->Detach(*this);
    }
}

// Locks the owning system's mixLock, or returns an empty lock when detached, since no system mixes
// the voice then. The mutex is not recursive, so a method holding this guard must not call another
// that takes it.
std::unique_lock<std::mutex> AudioVoice::Guard() const {
    return system != nullptr ? std::unique_lock<std::mutex>(system->mixLock) : std::unique_lock<std::mutex>();
}

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
    auto guard = Guard();
    // Setting the clip that is already there leaves playback running, while a different one stops
    // and rewinds the voice.
    if (clip == currentClip) {
        return;
    }
    currentClip = std::move(clip);
    state = State::Stopped;
    paused = false;
    position = 0.0;
}

void AudioVoice::SetLoop(bool loop) {
    auto guard = Guard();
    looping = loop;
}

void AudioVoice::SetVolume(float volume) {
    auto guard = Guard();
    // NaN is tested apart because std::clamp would let it through.
    volumeLevel = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioVoice::SetPitch(float pitch) {
    auto guard = Guard();
    // Negative, infinite and NaN pitches become 0, which MixInto treats as standing still, so
    // playback never runs backwards.
    pitchFactor = std::isfinite(pitch) && pitch > 0.0f ? pitch : 0.0f;
}

void AudioVoice::SetMute(bool mute) {
    auto guard = Guard();
    muted = mute;
}

void AudioVoice::SetOutputAudioMixerGroup(std::shared_ptr<const AudioMixerGroup> outputGroup) {
    auto guard = Guard();
    group = std::move(outputGroup);
}

float AudioVoice::time() const {
    auto guard = Guard();
    return currentClip != nullptr ? static_cast<float>(position / currentClip->frequency()) : 0.0f;
}

void AudioVoice::SetTime(float seconds) {
    auto guard = Guard();
    if (currentClip == nullptr) {
        return;
    }
    const double frames = std::isnan(seconds) ? 0.0 : static_cast<double>(seconds) * currentClip->frequency();
    // The position is kept in clip frames, with a fraction, and must stay inside the clip: in a
    // clip of 48000 frames at 48000 Hz, 2 seconds asks for frame 96000 and lands on 47999.
    position = std::clamp(frames, 0.0, static_cast<double>(currentClip->samples() - 1));
}

int64_t AudioVoice::timeSamples() const {
    auto guard = Guard();
    return static_cast<int64_t>(position);
}

void AudioVoice::SetTimeSamples(int64_t frames) {
    auto guard = Guard();
    if (currentClip == nullptr) {
        return;
    }
    position = static_cast<double>(std::clamp<int64_t>(frames, 0, currentClip->samples() - 1));
}

// A scheduled voice counts as playing even before its start time arrives.
bool AudioVoice::isPlaying() const {
    auto guard = Guard();
    return state != State::Stopped && !paused;
}

// A stopped voice keeps its position, so a SetTime before Play takes effect, while Play on a
// running voice starts it over. It takes no lock, because Play and PlayScheduled already hold the
// guard.
void AudioVoice::Restart() {
    if (state != State::Stopped) {
        position = 0.0;
    }
    paused = false;
}

void AudioVoice::Play() {
    auto guard = Guard();
    if (currentClip == nullptr) {
        return;
    }
    Restart();
    state = State::Playing;
}

void AudioVoice::PlayScheduled(double audioClockTime) {
    auto guard = Guard();
    if (currentClip == nullptr) {
        return;
    }
    // MixInto rounds this time to a whole sample, which has no meaningful result for infinity or
    // NaN.
    if (!std::isfinite(audioClockTime)) {
        Log::Error("AudioVoice: PlayScheduled needs a finite clock time");
        return;
    }
    Restart();
    state = State::Scheduled;
    scheduledTime = audioClockTime;
}

void AudioVoice::Stop() {
    auto guard = Guard();
    state = State::Stopped;
    paused = false;
    position = 0.0;
}

void AudioVoice::Pause() {
    auto guard = Guard();
    // Only the flag changes, so UnPause resumes in the same state and position. Pausing a stopped
    // voice does nothing.
    paused = state != State::Stopped;
}

void AudioVoice::UnPause() {
    auto guard = Guard();
    paused = false;
}

bool AudioVoice::GetSpectrumData(std::span<float> bands, int channel) const {
    // Cleared before the checks, so a refused call leaves zeros and not stale values.
    std::fill(bands.begin(), bands.end(), 0.0f);
    if (!IsPowerOfTwo(bands.size()) || bands.size() > kSpectrumBands) {
        Log::Error("AudioVoice: spectrum size " + std::to_string(bands.size()) +
                   " is not a power of two up to " + std::to_string(kSpectrumBands));
        return false;
    }
    auto guard = Guard();
    // The history is empty until the first attachment. That counts as silence, not an error, and
    // the channel is not checked.
    if (history.empty()) {
        return true;
    }
    if (channel < 0 || channel >= historyChannels) {
        Log::Error("AudioVoice: no output channel " + std::to_string(channel));
        return false;
    }
    std::vector<float> chronological(kHistoryFrames);
    for (size_t age = 0; age < kHistoryFrames; ++age) {
        // The slot to be written next holds the oldest frame, so reading starts there and wraps:
        // with historyNext at 5, the first value comes from slot 5 and the last from slot 4.
        chronological[age] = history[HistoryIndex((historyNext + age) % kHistoryFrames, channel)];
    }
    ComputeSpectrum(chronological, bands);
    return true;
}

void AudioVoice::OnAttached(AudioSystem* owner, int outputChannels) {
    system = owner;
    // Detaching, or attaching again with the same channel count, keeps the recorded history. Only
    // a new channel count resizes and clears it.
    if (owner != nullptr && outputChannels != historyChannels) {
        historyChannels = outputChannels;
        history.assign(kHistoryFrames * static_cast<size_t>(outputChannels), 0.0f);
        historyNext = 0;
    }
}

// Position 10.25 gives frame 10, following frame 11 and fraction 0.25. On the last frame the
// following one is 0 when looping, otherwise -1, which Interpolate reads as silence.
AudioVoice::Neighbours AudioVoice::NeighboursOfPosition() const {
    const auto frame = static_cast<int64_t>(position);
    const int64_t following = frame + 1 < currentClip->samples() ? frame + 1 : (looping ? 0 : -1);
    return {frame, following, static_cast<float>(position - static_cast<double>(frame))};
}

float AudioVoice::Interpolate(const Neighbours& neighbours, int channel) const {
    const AudioClip& clip = *currentClip;
    // Output channels beyond the clip's own repeat its last channel, so a mono clip is heard on
    // both sides of a stereo output.
    const int clipChannel = std::min(channel, clip.channels() - 1);
    const float current = clip.Sample(neighbours.frame, clipChannel);
    const float next = neighbours.following >= 0 ? clip.Sample(neighbours.following, clipChannel) : 0.0f;
    return current + (next - current) * neighbours.fraction;
}

bool AudioVoice::AdvancePosition(double step) {
    position += step;
    const auto length = static_cast<double>(currentClip->samples());
    if (position < length) {
        return true;
    }
    if (looping) {
        // The remainder keeps the overshoot, so loops stay in time: with 100 frames, 99.5 plus a
        // step of 1.5 wraps to 1. It also copes with a step longer than the clip.
        position = std::fmod(position, length);
        return true;
    }
    state = State::Stopped;
    position = 0.0;
    return false;
}

// Mixes one output frame where the clip ends or wraps. The helpers work on the members, so
// position and historyNext are copied out of the run first and back into it afterwards.
bool AudioVoice::MixEdgeFrame(detail::VoiceRun& run) {
    position = run.position;
    historyNext = run.historyNext;
    const Neighbours neighbours = NeighboursOfPosition();
    for (int channel = 0; channel < run.outputChannels; ++channel) {
        // The history gets the sample after the source's volume but before the mixer gain, so
        // group volumes do not alter the spectrum.
        const float sample = Interpolate(neighbours, channel) * run.sourceGain;
        run.output[channel] += sample * run.mixerGain;
        RecordHistory(channel, sample);
    }
    historyNext = (historyNext + 1) % kHistoryFrames;
    const bool playing = AdvancePosition(run.step);
    run.position = position;
    run.historyNext = historyNext;
    run.output += run.outputChannels;
    return playing;
}

void AudioVoice::RecordSilence(int64_t frames, int outputChannels) {
    for (int64_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < outputChannels; ++channel) {
            RecordHistory(channel, 0.0f);
        }
        historyNext = (historyNext + 1) % kHistoryFrames;
    }
}

// Runs under the system's mixLock, taken by Mix, so it must not call methods that take the guard.
// It adds to the output, which already holds the voices mixed earlier.
void AudioVoice::MixInto(const MixBlock& block) {
    if (state == State::Stopped || paused || currentClip == nullptr) {
        return;
    }
    const int64_t frames = static_cast<int64_t>(block.output.size()) / block.channels;
    int64_t first = 0;
    if (state == State::Scheduled) {
        // A start at 1.0 s is sample 48000 at 48000 Hz. In a block of 512 frames beginning at
        // sample 47872, the voice starts 128 frames in. A start already past begins at the block's
        // first frame, and one beyond the block leaves the voice scheduled.
        const int64_t start = std::llround(scheduledTime * block.sampleRate);
        if (start >= block.firstSample + frames) {
            return;
        }
        first = std::max<int64_t>(0, start - block.firstSample);
        state = State::Playing;
    }
    // Clip frames advanced per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz output steps
    // by 0.91875.
    const double step = static_cast<double>(pitchFactor) * currentClip->frequency() / block.sampleRate;
    // At pitch 0 the voice holds its position and still counts as playing. Recording silence lets
    // the spectrum fall to zero instead of freezing.
    if (!(step > 0.0)) {
        RecordSilence(frames - first, block.channels);
        return;
    }
    // The gains are read once, so they hold for the whole block. A muted voice still runs with
    // gain 0 and keeps its place in the clip.
    detail::VoiceRun run{.clip = currentClip->hasData() ? currentClip->data().data() : nullptr,
                         .clipChannels = currentClip->channels(),
                         .output = block.output.data() + first * block.channels,
                         .outputChannels = block.channels,
                         .history = history.data(),
                         .historyFrames = kHistoryFrames,
                         .historyNext = historyNext,
                         .position = position,
                         .step = step,
                         .sourceGain = muted ? 0.0f : volumeLevel,
                         .mixerGain = group != nullptr ? group->Gain() : 1.0f};
    // Long runs clear of the clip's end, and frame by frame across the end or the wrap.
    for (int64_t frame = first; frame < frames;) {
        const int64_t clear = std::min(
            frames - frame, detail::FramesClearOfClipEnd(run.position, step, currentClip->samples()));
        if (clear > 0) {
            detail::MixVoiceRun(run, clear);
            frame += clear;
            continue;
        }
        // The clip ended: AdvancePosition has already stopped and rewound the voice, and the rest
        // of the block keeps what the other voices put there.
        if (!MixEdgeFrame(run)) {
            return;
        }
        ++frame;
    }
    // Long runs track their progress in the run alone, so it is stored here for the next block to
    // continue from.
    position = run.position;
    historyNext = run.historyNext;
}

}  // namespace engine

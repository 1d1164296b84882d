// One voice of the mixer: a clip, where it is in it, and the settings the game changes from frame to frame.
// The mixer writes the position and the play state, possibly on the audio device's thread, so every
// member that reads or writes them holds the owning system's lock while the voice is attached.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSystem;
namespace detail {
struct VoiceRun;
}  // namespace detail

// A stretch of the output for the voices to add themselves into.
struct MixBlock {
    std::span<float> output;  // interleaved frames of `channels` samples, summed into
    int channels;
    int sampleRate;
    int64_t firstSample;  // the audio clock's sample count at the block's first frame
};

class AudioVoice {
public:
    AudioVoice() = default;
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    const std::shared_ptr<const AudioClip>& clip() const { return currentClip; }
    // A different clip stops the voice and rewinds it.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return looping; }
    void SetLoop(bool loop);
    float volume() const { return volumeLevel; }
    void SetVolume(float volume);  // clamped to 0..1
    // Playback speed; resampled by the mixer. 0 freezes the position and plays silence; a negative or
    // non-finite pitch reads as 0.
    float pitch() const { return pitchFactor; }
    void SetPitch(float pitch);
    bool mute() const { return muted; }
    void SetMute(bool mute);
    // Null sends the voice straight to the output at unit gain.
    const std::shared_ptr<const AudioMixerGroup>& outputAudioMixerGroup() const { return group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<const AudioMixerGroup> group);

    // Playback position within the clip, in seconds and in clip frames. Setting it is clamped to the
    // clip's frames and ignored without a clip. A clip that plays out without looping rewinds to 0.
    float time() const;
    void SetTime(float seconds);
    int64_t timeSamples() const;
    void SetTimeSamples(int64_t frames);
    // True from Play or PlayScheduled until the clip ends or Stop, also while a scheduled start waits;
    // false while paused.
    bool isPlaying() const;

    // Starts at the next mixed sample, from the set position; a playing or paused voice restarts at 0.
    void Play();
    // Starts on the audio clock's sample nearest audioClockTime (seconds), or at once when that has passed.
    void PlayScheduled(double audioClockTime);
    // Stops at once and rewinds.
    void Stop();
    void Pause();
    void UnPause();

    // The spectrum of the last 2 x bands.size() samples this voice put out on one output channel
    // (after its volume, before the mixer), Blackman-Harris windowed. bands.size() must be a power of two
    // up to kSpectrumBands; false, with a logged error and zeroed bands, for a bad size or channel.
    bool GetSpectrumData(std::span<float> bands, int channel) const;

private:
    friend class AudioSystem;
    enum class State { Stopped, Scheduled, Playing };
    // The clip frames around the position; following is -1 past the end of a clip that does not loop.
    struct Neighbours {
        int64_t frame;
        int64_t following;
        float fraction;
    };

    std::unique_lock<std::mutex> Guard() const;
    // Called by the system, under its lock.
    void OnAttached(AudioSystem* owner, int outputChannels);
    void MixInto(const MixBlock& block);
    // One frame of the run across the clip's end or wrap, frame by frame; false once a one-shot has ended.
    bool MixEdgeFrame(detail::VoiceRun& run);
    void RecordSilence(int64_t frames, int outputChannels);
    Neighbours NeighboursOfPosition() const;
    float Interpolate(const Neighbours& neighbours, int channel) const;
    bool AdvancePosition(double step);
    void RecordHistory(int channel, float sample) { history[HistoryIndex(historyNext, channel)] = sample; }
    size_t HistoryIndex(size_t frame, int channel) const {
        return frame * static_cast<size_t>(historyChannels) + static_cast<size_t>(channel);
    }
    void Restart();

    static constexpr size_t kHistoryFrames = 2048;  // two samples per spectrum band

    AudioSystem* system = nullptr;
    std::shared_ptr<const AudioClip> currentClip;
    std::shared_ptr<const AudioMixerGroup> group;
    bool looping = false;
    float volumeLevel = 1.0f;
    float pitchFactor = 1.0f;
    bool muted = false;
    State state = State::Stopped;
    bool paused = false;
    double position = 0.0;  // in clip frames; fractional while resampling
    double scheduledTime = 0.0;
    // The last kHistoryFrames output frames, interleaved like the output, a ring written at historyNext.
    std::vector<float> history;
    int historyChannels = 0;
    size_t historyNext = 0;
};

}  // namespace engine

// The mixer: a tree of groups, each with a volume in decibels, some exposed to the game by name.
// -80 dB and below is silence. Volumes are atomics because the device's thread reads them while mixing.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

constexpr float kSilentDecibels = -80.0f;

// Linear gain of a level in decibels; exactly 0 at kSilentDecibels and below.
float DecibelsToGain(float decibels);

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent);

    const std::string& name() const { return groupName; }
    const std::shared_ptr<const AudioMixerGroup>& parent() const { return parentGroup; }
    float volumeDecibels() const { return decibels.load(std::memory_order_relaxed); }
    void SetVolumeDecibels(float value) { decibels.store(value, std::memory_order_relaxed); }
    // The group's gain times that of every group above it.
    float Gain() const;

private:
    std::string groupName;
    std::shared_ptr<const AudioMixerGroup> parentGroup;
    std::atomic<float> decibels{0.0f};
};

class AudioMixer {
public:
    // The game's layout: "Master", with "BGM" (exposed as "bgm_volume") and "SE" ("se_volume") under it.
    static constexpr std::string_view kMasterGroup = "Master";
    static constexpr std::string_view kMusicGroup = "BGM";
    static constexpr std::string_view kEffectsGroup = "SE";
    static constexpr std::string_view kMusicVolume = "bgm_volume";
    static constexpr std::string_view kEffectsVolume = "se_volume";

    AudioMixer();

    // A new group under parent (the master group when null), its volume exposed under exposedName
    // when one is given. Returns null, with a logged error, when either name is taken.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent,
                                              std::string exposedName = {});
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    const std::shared_ptr<AudioMixerGroup>& master() const { return masterGroup; }

    // Exposed volumes in decibels. An unknown name changes nothing, logs and answers false.
    bool SetFloat(std::string_view exposedName, float decibels);
    bool GetFloat(std::string_view exposedName, float& decibels) const;

private:
    AudioMixerGroup* FindExposed(std::string_view exposedName) const;

    std::shared_ptr<AudioMixerGroup> masterGroup;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> groups;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> exposed;
};

}  // namespace engine

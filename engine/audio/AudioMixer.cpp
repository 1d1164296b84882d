// Mixer groups and their exposed volumes.
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// The negated comparison also sends NaN to 0, so a bad level silences a group instead of spreading
// NaN through the mix. Above the threshold, 20 dB is a factor of ten in amplitude: 0 dB gives 1,
// -20 dB gives 0.1.
float DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) {
        return 0.0f;
    }
    return std::pow(10.0f, decibels / 20.0f);
}

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent)
    : groupName(std::move(name)), parentGroup(std::move(parent)) {}

// Gains multiply up the parent chain: a group at -20 dB under a master at -20 dB yields 0.01, and
// one silent ancestor makes the result 0. Nothing is cached, so a volume change shows at the next
// call.
float AudioMixerGroup::Gain() const {
    float gain = DecibelsToGain(volumeDecibels());
    for (const AudioMixerGroup* group = parentGroup.get(); group != nullptr;
         group = group->parentGroup.get()) {
        gain *= DecibelsToGain(group->volumeDecibels());
    }
    return gain;
}

// The master group is built in the initializer list because AddGroup falls back on it for a null
// parent. It is put in the map by hand and has no exposed volume.
AudioMixer::AudioMixer()
    : masterGroup(std::make_shared<AudioMixerGroup>(std::string(kMasterGroup), nullptr)) {
    groups.emplace(kMasterGroup, masterGroup);
    AddGroup(std::string(kMusicGroup), masterGroup, std::string(kMusicVolume));
    AddGroup(std::string(kEffectsGroup), masterGroup, std::string(kEffectsVolume));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      std::shared_ptr<const AudioMixerGroup> parent,
                                                      std::string exposedName) {
    // Both names are checked before either map is changed, so a refusal leaves no half-registered
    // group.
    if (groups.contains(name) || (!exposedName.empty() && exposed.contains(exposedName))) {
        Log::Error("AudioMixer: group '" + name + "' or exposed volume '" + exposedName + "' already exists");
        return nullptr;
    }
    // The name is copied here because the next line moves it into the map key.
    auto group = std::make_shared<AudioMixerGroup>(name, parent != nullptr ? std::move(parent) : masterGroup);
    groups.emplace(std::move(name), group);
    if (!exposedName.empty()) {
        exposed.emplace(std::move(exposedName), group);
    }
    return group;
}

// Unlike FindExposed, a miss is not logged.
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto found = groups.find(name);
    return found != groups.end() ? found->second : nullptr;
}

AudioMixerGroup* AudioMixer::FindExposed(std::string_view exposedName) const {
    const auto found = exposed.find(exposedName);
    if (found == exposed.end()) {
        Log::Error("AudioMixer: no exposed volume named '" + std::string(exposedName) + "'");
        return nullptr;
    }
    return found->second.get();
}

bool AudioMixer::SetFloat(std::string_view exposedName, float decibels) {
    AudioMixerGroup* group = FindExposed(exposedName);
    if (group == nullptr) {
        return false;
    }
    group->SetVolumeDecibels(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view exposedName, float& decibels) const {
    // On a miss the output argument keeps the caller's value.
    const AudioMixerGroup* group = FindExposed(exposedName);
    if (group == nullptr) {
        return false;
    }
    decibels = group->volumeDecibels();
    return true;
}

}  // namespace engine

// Attaching and detaching the component's voice.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSource::OnEnable() {
    if (AudioSystem* audio = AudioSystem::Current()) {
        audio->Attach(*this);
    }
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* audio = AudioSystem::Current()) {
        audio->Detach(*this);
    }
}

}  // namespace engine

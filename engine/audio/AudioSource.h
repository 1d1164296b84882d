// A voice as a component of a game object: it is in the mix while the component is active and enabled,
// and disabling it stops it, so a deactivated object is never heard.
#pragma once

#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour, public AudioVoice {
protected:
    // Attaches to AudioSystem::Current(); without one the source stays silent.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
